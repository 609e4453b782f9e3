/*
 * Runs a shop visit from the panel dropping down to the player tapping back on the list. Open
 * keeps the leave callback and hands the panel a set-up step, which remembers the phase and shows
 * the list. Tapping an entry swaps the list for the offer's page, and a confirmed purchase comes
 * back to the buy and upgrade methods here. Those change the customer and the runebook but not the
 * list, which catches up when it is next shown. The single back button gets a new action as the
 * view changes.
 */
#include "endless/EndlessShopController.h"

#include <algorithm>

#include "audio/SoundCues.h"
#include "endless/EndlessEvents.h"
#include "endless/EndlessShopCustomer.h"
#include "endless/EndlessShopPhase.h"
#include "endless/RuneUtility.h"
#include "endless/Runebook.h"
#include "platform/Settings.h"
#include "run/DamageHealthEquipment.h"
#include "shell/SlideOutScreenController.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Below the top bar, which stays in view over the panel.
constexpr float HEADER_Y = -640.0f;
constexpr Vec2 SHOPKEEPER_AT{-300, -430};
// Entries are 230 by 270, so these steps leave a gap of 20 between neighbours both ways.
constexpr float ENTRY_STEP_X = 250.0f;
constexpr float ENTRY_STEP_Y = 290.0f;

using Offer = EndlessShopOffer;

// Orders by the loot's plain cost, not by the lap's price shown on the entry. Equal costs keep
// their earlier order.
void SortByCost(std::vector<Offer>& group, bool ascending) {
    std::stable_sort(group.begin(), group.end(), [ascending](const Offer& a, const Offer& b) {
        return ascending ? a.loot->cost < b.loot->cost : a.loot->cost > b.loot->cost;
    });
}

// For armour both sides are worked out for this lap. For a weapon only the offer is, because the
// customer's damage was fixed when the weapon was equipped.
Comparing CompareGear(const EndlessGear& gear, const EndlessShopCustomer& customer, const EndlessLap& lap) {
    if (gear.IsWeapon()) return DamageHealthEquipment::Compare(gear.GetDamage(lap), customer.CurrentDamage());
    return DamageHealthEquipment::Compare(gear.GetHealth(lap), customer.CurrentArmor().GetHealth(lap));
}
}  // namespace

EndlessShopController::EndlessShopController(Node& parent, Services shopServices) : services(std::move(shopServices)) {
    Build(parent);
    menu = std::make_unique<EndlessShopMenuController>(
        *root,
        EndlessShopMenuController::Services{services.customer, services.lap, services.catalogue, services.statuses,
                                            services.frames, services.confirm, services.sounds},
        *this);
}

EndlessShopController::~EndlessShopController() = default;

void EndlessShopController::Build(Node& parent) {
    root = &parent.AddChild("endlessShop");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    Node& header = UiKit::Label(*root, "headerText", HEADER, {560, 100}, 52);
    header.SetPosition(0, HEADER_Y);
    header.GetText()->SetColor(UiPalette::Gold());
    backButton = &UiKit::Button(*root, "backButton", "BACK", {200, 90}, {});
    backButton->SetPosition(-420, HEADER_Y);
    UiKit::Icon(*root, "coinIcon", "icon_blue_coin", {56, 56}).SetPosition(330, HEADER_Y);
    Node& coins = UiKit::Label(*root, "coinsText", "0", {150, 70}, 40, TextAlign::Left);
    coins.SetPosition(440, HEADER_Y);
    coins.GetText()->SetColor(UiPalette::BlueCoin());

    shopkeeper = &UiKit::Icon(*root, "shopkeeper", SHOPKEEPER_PICTURE, {320, 320});
    shopkeeper->SetPosition(SHOPKEEPER_AT);
    balloonAnchor = &root->AddChild("balloonAnchor");
    balloonAnchor->SetPosition(120, -470);
    balloonAnchor->SetSize(520, 200);

    listView = &root->AddChild("listView");
    listView->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    Node& listArea = listView->AddChild("listArea");
    // Positions are centres and y grows downwards: -255 + 560 puts the centre at 305, so the area
    // covers -255 to 865.
    listArea.SetPosition(0, EndlessShopController::LIST_TOP + EndlessShopController::VIEW_HEIGHT * 0.5f);
    listArea.SetSize(Scene::CANVAS_WIDTH, EndlessShopController::VIEW_HEIGHT);
    listArea.AddDragHandler([this](float, float dy) { Scroll(dy); });
    entriesNode = &listView->AddChild("entries");
    entriesNode->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    root->SetActive(false);
}

// ---- opening and the list ----

void EndlessShopController::Open(const EndlessShopPhase& phase, std::function<void()> onLeaving) {
    leaving = std::move(onLeaving);
    // The set-up step holds only the phase's address, and currentPhase keeps it for later returns
    // to the list, so the phase must stay alive for the whole visit.
    const EndlessShopPhase* opened = &phase;
    services.slideOut.SpawnEndlessShopMenu(*root, [this, opened] { Init(*opened); });
}

