#pragma once
// The node tree of the end-of-run loot screen, built in one place so that the presentation adds
// layout and art without touching the screen's logic. The found card's animator takes
// "flip_left", "flip_right" and "flip_equipped", the equipped card's "flip"; each raises "middle"
// at its midpoint.
//
//   lootScreen
//     lootArea
//       shade, window, title, foundLabel, equippedLabel
//       foundCard/{rarityFrame, nameText, valueText, picture, countText, statusIcon, statusText,
//                  badgePlate, badge, soldOverlay/stamp, equippedOverlay}
//       equippedCard/{rarityFrame, nameText, boostText, picture, statusIcon, statusText, badgePlate, badge}
//       sellButton, equipButton, leftArrow, rightArrow, returnButton
#include "platform/scene/Node.h"

namespace delvyn {

struct LootScreenLayout {
    static constexpr int DRAW_LAYER = 100;
    static constexpr float CARD_WIDTH = 420.0f;
    static constexpr float CARD_HEIGHT = 600.0f;
    static constexpr float CARD_X = 225.0f;  // the two cards sit either side of the middle
    static constexpr float CARD_Y = -130.0f;

    static Node& Build(Node& parent);
};

}  // namespace delvyn
