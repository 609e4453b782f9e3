/*
 * Builds the town's node tree once, hidden, and then switches it on and off as the player arrives
 * and leaves. The first arrival goes through Setup and later ones through EnterTown; both show the
 * root, set up the overlay and end in Greeting, which walks a fixed priority list and stops at the
 * first thing it opens. A tap on a building asks the slide-out panel for its menu, or a hook for
 * quests and dailies, and falls back to one shared placeholder page. Shell parts are looked up at
 * each use, so the town also runs where they are absent.
 */
#include "town/TownController.h"

#include <chrono>

#include "online/OneYearPopupController.h"
#include "online/PlayerAccounts.h"
#include "online/SyncPlayerPopupController.h"
#include "platform/Clock.h"
#include "platform/SignIn.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "shell/MainBottomBarController.h"
#include "shell/MainOverlayController.h"
#include "shell/NewTopBarController.h"
#include "shell/ShellDrawOrder.h"
#include "shell/SlideOutScreenController.h"
#include "town/CardBackShopTownController.h"
#include "town/DungeonZoneSelectController.h"
#include "town/PlaceholderPage.h"
#include "town/TownEvents.h"
#include "town/TownHooks.h"
#include "ui/PopupStack.h"
#include "town/TownTutorialState.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Null both when there is no current world and when the world lacks the service, so callers test
// the result before using it.
template <class T>
T* Find() {
    World* world = World::Current();
    return world ? world->TryGet<T>() : nullptr;
}

TownHooks& Hooks() {
    static TownHooks none;  // a world without town hooks: every hook empty
    TownHooks* hooks = TownHooks::Find();
    return hooks ? *hooks : none;
}

// The member function pointer lets one loop in BuildBuildings wire each plate to its own Show
// method.
struct Building {
    const char* name;
    const char* label;
    const char* picture;
    Vec2 position;
    void (TownController::*open)();
};

// Plates sit 340 apart across and 300 apart down, so this size leaves gaps of 20 and 40 between
// neighbours. A larger plate needs new positions in BuildBuildings as well.
constexpr Vec2 BUILDING_SIZE{320, 260};
constexpr float LABEL_HEIGHT = 60.0f;

// A building: a plate with its sign's picture and its name under it.
Node& AddBuilding(Node& parent, const char* name, const char* label, const char* picture, Vec2 position, Vec2 size,
                  std::function<void()> onTap) {
    Node& building = UiKit::Button(parent, name, label, size, std::move(onTap), UiPalette::Panel());
    building.SetPosition(position);
    Node& text = *building.Find("label");
    // Positions count from the plate's centre with y growing downwards. For a 260 high plate the
    // label's centre lands at 130 - 30 - 8 = 92, so its lower edge stays 8 above the plate's edge.
    text.SetPosition(0, size.y * 0.5f - LABEL_HEIGHT * 0.5f - 8.0f);
    text.SetSize(size.x - 24.0f, LABEL_HEIGHT);
    text.GetText()->SetFontSize(38);
    // The portal passes null here and adds its own layers instead.
    if (picture) {
        // With a height of 260 the icon is 160 square and moves up by 30, so it spans -110 to 50
        // and stays clear of the label, which starts at 62.
        const float side = size.y - LABEL_HEIGHT - 40.0f;
        UiKit::Icon(building, "icon", picture, {side, side}).SetPosition(0, -LABEL_HEIGHT * 0.5f);
    }
    return building;
}

// Makes no time zone conversion: the date is meant to be compared with the clock's local reading.
DateTime LocalMidnight(int year, unsigned month, unsigned day) {
    return DateTime(std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}});
}
}  // namespace

TownController::TownController(Node& parent, TownEvents& townEvents, PopupStack& stack, TownAccounts accounts)
    : events(townEvents), popups(stack), online(accounts) {
    root = &parent.AddChild("town");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    root->SetSorting(ShellDrawOrder::SCREEN_LAYER, 0);
    Node& background = root->AddChild("background");
    background.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    background.AddImage(UiKit::RECT).tint = UiPalette::Background();
    // Fills in portalButton, townUI and cardBackShop, which later methods dereference without a
    // null check.
    BuildBuildings();
    placeholderPopup = std::make_unique<PlaceholderPage>(*root, "placeholderPopup", "", [this] { HidePlaceholderPage(); });
    placeholderPopup->Root().SetSorting(ShellDrawOrder::POPUP_LAYER, 0);
    placeholderPopup->Root().SetActive(false);
    // Stays hidden until ShowTown, so building the town shows nothing by itself.
    root->SetActive(false);
    AttachTo(*root);
}

