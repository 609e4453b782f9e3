/*
 * Offers a dungeon for gems or coins and unlocks it once the player confirms. Setup loads the
 * dungeon, fills in both prices and pushes the popup on the stack; a price button compares the
 * purse with the price and hands Unlock to the confirm dialog. The loaded dungeon and the
 * after-action are kept between these steps, so Setup must come first. ExitButton is the shared
 * way out, hiding the node and popping it from the stack.
 */
#include "town/PurchasePopup.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

#include "common/RichTextColor.h"
#include "common/TextFormat.h"
#include "content/AssetStorage.h"
#include "profile/PlayerController.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/NewTopBarController.h"
#include "ui/PopupStack.h"

namespace delvyn {

namespace {
Node& AddButton(Node& parent, const char* name, Vec2 position, const std::string& label, std::function<void()> onTap) {
    Node& button = parent.AddChild(name);
    button.SetPosition(position);
    button.SetSize(380, 140);
    button.AddImage(UiKit::BUTTON).tint = UiPalette::Button();
    button.AddButton(std::move(onTap));
    Node& text = button.AddChild("label");
    text.SetSize(360, 120);
    text.AddText(label);
    return button;
}
}  // namespace

PurchasePopup::PurchasePopup(Node& parent, PopupStack& stack, NewTopBarController& bar) : popups(stack), topBar(bar) {
    node = &parent.AddChild("purchasePopup");
    node->SetSize(1080, 1920);
    node->SetSorting(DRAW_LAYER, 0);
    node->AddImage(UiKit::RECT).tint = Color{0.0f, 0.0f, 0.0f, 0.6f};
    Node& title = node->AddChild("titleText");
    title.SetPosition(0, -220);
    title.SetSize(900, 160);
    title.AddText("Unlock this DUNGEON at the Wishing Portal").SetWrapWidth(900);
    // The label's text is kept so that Setup can write the price of whichever dungeon is being
    // offered.
    gemLabel = &AddButton(*node, "gemButton", {-210, 40}, "", [this] { OnGemButtonClick(); }).Find("label")->AddText();
    coinLabel = &AddButton(*node, "coinButton", {210, 40}, "", [this] { OnCoinButtonClick(); }).Find("label")->AddText();
    AddButton(*node, "exitButton", {0, 260}, "BACK", [this] { ExitButton(); });
    node->SetActive(false);
}

std::string PurchasePopup::OfferText(int price, bool gems) {
    const std::string currency = gems ? Colorize("GEMS", GEM_COLOR) : Colorize("COINS", COIN_COLOR);
    return "Offer " + std::to_string(price) + " " + currency + "\n to the Wishing Portal\nto unlock this DUNGEON?";
}

void PurchasePopup::Setup(std::function<void()> after, int dungeonID) {
    dungeon = AssetStorage::Instance().GetDungeonByID(dungeonID);
    // With an unknown dungeon the popup isn't shown or pushed, and the empty pointer makes the
    // button handlers and Unlock return early.
    if (!dungeon) return;
    afterFinished = std::move(after);
    gemLabel->SetText(Colorize(WithThousands(dungeon->GemsRequired) + " GEMS", GEM_COLOR));
    coinLabel->SetText(Colorize(WithThousands(dungeon->CoinsRequired) + " COINS", COIN_COLOR));
    node->SetActive(true);
    node->SetAsLastSibling();
    // The stack gets ExitButton as the close action, so closing from there takes the same path as
    // the BACK button.
    popups.Push(*node, [this] { ExitButton(); });
}

void PurchasePopup::OnGemButtonClick() {
    if (!dungeon) return;
    const Player* player = PlayerController::Instance().GetCurrentPlayer();
    if (!player) return;
    PotionConfirmMenuController& confirm = PotionConfirmMenuController::Instance();
    // A purse that matches the price exactly is enough: with a price of 100, 99 gems bring up the
    // notice and 100 the question.
    if (player->Gems < dungeon->GemsRequired) {
        ExitButton();
        confirm.SetupNew("", ConfirmType::TakeToShop, {});
        return;
    }
    confirm.SetupNew(OfferText(dungeon->GemsRequired, true), ConfirmType::Confirm, [this] { Unlock(true); });
}

void PurchasePopup::OnCoinButtonClick() {
    if (!dungeon) return;
    const Player* player = PlayerController::Instance().GetCurrentPlayer();
    if (!player) return;
    PotionConfirmMenuController& confirm = PotionConfirmMenuController::Instance();
    if (player->Coins < dungeon->CoinsRequired) {
        confirm.SetupNew("", ConfirmType::None, {});
        return;
    }
    confirm.SetupNew(OfferText(dungeon->CoinsRequired, false), ConfirmType::Confirm, [this] { Unlock(false); });
}

void PurchasePopup::Unlock(bool withGems) {
    if (!dungeon) return;
    PlayerController& players = PlayerController::Instance();
    players.UnlockZone(dungeon->UnlockZone);
    if (withGems) {
        // The price is charged by adding a negative amount.
        players.AddGemsToPlayer(-dungeon->GemsRequired);
        topBar.UpdateTownGems();
    } else {
        players.AddCoinsToPlayer(-dungeon->CoinsRequired);
        topBar.UpdateTownCoins();
    }
    // Moved into a local and cleared before the call, so the action runs once per Setup; a
    // moved-from std::function isn't guaranteed to be empty, hence the explicit reset.
    std::function<void()> after = std::move(afterFinished);
    afterFinished = {};
    if (after) after();
    ExitButton();
}

void PurchasePopup::ExitButton() {
    node->SetActive(false);
    popups.Pop(*node);
}

}  // namespace delvyn
