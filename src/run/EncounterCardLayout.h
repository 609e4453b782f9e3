#pragma once
// The node tree of one card object on the dungeon screen, built in one place so that the
// presentation adds layout and art without touching the card's logic. The card's own animator
// takes "flip", "flyin", "exit", "phys_attack", "clairvoyance", "death" and "shake"; the flying
// number takes "fly_off" and the status flash "flash".
//
//   <card>
//     insertBackground, mainPicture, insert, frame, namePlate/nameText
//     enemyArea/{damageIcon, damageText, healthIcon, healthText, attackStatusIcon}
//     chestArea/{gearIcon, gearCountText, coinIcon, coinText}
//     restArea/{healIcon, healText}
//     healthStatusIcon
//     cardBack, cardBack/cardBackAnimation   (over the face until the card is turned)
//     statusFlash
//     flyoff/{flyoffText, flyoffStatusIcon}
//     missMark, critMark, deathMark
#include <string>

#include "platform/scene/Node.h"

namespace delvyn {

struct EncounterCardLayout {
    static constexpr float WIDTH = 420.0f;
    static constexpr float HEIGHT = 600.0f;
    static constexpr float INSERT_Y = 218.0f;  // the plate under the numbers
    static constexpr float NUMBER_FONT_SIZE = 54.0f;
    static constexpr float FLYOFF_FONT_SIZE = 72.0f;
    static constexpr float NAME_Y = -236.0f;
    static constexpr float NAME_FONT_SIZE = 30.0f;
    static constexpr float LONG_NAME_FONT_SIZE = 24.0f;
    static constexpr size_t LONG_NAME = 18;  // letters past which a name takes the smaller size
    // The card's own motions ("flip", "clairvoyance", "exit", "death"); the peek matches the run's look.
    static constexpr float FLIP_SECONDS = 0.4f;
    static constexpr float PEEK_SECONDS = 2.0f;
    static constexpr float EXIT_SECONDS = 0.4f;
    static constexpr float DEATH_SECONDS = 0.5f;
    static constexpr float FLY_OFF_SECONDS = 0.7f;
    static constexpr float FLYOFF_Y = -200.0f;

    // A flying number's own "fly_off": up from y and fading out.
    static void AddFlyOff(Animator& animator, float y);
    static void AddFlyOffBacking(Node& flyoff);
    static constexpr float CRIT_BURST_SECONDS = 0.9f;
    static void AddCritBurst(Animator& animator);

    static Node& Build(Node& parent, const std::string& name);
};

}  // namespace delvyn
