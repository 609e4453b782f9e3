/*
 * Runs the card-back shop as three pages under one root: a main page, a rarity's list and a single
 * card's page, with ShowPage switching between them. Build makes the fixed nodes once, while the
 * card entries are made afresh whenever a page is filled, so their markers follow purchases and
 * equipping. A tap on an entry leads through GoToSelectPage to UpdateCard, which sets selected,
 * the back that the equip and buy handlers act on. Browsing goes through the flip, whose midpoint
 * calls UpdateCard for the next owned back. Setup has to run to open the shop, as Build leaves the
 * root inactive.
 */
#include "town/CardBackMenuController.h"

#include <algorithm>

#include "audio/SoundCues.h"
#include "platform/Settings.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/RichText.h"
#include "profile/PlayerController.h"
#include "run/CardBackUtility.h"
#include "shell/CardShopTopBarController.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "town/CardBackEntryController.h"
#include "town/CardBackFlipController.h"
#include "town/CardBackShopTownController.h"
#include "town/CardBackShopRules.h"
#include "town/TownEvents.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {

// Below the top bar, which stays in view over the panel.
constexpr float HEADER_Y = -640.0f;
constexpr float PICKS_Y = -330.0f;
constexpr float RARITY_Y = 150.0f;
constexpr float LIST_TOP_Y = -380.0f;
// Entries are 220 by 308, so these pitches leave gaps of 30 across and 22 down.
constexpr float LIST_PITCH_X = 250.0f;
constexpr float LIST_PITCH_Y = 330.0f;
constexpr int LIST_COLUMNS = 4;
constexpr float PICK_PITCH_X = 200.0f;
// A pick is drawn 176 wide at this scale, which fits the pitch of 200 with 24 to spare.
constexpr float PICK_SCALE = 0.8f;
constexpr float CARD_Y = -200.0f;
constexpr float CARD_SCALE = 2.0f;

const char* RarityTitle(CardBackRarity rarity) {
    switch (rarity) {
        case CardBackRarity::Common: return "COMMON";
        case CardBackRarity::Rare: return "RARE";
        case CardBackRarity::Superior: return "SUPERIOR";
        case CardBackRarity::Legendary: return "LEGENDARY";
    }
    // Reached just for a value outside the four rarities; leaving default out of the switch lets
    // the compiler warn about a rarity added later.
    return "COMMON";
}

Node& Text(Node& parent, const char* name, Vec2 position, Vec2 size, float fontSize, Color color) {
    Node& node = UiKit::Label(parent, name, "", size, fontSize);
    node.SetPosition(position);
    node.GetText()->SetColor(color);
    return node;
}

// A button without a "label" child is left as it is.
void SetLabel(Node& button, const std::string& text) {
    if (Node* label = button.FindChild("label")) label->GetText()->SetText(text);
}

}  // namespace

CardBackMenuController::CardBackMenuController(Node& parent, Services collaborators) : services(collaborators) {
    Build(parent);
}

CardBackMenuController::~CardBackMenuController() = default;

std::string CardBackMenuController::GemQuestion(const CardBackSO& back) {
    return "Are you sure you want to use \n <color=#A4B5FF>" + std::to_string(back.gemCost) +
           " GEMS</color> to buy \nthe " + back.displayName + " card back?";
}

std::string CardBackMenuController::TicketQuestion(const CardBackSO& back) {
    return "Are you sure you want to use \n <color=#FFE400>" + std::to_string(back.ticketCost) +
           " TICKETS</color> to buy \nthe " + back.displayName + " card back?";
}

// ---- Building the pages ----