void EndlessShopController::Init(const EndlessShopPhase& phase) {
    currentPhase = &phase;
    offset = 0.0f;  // each checkpoint opens at the top of its list
    root->SetActive(true);
    GoToList();
}

// Also the way back from a page. Setup runs again so that gear just bought drops out and runes
// follow the changed runebook; the scroll offset is kept, within what the new list allows.
void EndlessShopController::GoToList() {
    SetBackAction([this] { Leave(); });
    if (currentPhase) Setup(*currentPhase);
    menu->Root().SetActive(false);
    listView->SetActive(true);
}

void EndlessShopController::Setup(const EndlessShopPhase& phase) {
    StartFirstShopTutorial();
    // Destroys the old entries with their tap handlers, so Setup must not run from inside an
    // entry's tap; GoToShop only hides the list.
    entries.clear();
    // The flag is set as the wait starts, not when the greeting goes out: leaving within the half
    // second stops it, and later visits do not try again.
    if (!doneGreeting) {
        StartSequence(Greet());
        doneGreeting = true;
    }
    offers = Offers(phase, services.customer, services.runebook, services.lap, services.runes);
    ShowEntries();
    ShowCoins();
}

// Without an attempts callback, or once an attempt has been counted, there is no tutorial. The
// stored key stops a repeat within the first attempt, since this runs at every return to the list.
void EndlessShopController::StartFirstShopTutorial() {
    if (!services.endlessAttempts || services.endlessAttempts() != 0) return;
    if (services.settings.GetInt(SHOP_FIRST_KEY, 0) != 0) return;
    services.events.firstShop.Emit(*shopkeeper);
    services.settings.SetInt(SHOP_FIRST_KEY, 1);
}

Sequence EndlessShopController::Greet() {
    co_await Wait(GREETING_DELAY);
    Cue("greeting");
}

std::vector<EndlessShopOffer> EndlessShopController::Offers(const EndlessShopPhase& phase,
                                                            const EndlessShopCustomer& customer, const Runebook& runebook,
                                                            const EndlessLap& lap, const RuneUtility& runes) {
    std::vector<Offer> weapons, armor, runeOffers;
    // Null loot, and loot that is neither gear nor a rune, is passed over.
    for (const std::shared_ptr<const EndlessLoot>& loot : phase.shopLoot) {
        if (!loot) continue;
        Offer offer{loot};
        if (const EndlessGear* gear = offer.Gear()) {
            (gear->IsWeapon() ? weapons : armor).push_back(std::move(offer));
        } else if (offer.GetRune()) {
            runeOffers.push_back(std::move(offer));
        }
    }
    SortByCost(weapons, true);
    SortByCost(armor, true);
    // Dearest first matters only for ties among new kinds, which are sorted again below by
    // first-level cost: if A is listed at 300 and B at 500 and both start at 100, B comes before
    // A.
    SortByCost(runeOffers, false);

    std::vector<Offer> list, upgrades, newRunes;
    for (std::vector<Offer>* group : {&weapons, &armor}) {
        for (Offer& offer : *group) {
            const EndlessGear& gear = *offer.Gear();
            if (customer.HasPlayerOwnedGear(gear)) continue;
            offer.comparing = CompareGear(gear, customer, lap);
            list.push_back(std::move(offer));
        }
    }
    for (Offer& offer : runeOffers) {
        const Rune& rune = *offer.GetRune();
        if (const PlayerRune* owned = runebook.GetEquippedPlayerRuneByType(rune.runeType)) {
            // Levels are sold one step at a time: with level 2 owned, a listed level 3 is offered
            // while 2 and 4 are not.
            if (rune.level != owned->CurrentRune->level + 1) continue;
            offer.isUpgrade = true;
            upgrades.push_back(std::move(offer));
        } else if (auto first = runes.GetRuneByLevelAndType(rune.runeType, 1)) {
            // A kind not owned is always sold from its first level, whichever level the shop lists.
            newRunes.push_back(Offer{first});
        }
    }
    SortByCost(upgrades, true);
    SortByCost(newRunes, true);
    if (lap.GetCurrentRun() != 0) return list;  // runes are sold on the first lap only
    list.insert(list.end(), upgrades.begin(), upgrades.end());
    // A full book bars only kinds it does not hold yet, so the upgrades are already in the list.
    if (runebook.IsRuneBookFull()) return list;
    list.insert(list.end(), newRunes.begin(), newRunes.end());
    return list;
}

void EndlessShopController::ShowEntries() {
    const EndlessShopEntryController::Looks looks{services.catalogue, services.frames, services.sounds};
    for (size_t i = 0; i < offers.size(); ++i) {
        auto entry = std::make_unique<EndlessShopEntryController>(*entriesNode, "offer" + std::to_string(i), looks);
        // Each tap handler takes its own copy, so it does not depend on `offers`, which the next
        // Setup replaces.
        const Offer offer = offers[i];
        entry->Setup(offer, services.lap, [this, offer] { GoToShop(offer, offer.isUpgrade, offer.comparing); });
        entries.push_back(std::move(entry));
    }
    // Rounds up: 13 entries give (13 + 3) / 4 = 4 rows, and a height of 290 * 3 + 270 = 1140.
    const int rows = (static_cast<int>(entries.size()) + COLUMNS - 1) / COLUMNS;
    contentHeight = rows == 0 ? 0.0f : ENTRY_STEP_Y * static_cast<float>(rows - 1) + EndlessShopEntryController::SIZE.y;
    Scroll(0.0f);  // a shorter list after a purchase may leave less to scroll
}

