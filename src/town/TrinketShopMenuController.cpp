/*
 * Drives the trinket shop's two views, the list and the detail, inside a node tree that is built
 * once and starts hidden. Setup opens the list, a tapped tile leads to ShowTrinketMenu, and
 * equipping and buying go through the player service before the view is updated from what the
 * services then report. `selected` is the trinket that the detail buttons act on, while
 * `equippedTrinketIDs` and `currentIndex` form the ring the arrows walk; the worn trinket is
 * Player::TrinketID instead. Arrows and purchases change this state first and then start a flip,
 * whose callbacks redraw the card at the midpoint and free the arrows at the end.
 */
#include "town/TrinketShopMenuController.h"

#include <algorithm>

#include "audio/SoundCues.h"
#include "common/TextFormat.h"
#include "content/AssetStorage.h"
#include "content/Trinket.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "platform/tween/TweenRunner.h"
#include "profile/PlayerController.h"
#include "profile/TrinketController.h"
#include "shell/MainBottomBarController.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "town/TownEvents.h"
#include "town/TrinketFlipController.h"
#include "town/TrinketSelectEntry.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Below the top bar, which stays in view over the panel.
constexpr float HEADER_Y = -640.0f;
// Y grows downwards: the header at -640 is above the keepers at -480, and the first row of tiles
// at -255 is below both.
constexpr float KEEPERS_Y = -480.0f;
constexpr float FIRST_ROW_Y = -255.0f;
// Tiles are 230 by 270, so these pitches leave gaps of 20 across and 10 down; change them together
// with the tile size.
constexpr float TILE_PITCH_X = 250.0f;
constexpr float TILE_PITCH_Y = 280.0f;
constexpr float CARD_Y = -150.0f;
constexpr float CARD_SIZE = 400.0f;
constexpr float BAG_SIZE = 300.0f;  // a closed bag sits smaller on the card than a revealed trinket
constexpr const char* MERCHANT_PICTURE = "shopkeeper_trinket_merchant";
constexpr const char* SECOND_KEEPER_PICTURE = "shopkeeper_trinket_apprentice";

Node& Text(Node& parent, const char* name, Vec2 position, Vec2 size, float fontSize, Color color) {
    Node& node = UiKit::Label(parent, name, "", size, fontSize);
    node.SetPosition(position);
    node.GetText()->SetColor(color);
    return node;
}

// The tint is set along with the flag so that a button that ignores taps also looks muted.
void SetInteractable(Node& button, bool interactable) {
    button.GetButton()->interactable = interactable;
    if (Image* image = button.GetImage()) image->tint = interactable ? UiPalette::Button() : UiPalette::ButtonMuted();
}
}  // namespace

TrinketShopMenuController::TrinketShopMenuController(Node& parent, Services collaborators) : services(collaborators) {
    Build(parent);
}

// Defined here because the header only forward-declares the flip controller and the tile, and
// unique_ptr needs the complete types to delete them.
TrinketShopMenuController::~TrinketShopMenuController() = default;

std::string TrinketShopMenuController::BuyQuestion(int cost) {
    return "Are you sure you want to use \n <color=#A4B5FF>" + std::to_string(cost) + " GEMS</color> to buy this trinket?";
}

// ---- Building the page ----

void TrinketShopMenuController::Build(Node& parent) {
    root = &UiKit::Screen(parent, "trinketShop");
    Node& merchant = UiKit::Icon(*root, "merchant", MERCHANT_PICTURE, {180, 180});
    merchant.SetPosition(-400, KEEPERS_Y);
    Node& second = UiKit::Icon(*root, "secondKeeper", SECOND_KEEPER_PICTURE, {150, 150});
    second.SetPosition(400, KEEPERS_Y);
    // Empty nodes that Cue sends along with each shopkeeper event to mark the place it belongs to.
    merchantAnchor = &root->AddChild("balloonAnchor");
    merchantAnchor->SetPosition(-180, KEEPERS_Y - 40);
    secondAnchor = &root->AddChild("secondBalloonAnchor");
    secondAnchor->SetPosition(180, KEEPERS_Y - 40);

    selectMenu = &root->AddChild("selectMenu");
    Text(*selectMenu, "headerText", {0, HEADER_Y}, {600, 100}, 56, UiPalette::Text()).GetText()->SetText(HEADER);
    UiKit::Button(*selectMenu, "backButton", "BACK", {200, 90}, [this] {
        services.sounds.Play("Generic_Button");
        services.sounds.Play("Door_Close", 0, DOOR_CLOSE_DELAY);
        if (closeAction) closeAction();
    }).SetPosition(-400, HEADER_Y);
    tileList = &selectMenu->AddChild("tiles");
    BuildDetail();
    root->SetActive(false);
}