void CardBackMenuController::Build(Node& parent) {
    root = &UiKit::Screen(parent, "cardBackShop");
    balloonAnchor = &root->AddChild("balloonAnchor");
    balloonAnchor->SetPosition(0, HEADER_Y + 120);

    mainPage = &root->AddChild("mainPage");
    UiKit::Button(*mainPage, "backButton", "BACK", {200, 90}, [this] { LeaveShop(); }).SetPosition(-400, HEADER_Y);
    Text(*mainPage, "headerText", {0, HEADER_Y}, {600, 100}, 56, UiPalette::Text()).GetText()->SetText("CARD BACKS");
    Text(*mainPage, "picksText", {0, PICKS_Y - 230}, {800, 60}, 38, UiPalette::Gold())
        .GetText()
        ->SetText("SHOPKEEPER'S PICKS");
    featured = &mainPage->AddChild("featured");
    featured->SetPosition(0, PICKS_Y);
    rarityButtons = &mainPage->AddChild("rarityButtons");
    // The rarity's number becomes part of the button's name, and UpdateRarityControllers finds the
    // button again by that name, so the two have to be built alike.
    for (CardBackRarity rarity : ALL_CARD_BACK_RARITIES) {
        const int i = static_cast<int>(rarity);
        Node& button =
            UiKit::Button(*rarityButtons, "rarity" + std::to_string(i), RarityTitle(rarity), {760, 130}, [this, rarity] {
                // Opening a rarity stores how many backs it has now. RarityShowsNew compares this
                // number with the count at the time the main page is next filled.
                const int count = static_cast<int>(
                    CardBackShopRules::OfRarity(services.cardBacks.GetAllCardBacks(), rarity).size());
                services.settings.SetInt(CardBackShopRules::SeenKey(rarity), count);
                Click();
                GoToListPage(rarity);
            });
        // The buttons are 130 high at a pitch of 160, starting from the rarity numbered 0 at y
        // 150.
        button.SetPosition(0, RARITY_Y + 160.0f * static_cast<float>(i));
        if (Node* label = button.FindChild("label"))
            label->GetText()->SetColor(CardBackUtility::GetRarityTextColorByRarity(rarity));
        Node& fresh = UiKit::Panel(button, "newMarker", {110, 50}, UiPalette::Danger());
        fresh.SetPosition(320, -50);
        UiKit::Label(fresh, "label", "NEW", {110, 50}, 30);
        Node& worn = UiKit::Panel(button, "equippedMarker", {110, 50}, UiPalette::Good());
        worn.SetPosition(-320, -50);
        UiKit::Label(worn, "label", "WORN", {110, 50}, 30).GetText()->SetColor(UiPalette::PanelDark());
    }

    listPage = &root->AddChild("listPage");
    UiKit::Button(*listPage, "backButton", "BACK", {200, 90}, [this] { BackToMainPage(); }).SetPosition(-400, HEADER_Y);
    listHeader = &Text(*listPage, "headerText", {0, HEADER_Y}, {600, 100}, 56, UiPalette::Text());
    entries = &listPage->AddChild("entries");

    BuildCardPage();
    ShowPage(Page::None);
    root->SetActive(false);
}

void CardBackMenuController::BuildCardPage() {
    cardPage = &root->AddChild("cardPage");
    UiKit::Button(*cardPage, "backButton", "BACK", {200, 90}, [this] {
        // A card opened from the picks has no list behind it, so the way back depends on where it
        // was opened.
        if (cameFromMain) BackToMainPage();
        else BackToListPage();
    }).SetPosition(-400, HEADER_Y);
    cardHolder = &cardPage->AddChild("card");
    cardHolder->SetPosition(0, CARD_Y);
    // The flip turns the holder and not the entry on it, because UpdateCard replaces the entry at
    // the midpoint while the holder stays.
    flip = std::make_unique<CardBackFlipController>(
        *cardHolder, services.sounds, [this] { MidFlip(); }, [this] { AfterFlip(); });
    nameText = &Text(*cardPage, "nameText", {0, 200}, {900, 80}, 54, UiPalette::Text());
    leftArrow = &UiKit::Button(*cardPage, "leftArrow", "<", {120, 140}, [this] { LeftArrow(); });
    leftArrow->SetPosition(-420, CARD_Y);
    rightArrow = &UiKit::Button(*cardPage, "rightArrow", ">", {120, 140}, [this] { RightArrow(); });
    rightArrow->SetPosition(420, CARD_Y);
    equipPanel = &cardPage->AddChild("equipPanel");
    equipPanel->SetPosition(0, 420);
    equipButton = &UiKit::Button(*equipPanel, "equipButton", "WEAR", {360, 110}, [this] { EquipCurrent(); });
    // Sits at the same place as equipPanel; UpdateCard shows one of the two, depending on whether
    // the back is owned.
    paymentPanel = &cardPage->AddChild("paymentPanel");
    paymentPanel->SetPosition(0, 420);
    gemButton = &UiKit::Button(*paymentPanel, "gemButton", "", {360, 110}, [this] { GemBuyButton(); });
    gemButton->SetPosition(-200, 0);
    ticketButton = &UiKit::Button(*paymentPanel, "ticketButton", "", {360, 110}, [this] { TicketBuyButton(); });
    ticketButton->SetPosition(200, 0);
}

