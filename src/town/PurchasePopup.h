#pragma once
// The unlock dialog of a dungeon plate: the dungeon's price in gems and in coins, one button
// each. A currency the player has too little of shows the confirm dialog's matching notice (for
// gems the unlock dialog closes first; for coins it stays). Otherwise the confirm dialog asks for
// the offering, and confirming unlocks the dungeon's first zone, takes the price (saved and sent),
// refreshes the top bar's counter, runs the plate's after-action and closes.
//
//   purchasePopup             (catches every tap while shown)
//     titleText
//     gemButton/label
//     coinButton/label
//     exitButton/label
#include <functional>
#include <memory>
#include <string>

#include "content/Dungeon.h"
#include "platform/scene/Node.h"

namespace delvyn {

class PopupStack;

class PurchasePopup {
public:
    static constexpr int DRAW_LAYER = 120;

    PurchasePopup(Node& parent, PopupStack& popups);

    void Setup(std::function<void()> afterFinished, int dungeonID);
    void OnGemButtonClick();
    void OnCoinButtonClick();
    void ExitButton();

    // "Offer <price> <currency>\n to the Wishing Portal\nto unlock this DUNGEON?"
    static std::string OfferText(int price, bool gems);

    bool IsOpen() const { return node->ActiveSelf(); }
    Node& Root() const { return *node; }

private:
    void Unlock(bool withGems);

    PopupStack& popups;
    Node* node;
    RichText* gemLabel;
    RichText* coinLabel;
    std::shared_ptr<const Dungeon> dungeon;
    std::function<void()> afterFinished;
};

}  // namespace delvyn