void TrinketShopMenuController::BuildDetail() {
    detailMenu = &root->AddChild("detailMenu");
    UiKit::Button(*detailMenu, "backButton", "BACK", {200, 90}, [this] {
        services.sounds.Play("Generic_Button");
        BackToList();
    }).SetPosition(-400, HEADER_Y);

    card = &UiKit::Panel(*detailMenu, "card", {CARD_SIZE, CARD_SIZE}, UiPalette::PanelDark());
    card->SetPosition(0, CARD_Y);
    // The burst and the picture are children of the card, so both narrow and widen with it; the
    // texts and arrows are outside it and keep still.
    burst = &UiKit::Icon(*card, "burst", UiKit::CIRCLE, {CARD_SIZE * 1.3f, CARD_SIZE * 1.3f});
    burst->GetImage()->tint = Color{0.64f, 0.71f, 1.0f, 0.55f};
    burst->AddAnimator().SetClipSet("burst");
    burst->SetActive(false);
    picture = &UiKit::Icon(*card, "picture", "", {CARD_SIZE - 40, CARD_SIZE - 40});
    // The card must exist first, as the controller attaches itself to it. The card sits under
    // detailMenu, so going back to the list in mid-turn disables it and resets the flip.
    flip = std::make_unique<TrinketFlipController>(*card, services.sounds, *this);

    leftArrow = &UiKit::Button(*detailMenu, "leftArrow", "<", {120, 140}, [this] { LeftArrow(); });
    leftArrow->SetPosition(-380, CARD_Y);
    rightArrow = &UiKit::Button(*detailMenu, "rightArrow", ">", {120, 140}, [this] { RightArrow(); });
    rightArrow->SetPosition(380, CARD_Y);

    nameText = &Text(*detailMenu, "nameText", {0, 120}, {900, 80}, 54, UiPalette::Gold());
    functionalText = &Text(*detailMenu, "functionalText", {0, 215}, {860, 100}, 36, UiPalette::Text());
    descriptionText = &Text(*detailMenu, "descriptionText", {0, 320}, {860, 100}, 30, UiPalette::TextDim());
    costText = &Text(*detailMenu, "costText", {0, 420}, {600, 60}, 44, UiPalette::Gem());

    buyButton = &UiKit::Button(*detailMenu, "buyButton", "BUY", {360, 110}, [this] { ShowBuyPopup(); });
    buyButton->SetPosition(0, 540);
    // This shares its position with the buy button. ShowTrinketMenu and ShowOwnedInfo switch one
    // on and the other off, so the two must not be shown together.
    equipButton = &UiKit::Button(*detailMenu, "equipButton", "EQUIP", {360, 110}, [this] {
        if (!selected) return;
        services.sounds.Play("Generic_Button");
        EquipTrinketByID(selected->TrinketID);
    });
    equipButton->SetPosition(0, 540);
    equippedIcon = &UiKit::Icon(*detailMenu, "equippedIcon", "icon_equipped", {90, 90});
    equippedIcon->SetPosition(240, 540);
    detailMenu->SetActive(false);
}

// ---- The list ----

void TrinketShopMenuController::Setup(std::function<void()> close) {
    closeAction = std::move(close);
    root->SetActive(true);
    // The list is refilled on each opening, and again on the way back from the detail view, so
    // changes in level, ownership, worn trinket and new tags show up.
    ShowTrinketSelectMenu();
    Cue(MERCHANT, "greeting");
    Cue(SECOND_KEEPER, "greeting");
}