// ---- Opening and leaving ----

void CardBackMenuController::Setup(std::function<void()> close) {
    closeAction = std::move(close);
    // Cleared on each opening, so the shopkeeper greets once per visit and not on every return to
    // the main page.
    greeted = false;
    services.settings.SetInt(CardBackShopTownController::TAPPED_CARD_SHOP, 1);
    root->SetActive(true);
    GoToMainPage();
    // The shop bar is optional and checked for null wherever it is used; the top bar is a required
    // service.
    if (services.shopBar) services.shopBar->SetupValues();
    services.topBar.SetupCardShopTopBar();
}

void CardBackMenuController::LeaveShop() {
    Click();
    ShowPage(Page::None);
    // Dropping the entries stops their waiting effects and removes their nodes while the shop is
    // closed. The close action comes last, after the pages are hidden and the town's top bar is
    // back.
    listEntries.clear();
    featuredEntries.clear();
    shownCard.reset();
    services.topBar.SetupTownTopBar(false);
    if (closeAction) closeAction();
}

void CardBackMenuController::ShowPage(Page shown) {
    page = shown;
    mainPage->SetActive(shown == Page::Main);
    listPage->SetActive(shown == Page::List);
    cardPage->SetActive(shown == Page::Card);
}

void CardBackMenuController::Click() { services.sounds.Play("Generic_Button"); }

void CardBackMenuController::Cue(const char* moment) {
    // The shop just announces the moment; whoever listens gets the anchor as the place to show the
    // shopkeeper's words.
    services.events.shopkeeperCue.Emit(SHOPKEEPER, moment, *balloonAnchor);
}

bool CardBackMenuController::Owns(int id) const { return services.cardBacks.DoesPlayerOwnCardBackByID(id); }

bool CardBackMenuController::Worn(int id) const {
    return services.cardBacks.GetCurrentEquippedCardBack().cardBackID == id;
}

// ---- The main page ----

void CardBackMenuController::GoToMainPage() {
    // Set before the cue goes out, so coming back from a list or a card does not greet again.
    if (!greeted) {
        greeted = true;
        Cue("greeting");
    }
    ShowPage(Page::Main);
    UpdateFeaturedList();
    UpdateRarityControllers();
}

void CardBackMenuController::BackToMainPage() {
    Click();
    GoToMainPage();
}

void CardBackMenuController::UpdateFeaturedList() {
    // The old entries go first, as the new ones may reuse their names under the same parent.
    featuredEntries.clear();
    featuredIDs.clear();
    const std::vector<const CardBackSO*> picks = CardBackShopRules::Featured(services.cardBacks.GetAllCardBacks());
    // Centres the row on x 0: three picks stand at -200, 0 and 200.
    const float first = -0.5f * PICK_PITCH_X * static_cast<float>(picks.size() - 1);
    for (size_t i = 0; i < picks.size(); ++i) {
        const CardBackSO& back = *picks[i];
        auto entry = std::make_unique<CardBackEntryController>(*featured, "pick" + std::to_string(back.cardBackID),
                                                               PICK_SCALE, services.particles);
        entry->Root().SetPosition(first + PICK_PITCH_X * static_cast<float>(i), 0);
        // The lambda's reference is to the back that the pick points at, not to the local vector,
        // so it stays usable after this method returns as long as the catalogue keeps its backs.
        // The empty list passed on means a pick opens without arrows, even when it is owned.
        entry->SetupInRow(back, Worn(back.cardBackID), true, Owns(back.cardBackID), [this, &back] {
            Click();
            GoToSelectPage(true, back, {});
        });
        featuredIDs.push_back(back.cardBackID);
        featuredEntries.push_back(std::move(entry));
    }
}

