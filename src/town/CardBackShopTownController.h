#pragma once
// The card-back building in the town and its exclamation mark. When the collection offers more
// card backs than the player knew of, the count is remembered, the mark goes up and the keeper says
// a card-back line in the balloon above the building; otherwise the mark shows until the player
// opens the card-back menu (which sets "TAPPED_CARD_SHOP").
//
//   cardBackShopButton
//     label
//     exclamationMark
//     balloonAnchor
#include <functional>

#include "platform/scene/Node.h"

namespace delvyn {

class CardBackShopTownController {
public:
    static constexpr const char* TOTAL_CARD_BACKS = "TOTAL_CARD_BACKS";
    static constexpr const char* TAPPED_CARD_SHOP = "TAPPED_CARD_SHOP";

    // `building` is the building's button node.
    explicit CardBackShopTownController(Node& building);

    void CheckNewCards();

    bool MarkShown() const { return exclamationMark->ActiveSelf(); }
    // How many times a new card back made the keeper speak.
    int Remarks() const { return remarks; }
    Node& Root() const { return building; }

    // The card-back menu opened: the marker is cleared, and as the menu shows the whole collection
    // the player now knows of every back (the check after it must not raise the marker again).
    void MenuOpened();

private:
    static int CardBackCount();

    Node& building;
    Node* exclamationMark;
    Node* balloonAnchor;
    int remarks = 0;
};

}  // namespace delvyn