void TrinketShopMenuController::ShowTrinketSelectMenu() {
    detailMenu->SetActive(false);
    selectMenu->SetActive(true);
    FillTrinketSelectMenu();
}

void TrinketShopMenuController::FillTrinketSelectMenu() {
    // Tiles are not destroyed when the catalogue gets shorter; hiding them all first keeps any
    // surplus ones out of sight.
    for (auto& tile : tiles) tile->Hide();
    // The sort works on a copy, so the catalogue keeps its own order. Being stable, it leaves
    // trinkets with the same required level in catalogue order.
    std::vector<std::shared_ptr<const Trinket>> sorted(services.catalogue.GetTrinketsList().begin(),
                                                       services.catalogue.GetTrinketsList().end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->RequiredLevel < b->RequiredLevel; });
    // One tile per trinket: the list grows with the catalogue.
    while (tiles.size() < sorted.size()) {
        tiles.push_back(std::make_unique<TrinketSelectEntry>(*tileList, services.sounds, services.settings));
    }
    const Player* player = services.players.PeekPlayer();
    // Until there is a player, the list is drawn as for level 1.
    const int level = player ? player->Level : 1;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const int id = sorted[i]->TrinketID;
        TrinketSelectEntry& tile = *tiles[i];
        tile.Setup(sorted[i], level, services.trinkets.HasTrinketByID(id), IsWorn(id),
                   [this](int trinketID) { OnTrinketSelected(trinketID); });
        const int column = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        // Columns are centred on x = 0. For i = 5, column 1 and row 1 give x = 250 * (1 - 1.5) =
        // -125 and y = -255 + 280 = 25.
        tile.Root().SetPosition(TILE_PITCH_X * (static_cast<float>(column) - (COLUMNS - 1) * 0.5f),
                                FIRST_ROW_Y + TILE_PITCH_Y * static_cast<float>(row));
    }
}

void TrinketShopMenuController::OnTrinketSelected(int trinketID) {
    ShowTrinketMenu(trinketID);
    // The shopkeepers remark only on the first unowned bag opened in this controller's lifetime,
    // since the flag is not cleared on reopening the shop.
    if (!services.trinkets.HasTrinketByID(trinketID) && !hasSelectedBag) {
        hasSelectedBag = true;
        Cue(MERCHANT, "bagSelected");
        Cue(SECOND_KEEPER, "bagSelected");
    }
}

void TrinketShopMenuController::BackToList() { ShowTrinketSelectMenu(); }

// ---- The detail view ----

void TrinketShopMenuController::RefreshOwned() { equippedTrinketIDs = services.players.GetEquippedTrinketIDs(); }

bool TrinketShopMenuController::IsWorn(int trinketID) const {
    const Player* player = services.players.PeekPlayer();
    return player && player->TrinketID == trinketID;
}

void TrinketShopMenuController::ShowTrinketMenu(int trinketID) {
    // Refreshed before anything else because both the arrow visibility and the index below depend
    // on this list.
    RefreshOwned();
    selected = services.trinkets.GetTrinketByID(trinketID);
    // An unknown id leaves the current view on screen but clears `selected`, which is why the
    // button handlers test it.
    if (!selected) return;
    hasSelectedTrinket = true;
    selectMenu->SetActive(false);
    detailMenu->SetActive(true);
    // Marks the trinket as seen, so its new tag is gone when the list is next filled.
    services.settings.SetInt(TrinketSelectEntry::SelectedKey(trinketID), 1);

    if (services.trinkets.HasTrinketByID(trinketID)) {
        ShowOwnedInfo(*selected);
        // Starts the arrows from the trinket on show: with ids {3, 7, 9}, opening 9 gives index 2.
        // An id not in the list gives the list's size, which ChangeBuyMenuInfo would reject as out
        // of range.
        const auto at = std::find(equippedTrinketIDs.begin(), equippedTrinketIDs.end(), trinketID);
        currentIndex = static_cast<int>(at - equippedTrinketIDs.begin());
        return;
    }
    // From here on the trinket is unowned: name and description stay hidden, and the arrows go
    // because they step through the owned list only.
    picture->GetImage()->sprite = selected->TrinketBagKey;
    picture->SetSize(BAG_SIZE, BAG_SIZE);
    nameText->GetText()->SetText(UNKNOWN_NAME);
    functionalText->GetText()->SetText(selected->VagueDescription);
    descriptionText->SetActive(false);
    costText->SetActive(true);
    costText->GetText()->SetText(WithThousands(selected->Cost) + " GEMS");
    buyButton->SetActive(true);
    equipButton->SetActive(false);
    equippedIcon->SetActive(false);
    leftArrow->SetActive(false);
    rightArrow->SetActive(false);
}