void EndlessShopController::Scroll(float dy) {
    // Zero is the top of the list and negative offsets move it up. Content of 1140 in the window
    // of 1120 gives a lowest offset of -20; content that fits gives 0, which pins the list.
    const float lowest = std::min(0.0f, VIEW_HEIGHT - contentHeight);
    offset = std::clamp(offset + dy, lowest, 0.0f);
    Arrange();
}

// Each row under the one before; a row reaching out of the window is not drawn, so no entry is
// ever half over the shopkeeper.
void EndlessShopController::Arrange() {
    const float height = EndlessShopEntryController::SIZE.y;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int column = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        const float top = LIST_TOP + ENTRY_STEP_Y * static_cast<float>(row) + offset;
        Node& entry = entries[i]->Root();
        entry.SetPosition(ENTRY_STEP_X * (static_cast<float>(column) - (COLUMNS - 1) / 2.0f), top + height * 0.5f);
        // The one pixel of slack absorbs float rounding. With four rows at offset 0 the last ends
        // at 885, past 865, and is hidden; at -20 it ends at 865 and shows, while the first starts
        // at -275 and is hidden in turn.
        entry.SetActive(top >= LIST_TOP - 1.0f && top + height <= LIST_TOP + VIEW_HEIGHT + 1.0f);
    }
}

void EndlessShopController::ShowCoins() {
    RequireText(*root, "coinsText").SetText(std::to_string(services.customer.CurrentCoins()));
}

// ---- an offer's page ----

void EndlessShopController::GoToShop(const EndlessShopOffer& selected, bool isEquipped, Comparing comp) {
    SetBackAction([this] {
        services.sounds.Play("Generic_Button", 4);
        GoToList();
    });
    Cue(selected.GetRune() ? "runeTap" : "gearTap");
    menu->Setup(selected, isEquipped, comp, false, selected.isUpgrade);
    listView->SetActive(false);
    menu->Root().SetActive(true);
}

// The balance is not checked here. EquipGear also makes the gear owned, which keeps it off the
// next list.
void EndlessShopController::BuyGear(const std::shared_ptr<const EndlessGear>& gear) {
    services.customer.AddCoins(-gear->GetCost(services.lap));
    services.customer.EquipGear(gear);
    ShowCoins();
}

void EndlessShopController::BuyRune(const EndlessRune& rune) {
    services.customer.AddCoins(-rune.GetCost(services.lap));
    services.runebook.AddPlayerRune(rune.rune);
    ShowCoins();
}

void EndlessShopController::UpgradeRune(const EndlessRune& rune) {
    services.customer.AddCoins(-rune.GetCost(services.lap));
    services.runebook.UpgradePlayerRune(rune.rune);
    ShowCoins();
}

void EndlessShopController::Cue(const char* moment) { services.events.shopkeeperCue.Emit(moment, *balloonAnchor); }

// ---- leaving ----

void EndlessShopController::SetBackAction(std::function<void()> action) {
    backButton->GetButton()->onTap = std::move(action);
}

void EndlessShopController::Leave() {
    StopAllSequences();  // no greeting once the player is on the way out
    services.sounds.Play("Generic_Button", 4);
    Cue("leaving");
    SetBackAction({});  // a second tap while the panel rises leaves nothing twice
    // Emptied before the call, so the callback runs once and an Open made from inside it can store
    // a new one without losing it.
    if (auto done = std::exchange(leaving, nullptr)) done();
}

// ---- the console's view ----

EndlessShopController::View EndlessShopController::CurrentView() const {
    if (!root->ActiveInHierarchy() || services.slideOut.CurrentPage() != Page::EndlessShop) return View::Closed;
    return menu->IsShown() ? View::Detail : View::List;
}

int EndlessShopController::Coins() const { return services.customer.CurrentCoins(); }

// The index counts the whole list, including rows scrolled out of the window.
bool EndlessShopController::OpenOffer(size_t index) {
    if (CurrentView() != View::List || index >= entries.size()) return false;
    entries[index]->Root().GetButton()->onTap();
    return true;
}

// True means a button was tapped, not that anything was bought: the page still asks for
// confirmation.
bool EndlessShopController::Buy() {
    if (CurrentView() != View::Detail) return false;
    for (const char* name : {"buyButton", "upgradeButton"}) {
        if (menu->ButtonShown(name) && menu->ButtonActive(name)) {
            RequireNode(menu->Root(), name).GetButton()->onTap();
            return true;
        }
    }
    return false;
}

void EndlessShopController::Back() {
    // After leaving there is no action, and calling an empty std::function would throw.
    if (Button* button = backButton->GetButton(); button && button->onTap) button->onTap();
}

}  // namespace delvyn
