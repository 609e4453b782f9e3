#pragma once
// The node tree of the dungeon screen, built in one place so that the presentation adds layout and
// art without touching the run's logic. Cards are laid out under "deck" (EncounterCardLayout).
//
//   dungeon
//     background, deck, questInfo
//     playerCard/{damageText, damageStatusIcon, healthText, healthStatusIcon,
//                 flyoff/{flyoffText, flyoffStatusIcon}, missMark,
//                 weaponButton, armorButton, trinketButton}
//     choiceButtons/{continueButton, deckButton, leaveButton, potionButton}
//     treasure/{treasureText, coinsText, treasureBurst, coinsBurst, treasureFallOff, coinsFallOff}
//     expBar/{playerCurrentExpBar, dungeonExpBar, levelText, glow, fullBarParticles, levelUpParticles}
//     playerDeath/{deathMark, defeatText}
//     fled/fledText
//     dungeonComplete/{shield, text/{retryText, multiplierText}, buttonStrip/{continueButton, leaveButton}}
#include "platform/Scene.h"

namespace delvyn {

struct DungeonScreenLayout {
    static Node& Build(Node& parent);
};

}  // namespace delvyn