// Defined here rather than in the header because the unique_ptr members need the complete
// CardBackShopTownController and PlaceholderPage types to delete them.
TownController::~TownController() = default;

TownController& TownController::Instance() { return delvyn::Instance<TownController>(); }

void TownController::BuildBuildings() {
    const Building buildings[] = {
        {"potionShopButton", "POTIONS", "potion_recovery", {-340, -40}, &TownController::ShowPotionBuyMenu},
        {"trinketShopButton", "TRINKETS", "trinket_owl_eye_lens", {0, -40}, &TownController::ShowTrinketMenu},
        {"blacksmithButton", "BLACKSMITH", "weapon_forgeheart_sword", {340, -40}, &TownController::ShowGearUpgradeMenu},
        {"trainingGroundsButton",
         "TRAINING",
         "weapon_twig_shortbow",
         {-340, 260},
         &TownController::ShowExpBoostUpgradeMenu},
        {"coinBoostButton", "VOZUR", "icon_coin", {0, 260}, &TownController::ShowCoinBoostUpgradeMenu},
        {"innButton", "INN", "rest_shelter_hearth", {340, 260}, &TownController::ShowInnMenu},
    };
    // Must come before the highlights, which are added to the portalButton it sets.
    BuildPortal();
    // Greeting finds these two by name and dereferences the result, so the names here and there
    // have to match.
    for (const char* effect : {"sparkles", "lines"}) {
        Node& highlight = portalButton->AddChild(effect);
        highlight.SetSize(420, 420);
        highlight.SetActive(false);
    }
    for (const Building& building : buildings) {
        // Copies the pointer because the lambda outlives the local buildings array.
        auto open = building.open;
        AddBuilding(*root, building.name, building.label, building.picture, building.position, BUILDING_SIZE,
                    [this, open] { (this->*open)(); });
    }
    // Built outside the table because the card-back controller needs the plate's node.
    Node& cardBacks = AddBuilding(*root, "cardBackShopButton", "CARD BACKS", "cardback_0", {-340, 560}, BUILDING_SIZE,
                                  [this] { ShowCardBackMenu(); });
    cardBackShop = std::make_unique<CardBackShopTownController>(cardBacks);

    // Groups the quest and daily plates so that ShowTownUI and HideTownUI switch them together
    // while the other buildings stay as they are.
    townUI = &root->AddChild("townUI");
    townUI->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    AddBuilding(*townUI, "questBoardButton", "QUESTS", "trinket_eye_of_the_last_door", {0, 560}, BUILDING_SIZE,
                [this] { ShowQuestBoard(); });
    AddBuilding(*townUI, "dailyCalendarButton", "DAILY", "daily_calendar", {340, 560}, BUILDING_SIZE,
                [this] { ShowDailyCalendar(); });
}