// Shared by opening an owned trinket and by stepping with the arrows. It sets every part that the
// bag view changes, including the picture size, so it can follow a bag directly, as it does after
// a purchase.
void TrinketShopMenuController::ShowOwnedInfo(const Trinket& trinket) {
    picture->GetImage()->sprite = trinket.InGameImageKey;
    picture->SetSize(CARD_SIZE - 40, CARD_SIZE - 40);
    nameText->GetText()->SetText(trinket.Name);
    functionalText->GetText()->SetText(trinket.FunctionalDescription);
    descriptionText->SetActive(true);
    descriptionText->GetText()->SetText(trinket.Description);
    costText->SetActive(false);
    buyButton->SetActive(false);
    ShowEquipState(trinket.TrinketID);
    const bool several = equippedTrinketIDs.size() > 1;
    leftArrow->SetActive(several);
    rightArrow->SetActive(several);
}

// A worn trinket keeps its equip button in view but muted, with the icon beside it.
void TrinketShopMenuController::ShowEquipState(int trinketID) {
    const bool worn = IsWorn(trinketID);
    equipButton->SetActive(true);
    SetInteractable(*equipButton, !worn);
    equippedIcon->SetActive(worn);
}

void TrinketShopMenuController::EquipTrinketByID(int id) {
    if (IsWorn(id) || !services.trinkets.HasTrinketByID(id)) return;
    services.players.EquipTrinketByID(id);
    // The worn state is read again from the player, not assumed, so the button stays usable if the
    // service did not equip the trinket.
    ShowEquipState(id);
    if (services.bottomBar) services.bottomBar->UpdateCombatInfo();
}

// ---- Browsing the owned trinkets ----

void TrinketShopMenuController::SetArrowsInteractable(bool interactable) {
    SetInteractable(*leftArrow, interactable);
    SetInteractable(*rightArrow, interactable);
}

void TrinketShopMenuController::LeftArrow() {
    if (equippedTrinketIDs.size() < 2 || IsFlipping()) return;
    services.sounds.Play("Generic_Button");
    const int count = static_cast<int>(equippedTrinketIDs.size());
    // Adding count keeps the left side of % from going negative: from index 0 of 3, (0 - 1 + 3) %
    // 3 = 2, the last one.
    currentIndex = (currentIndex - 1 + count) % count;
    // This must come before Flip. Without a frame loop Flip finishes before it returns, and
    // FinishedFlipping has then already enabled the arrows; disabling them afterwards would leave
    // them off.
    SetArrowsInteractable(false);
    flip->Flip(false);
}

void TrinketShopMenuController::RightArrow() {
    if (equippedTrinketIDs.size() < 2 || IsFlipping()) return;
    services.sounds.Play("Generic_Button");
    // Wraps at the end: from index 2 of 3, 3 % 3 = 0.
    currentIndex = (currentIndex + 1) % static_cast<int>(equippedTrinketIDs.size());
    SetArrowsInteractable(false);
    flip->Flip(false);
}

void TrinketShopMenuController::ChangeBuyMenuInfo() {
    // The list may be empty or the index may equal its size, so the range is checked before
    // indexing; the card then keeps its contents and the flip still completes.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(equippedTrinketIDs.size())) return;
    std::shared_ptr<const Trinket> shown = services.trinkets.GetTrinketByID(equippedTrinketIDs[currentIndex]);
    if (!shown) return;
    // `selected` moves only at the midpoint, together with the picture, so the equip button acts
    // on the trinket the card shows.
    selected = shown;
    ShowOwnedInfo(*selected);
}

