#pragma once
// The node tree of one card object on the dungeon screen, built in one place so that the
// presentation adds layout and art without touching the card's logic. The card's own animator
// takes "flip", "flyin", "exit", "phys_attack", "clairvoyance", "death" and "shake"; the flying
// number takes "fly_off" and the status flash "flash".
//
//   <card>
//     cardBack, cardBack/cardBackAnimation
//     mainPicture, insertBackground, insert, frame
//     enemyArea/{damageText, healthText, attackStatusIcon}
//     chestArea/{gearCountText, coinText}
//     restArea/healText
//     healthStatusIcon, statusFlash
//     flyoff/{flyoffText, flyoffStatusIcon}
//     missMark, critMark, deathMark
#include <string>

#include "platform/Scene.h"

namespace delvyn {

struct EncounterCardLayout {
    static constexpr float WIDTH = 420.0f;
    static constexpr float HEIGHT = 600.0f;

    static Node& Build(Node& parent, const std::string& name);
};

}  // namespace delvyn