// The wishing portal: a breathing glow behind a stone ring, a slow swirl inside it and a bright
// core, with its name on a plate below the ring so that nothing covers it.
void TownController::BuildPortal() {
    constexpr Vec2 POSITION{0, -455};
    constexpr float SIDE = 380.0f;
    Node& glow = UiKit::Icon(*root, "portalGlow", UiKit::CIRCLE, {SIDE + 70.0f, SIDE + 70.0f});
    glow.SetPosition(POSITION);
    glow.GetImage()->tint = Color{0.62f, 0.38f, 0.95f, 0.45f};
    AnimationClip breathe(PORTAL_BREATH_SECONDS, true);
    // The peak falls at 1.3 of 2.6 seconds, and the first and last keys of both tracks are equal,
    // so the breath ends where it began and can repeat without a jump.
    const float half = PORTAL_BREATH_SECONDS * 0.5f;
    breathe
        .Track(TweenProperty::Opacity,
               {{0.0f, 0.45f}, {half, 1.0f, Ease::InOutQuad}, {PORTAL_BREATH_SECONDS, 0.45f, Ease::InOutQuad}})
        .Track(TweenProperty::Scale, {{0.0f, Vec2{0.96f, 0.96f}},
                                      {half, Vec2{1.05f, 1.05f}, Ease::InOutQuad},
                                      {PORTAL_BREATH_SECONDS, Vec2{0.96f, 0.96f}, Ease::InOutQuad}});
    glow.AddAnimator().AddState("breathe", breathe);
    glow.GetAnimator()->SetAmbient(true);
    glow.GetAnimator()->Play("breathe");

    portalButton = &AddBuilding(*root, "portalButton", "WISHING PORTAL", nullptr, POSITION, {SIDE, SIDE},
                                [this] { ShowDungeonSelect(); });
    // AddBuilding made a rectangular plate; the sprite and tint turn it into the dark disc inside
    // the ring.
    portalButton->GetImage()->sprite = UiKit::CIRCLE;
    portalButton->GetImage()->tint = Color{0.16f, 0.10f, 0.24f, 1.0f};
    Node& label = *portalButton->Find("label");
    // Moves the label out of the disc, where AddBuilding had put it. Its centre is at 190 + 44 =
    // 234 and it is 60 high, so it starts 14 below the disc's edge.
    label.SetPosition(0, SIDE * 0.5f + 44.0f);
    label.AddImage(UiKit::PANEL).tint = UiPalette::PanelDark();
    label.SetSize(SIDE - 20.0f, LABEL_HEIGHT);

    // The swirl holds still: turning a picture this big every frame costs a phone's renderer far
    // more than the breathing glow, for little more life.
    UiKit::Icon(*portalButton, "swirl", "portal_swirl", {SIDE - 60.0f, SIDE - 60.0f});
    Node& core = UiKit::Icon(*portalButton, "core", UiKit::CIRCLE, {110, 110});
    core.GetImage()->tint = Color{0.95f, 0.86f, 1.0f, 0.55f};
}

// ---- Arrivals ----

void TownController::ShowTown() {
    root->SetActive(true);
    root->SetAsFirstSibling();
}

void TownController::SetupMainOverlay() {
    if (MainOverlayController* overlay = Find<MainOverlayController>()) overlay->Setup();
}

// The arrival after login. Unlike EnterTown it loads the audio player itself, clears the replay
// setting and fills in a missing player name.
void TownController::Setup() {
    audiosHelper.LoadPlayer();
    ShowTown();
    // EnterTown leaves this key alone, so a return from a run does not clear it.
    delvyn::Instance<KeyValueStore>().SetInt(DungeonZoneSelectController::REPLAY_ZONE, 0);
    SetupMainOverlay();
    PlayerController& players = PlayerController::Instance();
    // The player is read only after HasCurrentPlayer. A name that was never set counts the same as
    // an empty one.
    if (players.HasCurrentPlayer() && players.GetCurrentPlayer()->PlayerName.value_or("").empty()) {
        SetPlayerNameAndID();
    }
    Greeting();
}

void TownController::BeforeEnterTown() { audiosHelper.LoadPlayer(); }

// Loads no audio: BeforeEnterTown does that part of the arrival as a separate call.
void TownController::EnterTown() {
    ShowTown();
    SetupMainOverlay();
    Greeting();
}

void TownController::LeaveTown() {
    if (NewTopBarController* bar = Find<NewTopBarController>()) bar->ResetTopBarPosition();
    if (MainOverlayController* overlay = Find<MainOverlayController>()) overlay->ResetBottomBar();
    // The run has no bottom bar; the main overlay's set-up brings it back with the town.
    if (MainBottomBarController* bottom = Find<MainBottomBarController>()) bottom->GetNode().SetActive(false);
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) slideOut->TurnOff();
    // Runs whether or not a page is open, and also takes the page off the popup stack, so no entry
    // is left for a page that disappears with the town.
    HidePlaceholderPage();
    root->SetActive(false);
}

void TownController::ShowTownUI() { townUI->SetActive(true); }

void TownController::HideTownUI() { townUI->SetActive(false); }

void TownController::HideDungeonSelect() {
    if (DungeonZoneSelectController* select = Find<DungeonZoneSelectController>()) select->Close();
}

// Does nothing without a current player or a sign-in, so a missing name is tried again at the next
// Setup. The name is overwritten on each call, but the account ID is sent only while the player
// has none. Both updates come last so that they carry the new name.
void TownController::SetPlayerNameAndID() {
    PlayerController& players = PlayerController::Instance();
    if (!players.HasCurrentPlayer() || !online.playGames.IsAuthenticated()) return;
    const SignInIdentity user = online.playGames.LocalUser();
    Player& player = *players.GetCurrentPlayer();
    player.PlayerName = user.displayName;
    if (player.PlayGamesID.value_or("").empty()) online.accounts.UpdateAccountID(user.userId, true);
    players.UpdateLocalPlayer();
    players.UpdateServerPlayer();
}

