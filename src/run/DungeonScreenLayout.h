#pragma once
// The node tree of the dungeon screen, built in one place so that the presentation adds layout and
// art without touching the run's logic. Cards are laid out under "deck" (EncounterCardLayout).
//
//   dungeon
//     background, deckPile/{lower, upper}, deck, questInfo
//     playerCard/{portrait, statsPlate, damageIcon, damageText, damageStatusIcon, healthIcon, healthText,
//                 healthStatusIcon,
//                 flyoff/{flyoffText, flyoffStatusIcon}, missMark,
//                 weaponButton, armorButton, trinketButton}
//     fightLog/{earlierText, latestText}
//     choiceButtons/{continueButton, deckButton, leaveButton, potionButton}
//     treasure/{plate, treasureIcon, treasureText, coinsIcon, coinsText, treasureBurst, coinsBurst, treasureFallOff, coinsFallOff}
//     expBar/{track, dungeonExpBar, playerCurrentExpBar, levelBadge, levelText, glow, fullBarParticles, levelUpParticles}
//     playerDeath/{deathMark, defeatText}
//     fled/fledText
//     dungeonComplete/{window, shield, text/{retryText, multiplierText}, buttonStrip/{continueButton, leaveButton}}
#include "platform/scene/Node.h"

namespace delvyn {

struct DungeonScreenLayout {
    // Rows of the portrait canvas (y grows downwards from the centre); the top bar covers
    // everything above -710.
    static constexpr float DECK_Y = -140.0f;
    static constexpr float PLAYER_CARD_Y = 440.0f;
    static constexpr float PLAYER_FLYOFF_Y = -60.0f;  // on the hero's card, rising over the portrait
    static constexpr float GEAR_ROW_Y = 28.0f;        // inside the hero's card
    static constexpr float CHOICE_ROW_Y = 850.0f;
    static constexpr float FIGHT_LOG_Y = 734.0f;  // between the hero's card and the choices

    static Node& Build(Node& parent);
};

}  // namespace delvyn