bool CardBackMenuController::RarityShowsNew(CardBackRarity rarity) const {
    const int count = static_cast<int>(CardBackShopRules::OfRarity(services.cardBacks.GetAllCardBacks(), rarity).size());
    // A rarity that was never opened has no stored number and reads as -1, which no real count can
    // equal.
    return CardBackShopRules::ShowsNew(services.settings.GetInt(CardBackShopRules::SeenKey(rarity), -1), count);
}

void CardBackMenuController::UpdateRarityControllers() {
    const CardBackRarity worn = services.cardBacks.GetCurrentEquippedCardBack().rarity;
    for (CardBackRarity rarity : ALL_CARD_BACK_RARITIES) {
        // The result is dereferenced unchecked, which relies on Build having made a button for
        // each rarity in the same array.
        Node& button = *rarityButtons->FindChild("rarity" + std::to_string(static_cast<int>(rarity)));
        const bool fresh = RarityShowsNew(rarity);
        button.FindChild("newMarker")->SetActive(fresh);
        // The two markers are exclusive and NEW wins: the worn back's rarity shows WORN once its
        // list has been opened and nothing new is left in it.
        button.FindChild("equippedMarker")->SetActive(!fresh && worn == rarity);
    }
}

// ---- A rarity's list ----

void CardBackMenuController::GoToListPage(CardBackRarity rarity) {
    // Kept for BackToListPage, which reopens the same rarity, and for FillList, which reads it.
    listRarity = rarity;
    listHeader->GetText()->SetText(RarityTitle(rarity));
    listHeader->GetText()->SetColor(CardBackUtility::GetRarityTextColorByRarity(rarity));
    ShowPage(Page::List);
    FillList();
}

void CardBackMenuController::BackToListPage() {
    Click();
    GoToListPage(listRarity);
}

void CardBackMenuController::FillList() {
    listEntries.clear();
    listedIDs.clear();
    const std::vector<const CardBackSO*> ofRarity = CardBackShopRules::OfRarity(services.cardBacks.GetAllCardBacks(),
                                                                                listRarity);
    const std::vector<CardBackListing> listing = CardBackShopRules::ListPage(ofRarity,
                                                                             services.players.GetOwnedCardBacks());
    // Collected in the order of the listing, so the arrows on the card page step through owned
    // backs in the order the player saw them here.
    std::vector<int> owned;
    for (const CardBackListing& item : listing) {
        if (item.owned) owned.push_back(item.cardBack->cardBackID);
    }
    // Four columns stand at -375, -125, 125 and 375. The entry with index 5 falls in column 1, row
    // 1, at x -125 and y -50.
    const float firstX = -0.5f * LIST_PITCH_X * (LIST_COLUMNS - 1);
    for (size_t i = 0; i < listing.size(); ++i) {
        const CardBackSO& back = *listing[i].cardBack;
        auto entry = std::make_unique<CardBackEntryController>(*entries, "entry" + std::to_string(back.cardBackID), 1.0f,
                                                               services.particles);
        const int column = static_cast<int>(i) % LIST_COLUMNS;
        const int row = static_cast<int>(i) / LIST_COLUMNS;
        entry->Root().SetPosition(firstX + LIST_PITCH_X * static_cast<float>(column),
                                  LIST_TOP_Y + LIST_PITCH_Y * static_cast<float>(row));
        // Each entry carries its own copy of the owned ids as they were when the list was filled.
        // A purchase on the card page extends that page's list instead, and going back fills this
        // one again.
        entry->SetupInRow(back, Worn(back.cardBackID), false, listing[i].owned, [this, &back, owned] {
            Click();
            GoToSelectPage(false, back, owned);
        });
        listedIDs.push_back(back.cardBackID);
        listEntries.push_back(std::move(entry));
    }
}

// ---- A card's page ----