// ---- The greeting ----

bool TownController::InAnniversaryWindow() const {
    const DateTime now = delvyn::Instance<Clock>().LocalNow();
    return now >= LocalMidnight(2022, 1, 28) && now < LocalMidnight(2022, 2, 14);
}

// The setting is written only once the card back has been handed over, so a false return leaves it
// at 0 and a later arrival inside the window tries again.
bool TownController::GiveAnniversaryGift() {
    TownHooks& hooks = Hooks();
    // Without the card-back collection the gift could not be given: it waits for a build that has it.
    if (!TownHooks::Filled(hooks.addCardBackToPlayer, "TownHooks::addCardBackToPlayer")) return false;
    hooks.addCardBackToPlayer(ANNIVERSARY_CARD_BACK);
    online.anniversary.ShowPopup();
    delvyn::Instance<KeyValueStore>().SetInt(ONE_YEAR_ANNIVERSARY, 1);
    return true;
}

// Order is priority: tutorials, anniversary, daily login, gift, then the account link offer. Each
// one that opens returns at once, so those below it are not even asked. The result is also kept
// for LastGreeting.
TownGreeting TownController::Greeting() {
    KeyValueStore& settings = delvyn::Instance<KeyValueStore>();
    TownHooks& hooks = Hooks();
    lastGreeting = TownGreeting::None;
    // Both paths in this block return, so a level 1 player gets no anniversary, daily, gift or
    // link popup.
    if (TownTutorialState::PlayerIsLevelOne()) {
        // Keys 0 and 1 both pass, so the tutorial starts again at each arrival until a zone has
        // been entered. Writing 1 cannot undo a stored 2, because 2 does not get in here.
        if (TownTutorialState::FirstVisitKey() < TownTutorialState::ENTERED_A_ZONE) {
            events.firstVisit.Emit(*portalButton, *portalButton->Find("sparkles"), *portalButton->Find("lines"));
            settings.SetInt(TownTutorialState::FIRST_TIME_IN_TOWN_TUTORIAL, 1);
            return lastGreeting = TownGreeting::FirstVisitTutorial;
        }
        // Happens once. Later arrivals at level 1 find the key at 1 and return None.
        if (settings.GetInt(TownTutorialState::FIRST_TIME_BACK_TUTORIAL, 0) == 0) {
            events.firstTimeBack.Emit(BackTownObjects(), BackBarObjects());
            lastGreeting = TownGreeting::FirstTimeBackTutorial;
        }
        settings.SetInt(TownTutorialState::FIRST_TIME_BACK_TUTORIAL, 1);
        return lastGreeting;
    }
    // The gift comes last in the condition because it changes the player and the settings; the two
    // cheap tests must have passed first.
    if (settings.GetInt(ONE_YEAR_ANNIVERSARY, 0) == 0 && InAnniversaryWindow() && GiveAnniversaryGift()) {
        return lastGreeting = TownGreeting::Anniversary;
    }
    // The menu hook is checked before the question, so nothing is asked when there is no menu to
    // open.
    if (TownHooks::Filled(hooks.openDailiesMenu, "TownHooks::openDailiesMenu") &&
        TownHooks::Ask(hooks.shouldShowDailyLoginPopup, "TownHooks::shouldShowDailyLoginPopup")) {
        hooks.openDailiesMenu();
        return lastGreeting = TownGreeting::DailyLogin;
    }
    // Both hooks must be filled before a gift is fetched; otherwise one could be taken with no
    // popup to show it. An empty result moves on to the next greeting.
    if (TownHooks::Filled(hooks.giftForPlayer, "TownHooks::giftForPlayer") &&
        TownHooks::Filled(hooks.openGiftPopup, "TownHooks::openGiftPopup")) {
        if (std::optional<Gift> gift = hooks.giftForPlayer()) {
            hooks.openGiftPopup(*gift);
            return lastGreeting = TownGreeting::Gift;
        }
    }
    // Reached only when nothing above opened. It does not count as a greeting, so the link offer
    // can still follow.
    cardBackShop->CheckNewCards();
    // Asking marks the offer as made, so only ask when it can be shown.
    if (online.accounts.ShouldShowSyncPopup()) {
        online.linkOffer.Show();
        return lastGreeting = TownGreeting::SyncPrompt;
    }
    return lastGreeting;
}

