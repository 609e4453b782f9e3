#pragma once
// The node tree of the equipped-gear popup, built in one place so that the presentation adds layout
// and art without touching the popup's logic. The popup's animator takes "open" and "close".
//
//   equippedPopup
//     background                (catches taps while the popup is open)
//     panel                     (the gear card, see BuildCard)
//       {rarityFrame, nameText, boostText, picture, statusIcon, statusText,
//        descriptionText, functionalDescriptionText, badge}
//     closeButton/label
#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/Vec2.h"

namespace delvyn {

struct EquippedPopupLayout {
    static constexpr int DRAW_LAYER = 150;
    static constexpr Vec2 NAME_POSITION{0, -330};
    static constexpr Vec2 TRINKET_NAME_POSITION{0, 120};

    static constexpr float CARD_WIDTH = 800.0f;
    static constexpr float CARD_HEIGHT = 1000.0f;

    static Node& Build(Node& parent);
    // The gear card alone (800x1000), centred on `parent`: what EquippedGearCard fills.
    static Node& BuildCard(Node& parent, const std::string& name);
};

}  // namespace delvyn
