#pragma once
// The node tree of one card object on the dungeon screen, built in one place so that the
// presentation adds layout and art without touching the card's logic. The card's own animator
// takes "flip", "flyin", "exit", "phys_attack", "clairvoyance", "death" and "shake"; the flying
// number takes "fly_off" and the status flash "flash".
//
//   <card>
//     cardBack, cardBack/cardBackAnimation
//     insertBackground, mainPicture, insert, frame
//     enemyArea/{damageIcon, damageText, healthIcon, healthText, attackStatusIcon}
//     chestArea/{gearIcon, gearCountText, coinIcon, coinText}
//     restArea/{healIcon, healText}
//     healthStatusIcon, statusFlash
//     flyoff/{flyoffText, flyoffStatusIcon}
//     missMark, critMark, deathMark
#include <string>

#include "platform/Scene.h"

namespace delvyn {

struct EncounterCardLayout {
    static constexpr float WIDTH = 420.0f;
    static constexpr float HEIGHT = 600.0f;
    static constexpr float INSERT_Y = 218.0f;  // the plate under the numbers
    static constexpr float NUMBER_FONT_SIZE = 54.0f;
    static constexpr float FLYOFF_FONT_SIZE = 72.0f;

    static Node& Build(Node& parent, const std::string& name);
};

}  // namespace delvyn