void CardBackMenuController::GoToSelectPage(bool fromMain, const CardBackSO& back, std::vector<int> ownedIDs) {
    cameFromMain = fromMain;
    // Replaces the list left by the previous card, so the arrows cannot step through backs of
    // another rarity.
    ownedOfList = std::move(ownedIDs);
    // The shopkeeper comments just on a back that can still be bought, with a different cue for
    // one of the picks.
    if (!Owns(back.cardBackID)) Cue(fromMain ? "picks" : "card");
    ShowPage(Page::Card);
    UpdateCard(back);
}

void CardBackMenuController::UpdateCard(const CardBackSO& back) {
    selected = &back;
    // Released before the new entry is built: a plain assignment would build the new one first,
    // and for a moment the holder would have two children named "shown".
    shownCard.reset();
    shownCard = std::make_unique<CardBackEntryController>(*cardHolder, "shown", CARD_SCALE, services.particles);
    shownCard->SetupInSelect(back, Worn(back.cardBackID));
    nameText->GetText()->SetText(back.displayName);
    nameText->GetText()->SetColor(CardBackUtility::GetRarityTextColorByRarity(back.rarity));

    if (Owns(back.cardBackID)) {
        const auto at = std::find(ownedOfList.begin(), ownedOfList.end(), back.cardBackID);
        // A back missing from the list, such as an owned pick with its empty list, gets position
        // 0. That index is not used for browsing while the list has fewer than two ids.
        ownedPosition = at == ownedOfList.end() ? 0 : static_cast<int>(at - ownedOfList.begin());
        const bool several = ownedOfList.size() >= 2;
        leftArrow->SetActive(several);
        rightArrow->SetActive(several);
        equipPanel->SetActive(true);
        const bool worn = Worn(back.cardBackID);
        // The worn back keeps its button, muted and untappable, as a sign that it is already on.
        equipButton->GetButton()->interactable = !worn;
        equipButton->GetImage()->tint = worn ? UiPalette::ButtonMuted() : UiPalette::Button();
        SetLabel(*equipButton, worn ? "WORN" : "WEAR");
        paymentPanel->SetActive(false);
        return;
    }
    // From here on the back is not owned: prices replace the equip button, and the arrows are
    // hidden because they step through owned backs.
    SetLabel(*gemButton, std::to_string(back.gemCost) + " GEMS");
    SetLabel(*ticketButton, std::to_string(back.ticketCost) + " TICKETS");
    paymentPanel->SetActive(true);
    leftArrow->SetActive(false);
    rightArrow->SetActive(false);
    equipPanel->SetActive(false);
}

void CardBackMenuController::EquipCurrent() {
    // During a flip the selected back is about to change, so equipping waits until the turn is
    // over.
    if (!selected || IsFlipping() || !Owns(selected->cardBackID) || Worn(selected->cardBackID)) return;
    Click();
    services.players.ChangeCardBack(selected->cardBackID);
    // Rebuilds the card, so the marker and the button both change from WEAR to WORN.
    UpdateCard(*selected);
}

void CardBackMenuController::GemBuyButton() {
    // While a question is open a further tap is ignored, so it cannot replace the question being
    // answered.
    if (!selected || services.confirm.IsOpen() || Owns(selected->cardBackID)) return;
    Click();
    const Player* player = services.players.PeekPlayer();
    if (!player || player->Gems < selected->gemCost) {
        // With too few gems, or no player loaded, the dialog gets no question and no action, just
        // the type that leads to the shop.
        services.confirm.SetupNew("", ConfirmType::TakeToShop, {});
        return;
    }
    // Nothing is paid yet; PurchaseCurrent checks ownership and price again when the player
    // confirms.
    services.confirm.SetupNew(GemQuestion(*selected), ConfirmType::Confirm, [this] { PurchaseCurrent(true); });
}

void CardBackMenuController::TicketBuyButton() {
    if (!selected || services.confirm.IsOpen() || Owns(selected->cardBackID)) return;
    Click();
    const Player* player = services.players.PeekPlayer();
    if (player && player->Tickets >= selected->ticketCost) {
        services.confirm.SetupNew(TicketQuestion(*selected), ConfirmType::Confirm, [this] { PurchaseCurrent(false); });
        return;
    }
    // Reached when the tickets do not cover the price or no player is loaded. With 5 tickets a
    // price of 5 still passes the check above and gets the question.
    services.confirm.SetupNew("", ConfirmType::Tickets, {});
}