// The names repeat those in BuildBuildings. One that no longer matches is silently dropped from
// the list. The quest and daily plates are not included.
std::vector<Node*> TownController::BackTownObjects() const {
    std::vector<Node*> objects;
    for (const char* name : {"potionShopButton", "trinketShopButton", "blacksmithButton", "trainingGroundsButton",
                             "coinBoostButton", "innButton", "cardBackShopButton"}) {
        if (Node* building = root->Find(name)) objects.push_back(building);
    }
    return objects;
}

// Empty when the shell has no top bar, so listeners must accept an empty list.
std::vector<Node*> TownController::BackBarObjects() const {
    if (NewTopBarController* bar = Find<NewTopBarController>()) return {&bar->GetNode()};
    return {};
}

// ---- The buildings ----

void TownController::ShowDungeonSelect() {
    // Emitted before the menu opens, so the portal step is finished before the selection appears.
    if (TownTutorialState::InFirstVisit()) events.tutorialStepDone.Emit();
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) {
        slideOut->SpawnDungeonZone();
        return;
    }
    // Without the panel the selection opens directly, and its close callback just hides its root.
    if (DungeonZoneSelectController* select = Find<DungeonZoneSelectController>()) {
        select->ShowDungeonSelectMenu([select] { select->Root().SetActive(false); });
    }
}

// The shop methods below share this shape: the panel's menu if there is a panel, otherwise the
// placeholder page with the shop's title.
void TownController::ShowPotionBuyMenu() {
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) slideOut->SpawnPotionBuyScreen(false);
    else ShowPlaceholderPage("POTION SHOP");
}

void TownController::ShowGearUpgradeMenu() {
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) slideOut->SpawnUpgradeMenu();
    else ShowPlaceholderPage("BLACKSMITH");
}

void TownController::ShowExpBoostUpgradeMenu() {
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) slideOut->SpawnExpBoostUpgradeMenu();
    else ShowPlaceholderPage("TRAINING GROUNDS");
}

void TownController::ShowCoinBoostUpgradeMenu() {
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) slideOut->SpawnCoinBoostUpgradeMenu();
    else ShowPlaceholderPage("VOZUR'S CART");
}

void TownController::ShowTrinketMenu() {
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) slideOut->SpawnTrinketMenu();
    else ShowPlaceholderPage("TRINKET SHOP");
}

void TownController::ShowInnMenu() {
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) slideOut->SpawnInnMenu();
    else ShowPlaceholderPage("INN");
}

// The card-back controller is told before the menu opens and checks for new cards afterwards,
// whichever page was shown.
void TownController::ShowCardBackMenu() {
    cardBackShop->MenuOpened();
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) slideOut->SpawnCardBackMenu();
    else ShowPlaceholderPage("CARD BACKS");
    cardBackShop->CheckNewCards();
}

void TownController::ShowQuestBoard() {
    if (TownHooks& hooks = Hooks(); TownHooks::Filled(hooks.openQuestMenu, "TownHooks::openQuestMenu"))
        hooks.openQuestMenu();
    else ShowPlaceholderPage("QUEST BOARD");
}

void TownController::ShowDailyCalendar() {
    if (TownHooks& hooks = Hooks(); TownHooks::Filled(hooks.openDailiesMenu, "TownHooks::openDailiesMenu")) {
        hooks.openDailiesMenu();
    } else ShowPlaceholderPage("DAILY REWARDS");
}

// One page serves all titles, so a second call replaces the first title. It moves to the front of
// its siblings, and the stack gets the same close path as the page's own button.
void TownController::ShowPlaceholderPage(const std::string& title) {
    placeholderPopup->SetTitle(title);
    placeholderPopup->Root().SetActive(true);
    placeholderPopup->Root().SetAsLastSibling();
    popups.Push(placeholderPopup->Root(), [this] { HidePlaceholderPage(); });
}

void TownController::HidePlaceholderPage() {
    placeholderPopup->Root().SetActive(false);
    popups.Pop(placeholderPopup->Root());
}

// Also false while the town itself is hidden, because the whole parent chain has to be active.
bool TownController::PlaceholderShown() const { return placeholderPopup->Root().ActiveInHierarchy(); }

}  // namespace delvyn
