#pragma once
// The node tree of the endless table, built in one place so that the presentation adds layout and
// art without touching the attempt's logic; the SDL front end draws it as it draws the campaign's
// dungeon. Card objects are laid out under "deck" in the campaign's card look plus a trap section.
//
//   endless
//     background, deck
//     playerCard/{portrait, weaponButton, armorButton, statsPlate, damageIcon, damageText,
//                 damageStatusIcon, healthIcon, healthText, healthStatusIcon,
//                 flyoff/{flyoffText, flyoffStatusIcon}, missMark}
//     choiceButtons/{dareButton, fleeButton, runebookButton}
//     coinBurst
//     playerDeath/{deathMark, defeatText}
//     fled/fledText
//     tapBlocker
//   <card> (EncounterCardLayout) + trapArea (EndlessTrapSectionLayout, on trap cards)
#include <string>

#include "platform/scene/Node.h"

namespace delvyn {

struct EndlessScreenLayout {
    static constexpr float DECK_Y = -150.0f;
    static constexpr float PLAYER_CARD_Y = 440.0f;
    static constexpr float PLAYER_FLYOFF_Y = -60.0f;
    static constexpr float GEAR_ROW_Y = 28.0f;
    static constexpr float CHOICE_ROW_Y = 850.0f;

    // Hidden until an attempt starts.
    static Node& Build(Node& parent);
    // One card object at the deck location.
    static Node& BuildCard(Node& deck, const std::string& name);
};

}  // namespace delvyn