// A second confirm, or one after the price is no longer there, buys nothing.
void CardBackMenuController::PurchaseCurrent(bool withGems) {
    const Player* player = services.players.PeekPlayer();
    if (!selected || !player || Owns(selected->cardBackID)) return;
    // Every later step follows the same flag, so the currency checked is also the one charged.
    const int price = withGems ? selected->gemCost : selected->ticketCost;
    if ((withGems ? player->Gems : player->Tickets) < price) return;

    // The burst is decoration and is skipped without a particle system; the purchase goes on
    // either way. It is played on the holder because UpdateCard below replaces the entry.
    if (services.particles && shownCard) {
        ParticleSettings burst;
        burst.burst = 36;
        burst.duration = 0.0f;
        burst.lifetime = 0.8f;
        burst.speedMin = 250.0f;
        burst.speedMax = 600.0f;
        burst.tint = withGems ? UiPalette::Gem() : UiPalette::Coin();
        burst.endScale = 0.2f;
        services.particles->PlayEffect(*cardHolder, "burst", burst);
    }
    services.sounds.Play("Quest_Gems");
    Cue("purchase");
    if (withGems) {
        // The price goes in as a negative amount, and the bar is refreshed after it so that it can
        // show the new balance.
        services.players.AddGemsToPlayer(-price);
        if (services.shopBar) services.shopBar->UpdateShopGems();
    } else {
        services.players.AddTicketsToPlayer(-price);
        if (services.shopBar) services.shopBar->UpdateShopTickets();
    }
    // Lets the arrows reach the new back at once: with 3 and 7 owned, buying 9 gives 3, 7, 9 and
    // position 2. The ownership check above keeps an id from being added twice. A bought pick
    // starts from an empty list, so it stands alone and gets no arrows.
    ownedOfList.push_back(selected->cardBackID);
    ownedPosition = static_cast<int>(ownedOfList.size()) - 1;
    // Has to come before UpdateCard, which asks Owns whether to show the equip button in place of
    // the prices.
    services.players.AddCardBackToPlayer(selected->cardBackID);
    UpdateCard(*selected);
}

void CardBackMenuController::LeftArrow() { Browse(-1); }

void CardBackMenuController::RightArrow() { Browse(1); }

// Left from the first goes to the last, right from the last to the first.
void CardBackMenuController::Browse(int step) {
    if (ownedOfList.size() < 2 || IsFlipping()) return;
    Click();
    const int count = static_cast<int>(ownedOfList.size());
    // In C++ the remainder of a negative number is negative, hence the added count: from position
    // 0 of 3 a step left gives -1, then 2. From position 2 a step right gives 3, then 0.
    ownedPosition = ((ownedPosition + step) % count + count) % count;
    // Must come before Flip: without a frame loop Flip runs AfterFlip before it returns, and
    // muting the arrows afterwards would leave them muted.
    SetArrowsInteractable(false);
    flip->Flip();
}

void CardBackMenuController::MidFlip() {
    if (ownedPosition < 0 || ownedPosition >= static_cast<int>(ownedOfList.size())) return;
    // Runs while the holder has no width, so the swap is not seen. UpdateCard looks the position
    // up again from the id and arrives at the one Browse chose.
    UpdateCard(services.cardBacks.GetScriptableByID(ownedOfList[ownedPosition]));
}

void CardBackMenuController::AfterFlip() { SetArrowsInteractable(true); }

bool CardBackMenuController::IsFlipping() const { return flip->IsFlipping(); }

// Changes just the tap state and the tint; whether the arrows are there at all is decided by
// UpdateCard.
void CardBackMenuController::SetArrowsInteractable(bool interactable) {
    for (Node* arrow : {leftArrow, rightArrow}) {
        arrow->GetButton()->interactable = interactable;
        arrow->GetImage()->tint = interactable ? UiPalette::Button() : UiPalette::ButtonMuted();
    }
}

}  // namespace delvyn