void TrinketShopMenuController::FinishedFlipping() { SetArrowsInteractable(true); }

bool TrinketShopMenuController::IsFlipping() const { return flip->IsFlipping(); }

// ---- Buying ----

void TrinketShopMenuController::ShowBuyPopup() {
    // Taps are ignored during a flip, while a dialog is already open, and for a trinket that is
    // already owned.
    if (!selected || IsFlipping() || services.confirm.IsOpen() || services.trinkets.HasTrinketByID(selected->TrinketID)) {
        return;
    }
    const Player* player = services.players.PeekPlayer();
    if (!player) return;
    // Too few gems opens the dialog in its TakeToShop form, with no question and no callback, so
    // no purchase can follow from it. Having exactly the price is enough.
    if (player->Gems < selected->Cost) {
        services.confirm.SetupNew("", ConfirmType::TakeToShop, {});
        return;
    }
    // The id is captured by value, so the answer applies to the trinket that was asked about even
    // if `selected` changes in the meantime.
    const int id = selected->TrinketID;
    services.confirm.SetupNew(BuyQuestion(selected->Cost), ConfirmType::Confirm, [this, id] { ConfirmPurchase(id); });
}

// A second confirm of the same question, or a confirm after the gems have gone, buys nothing.
void TrinketShopMenuController::ConfirmPurchase(int trinketID) {
    // Everything is looked up again because time passes between question and answer, and ownership
    // or gems may have changed.
    std::shared_ptr<const Trinket> trinket = services.trinkets.GetTrinketByID(trinketID);
    const Player* player = services.players.PeekPlayer();
    if (!trinket || !player || services.trinkets.HasTrinketByID(trinketID) || player->Gems < trinket->Cost) return;
    SetArrowsInteractable(false);
    services.players.BuyTrinketByID(*trinket);
    RefreshOwned();
    if (!services.trinkets.HasTrinketByID(trinketID)) return;  // the owned list did not read: nothing was taken
    // Must be set before the flip, since MidFlip reveals whatever `selected` holds, and without a
    // frame loop it runs inside the Flip call.
    selected = trinket;
    flip->Flip(true);
    services.topBar.UpdateTownGems();
    Cue(MERCHANT, "reveal");
    Cue(SECOND_KEEPER, "reveal");
}

void TrinketShopMenuController::MidFlip() {
    if (!selected) return;
    // The trinket is owned by now, so the same call that drew the closed bag takes the owned
    // branch, reveals the trinket and finds its index among the owned ones.
    ShowTrinketMenu(selected->TrinketID);
    PlayBurst();
    services.sounds.Play("Trinket_Purchase");
}

void TrinketShopMenuController::PlayBurst() {
    burst->SetActive(true);
    // Keeps the burst ahead of the picture in the card's child order.
    burst->SetAsFirstSibling();
    burst->GetAnimator()->SetTrigger("burst");
    World* world = World::Current();
    if (TweenRunner* tweens = world ? world->TryGet<TweenRunner>() : nullptr) {
        // The delayed call holds a handle, not a pointer, and tests it, so a node destroyed within
        // the second is not touched.
        NodeHandle shown = burst->Handle();
        tweens
            ->DelayedCall(BURST_SECONDS,
                          [shown] {
                              if (Node* node = shown.Get()) node->SetActive(false);
                          })
            .SetLink(*burst);
    }
}

void TrinketShopMenuController::Cue(const char* keeper, const char* moment) {
    // Wrapping in string_view compares the text, not the pointers. Any keeper other than MERCHANT
    // gets the second anchor.
    Node& anchor = std::string_view(keeper) == MERCHANT ? *merchantAnchor : *secondAnchor;
    services.events.shopkeeperCue.Emit(keeper, moment, anchor);
}

}  // namespace delvyn
