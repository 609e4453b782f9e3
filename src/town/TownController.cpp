#include "town/TownController.h"

#include <chrono>

#include "app/World.h"
#include "online/PlayerAccounts.h"
#include "platform/Clock.h"
#include "platform/SignIn.h"
#include "profile/PlayerController.h"
#include "shell/MainOverlayController.h"
#include "shell/NewTopBarController.h"
#include "shell/ShellDrawOrder.h"
#include "shell/SlideOutScreenController.h"
#include "town/CardBackShopTownController.h"
#include "town/DungeonZoneSelectController.h"
#include "town/PlaceholderPage.h"
#include "town/TownHooks.h"
#include "town/TownTutorialState.h"

namespace delvyn {

namespace {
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

struct Building {
    const char* name;
    const char* label;
    Vec2 position;
    void (TownController::*open)();
};

constexpr Vec2 BUILDING_SIZE{320, 260};

Node& AddBuilding(Node& parent, const char* name, const char* label, Vec2 position, Vec2 size,
                  std::function<void()> onTap) {
    Node& building = parent.AddChild(name);
    building.SetPosition(position);
    building.SetSize(size);
    building.AddImage(std::string("building_") + name);
    building.AddButton(std::move(onTap));
    Node& text = building.AddChild("label");
    text.SetPosition(0, size.y * 0.5f - 30.0f);
    text.SetSize(size.x, 60);
    text.AddText(label);
    return building;
}

DateTime LocalMidnight(int year, unsigned month, unsigned day) {
    return DateTime(std::chrono::sys_days{std::chrono::year{year} / month / day});
}
}  // namespace

TownController::TownController(Node& parent) {
    root = &parent.AddChild("town");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    root->SetSorting(ShellDrawOrder::SCREEN_LAYER, 0);
    Node& background = root->AddChild("background");
    background.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    background.AddImage("town_background");
    BuildBuildings();
    BuildAnniversaryPopup();
    placeholderPopup = std::make_unique<PlaceholderPage>(*root, "placeholderPopup", "", [this] { HidePlaceholderPage(); });
    placeholderPopup->Root().SetSorting(ShellDrawOrder::POPUP_LAYER, 0);
    placeholderPopup->Root().SetBlocksTaps(true);
    placeholderPopup->Root().SetActive(false);
    root->SetActive(false);
    AttachTo(*root);
}

TownController::~TownController() = default;

TownController& TownController::Instance() { return delvyn::Instance<TownController>(); }

void TownController::BuildBuildings() {
    const Building buildings[] = {
        {"potionShopButton", "POTIONS", {-340, -40}, &TownController::ShowPotionBuyMenu},
        {"trinketShopButton", "TRINKETS", {0, -40}, &TownController::ShowTrinketMenu},
        {"blacksmithButton", "BLACKSMITH", {340, -40}, &TownController::ShowGearUpgradeMenu},
        {"trainingGroundsButton", "TRAINING", {-340, 260}, &TownController::ShowExpBoostUpgradeMenu},
        {"coinBoostButton", "VOZUR", {0, 260}, &TownController::ShowCoinBoostUpgradeMenu},
        {"innButton", "INN", {340, 260}, &TownController::ShowInnMenu},
    };
    portalButton = &AddBuilding(*root, "portalButton", "WISHING PORTAL", {0, -430}, {420, 420},
                                [this] { ShowDungeonSelect(); });
    for (const char* effect : {"sparkles", "lines"}) {
        Node& highlight = portalButton->AddChild(effect);
        highlight.SetSize(420, 420);
        highlight.SetActive(false);
    }
    for (const Building& building : buildings) {
        auto open = building.open;
        AddBuilding(*root, building.name, building.label, building.position, BUILDING_SIZE, [this, open] { (this->*open)(); });
    }
    Node& cardBacks = AddBuilding(*root, "cardBackShopButton", "CARD BACKS", {-340, 560}, BUILDING_SIZE,
                                  [this] { ShowCardBackMenu(); });
    cardBackShop = std::make_unique<CardBackShopTownController>(cardBacks);

    townUI = &root->AddChild("townUI");
    townUI->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    AddBuilding(*townUI, "questBoardButton", "QUESTS", {0, 560}, BUILDING_SIZE, [this] { ShowQuestBoard(); });
    AddBuilding(*townUI, "dailyCalendarButton", "DAILY", {340, 560}, BUILDING_SIZE, [this] { ShowDailyCalendar(); });
}

void TownController::BuildAnniversaryPopup() {
    anniversaryPopup = &root->AddChild("anniversaryPopup");
    anniversaryPopup->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    anniversaryPopup->SetSorting(ShellDrawOrder::POPUP_LAYER, 1);
    anniversaryPopup->SetBlocksTaps(true);
    anniversaryPopup->AddImage().tint = Color{0.0f, 0.0f, 0.0f, 0.6f};
    Node& message = anniversaryPopup->AddChild("messageText");
    message.SetPosition(0, -200);
    message.SetSize(900, 300);
    message.AddText("One year of DELVYN!\nA card back to celebrate has been added to your collection.").SetWrapWidth(900);
    Node& burst = anniversaryPopup->AddChild("burst");
    burst.SetSize(600, 600);
    burst.AddImage("burst_celebration");
    burst.AddAnimator().SetClipSet("burst");
    burst.SetActive(false);
    Node& close = anniversaryPopup->AddChild("closeButton");
    close.SetPosition(0, 300);
    close.SetSize(360, 140);
    close.AddImage("button_plate");
    close.AddButton([this] { anniversaryPopup->SetActive(false); });
    Node& label = close.AddChild("label");
    label.SetSize(340, 120);
    label.AddText("CLOSE");
    anniversaryPopup->SetActive(false);
}

// ---- Arrivals ----

void TownController::ShowTown() {
    root->SetActive(true);
    root->SetAsFirstSibling();
}

void TownController::SetupMainOverlay() {
    if (MainOverlayController* overlay = Find<MainOverlayController>()) overlay->Setup();
    TownHooks::Run(Hooks().setupMainOverlay);
}

void TownController::Setup() {
    audiosHelper.LoadPlayer();
    ShowTown();
    delvyn::Instance<KeyValueStore>().SetInt(DungeonZoneSelectController::REPLAY_ZONE, 0);
    SetupMainOverlay();
    PlayerController& players = PlayerController::Instance();
    if (players.HasCurrentPlayer() && players.GetCurrentPlayer()->PlayerName.value_or("").empty()) {
        SetPlayerNameAndID();
    }
    Greeting();
}

void TownController::BeforeEnterTown() { audiosHelper.LoadPlayer(); }

void TownController::EnterTown() {
    ShowTown();
    SetupMainOverlay();
    Greeting();
}

void TownController::LeaveTown() {
    if (NewTopBarController* bar = Find<NewTopBarController>()) bar->ResetTopBarPosition();
    if (MainOverlayController* overlay = Find<MainOverlayController>()) overlay->ResetBottomBar();
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) slideOut->TurnOff();
    TownHooks::Run(Hooks().leaveTownBars);
    HidePlaceholderPage();
    root->SetActive(false);
}

void TownController::ShowTownUI() { townUI->SetActive(true); }

void TownController::HideTownUI() { townUI->SetActive(false); }

void TownController::HideDungeonSelect() {
    if (DungeonZoneSelectController* select = Find<DungeonZoneSelectController>()) select->Close();
}

void TownController::SetPlayerNameAndID() {
    PlayGamesSignIn* playGames = Find<PlayGamesSignIn>();
    PlayerController& players = PlayerController::Instance();
    if (!playGames || !playGames->IsAuthenticated() || !players.HasCurrentPlayer()) return;
    const SignInIdentity user = playGames->LocalUser();
    PlayerAccounts* accounts = Find<PlayerAccounts>();
    Player& player = *players.GetCurrentPlayer();
    player.PlayerName = user.displayName;
    if (player.PlayGamesID.value_or("").empty()) {
        if (accounts) {
            accounts->UpdateAccountID(user.userId, true);
        } else {
            player.PlayGamesID = user.userId;
        }
    }
    players.UpdateLocalPlayer();
    players.UpdateServerPlayer();
}

// ---- The greeting ----

bool TownController::InAnniversaryWindow() const {
    const DateTime now = delvyn::Instance<Clock>().LocalNow();
    return now >= LocalMidnight(2022, 1, 28) && now < LocalMidnight(2022, 2, 14);
}

bool TownController::GiveAnniversaryGift() {
    TownHooks& hooks = Hooks();
    // Without the card-back collection the gift could not be given: it waits for a build that has it.
    if (!hooks.addCardBackToPlayer) return false;
    hooks.addCardBackToPlayer(ANNIVERSARY_CARD_BACK);
    if (hooks.showAnniversaryPopup) {
        hooks.showAnniversaryPopup();
    } else {
        anniversaryPopup->SetActive(true);
        anniversaryPopup->SetAsLastSibling();
        StartSequence(AnniversaryBurst());
    }
    delvyn::Instance<KeyValueStore>().SetInt(ONE_YEAR_ANNIVERSARY, 1);
    return true;
}

Sequence TownController::AnniversaryBurst() {
    co_await Wait(ANNIVERSARY_BURST_DELAY);
    Node* burst = anniversaryPopup->Find("burst");
    burst->SetActive(true);
    burst->GetAnimator()->SetTrigger("burst");
}

TownGreeting TownController::Greeting() {
    KeyValueStore& settings = delvyn::Instance<KeyValueStore>();
    TownHooks& hooks = Hooks();
    lastGreeting = TownGreeting::None;
    if (TownTutorialState::PlayerIsLevelOne()) {
        if (TownTutorialState::FirstVisitKey() < TownTutorialState::ENTERED_A_ZONE) {
            if (hooks.firstTimeInTown) {
                hooks.firstTimeInTown(*portalButton, *portalButton->Find("sparkles"), *portalButton->Find("lines"));
            }
            settings.SetInt(TownTutorialState::FIRST_TIME_IN_TOWN_TUTORIAL, 1);
            return lastGreeting = TownGreeting::FirstVisitTutorial;
        }
        if (settings.GetInt(TownTutorialState::FIRST_TIME_BACK_TUTORIAL, 0) == 0) {
            if (hooks.firstTimeBack) hooks.firstTimeBack(BackTownObjects(), BackBarObjects());
            lastGreeting = TownGreeting::FirstTimeBackTutorial;
        }
        settings.SetInt(TownTutorialState::FIRST_TIME_BACK_TUTORIAL, 1);
        return lastGreeting;
    }
    if (settings.GetInt(ONE_YEAR_ANNIVERSARY, 0) == 0 && InAnniversaryWindow() && GiveAnniversaryGift()) {
        return lastGreeting = TownGreeting::Anniversary;
    }
    if (hooks.openDailiesMenu && TownHooks::Ask(hooks.shouldShowDailyLoginPopup)) {
        hooks.openDailiesMenu();
        return lastGreeting = TownGreeting::DailyLogin;
    }
    if (hooks.giftForPlayer && hooks.openGiftPopup) {
        if (std::optional<Gift> gift = hooks.giftForPlayer()) {
            hooks.openGiftPopup(*gift);
            return lastGreeting = TownGreeting::Gift;
        }
    }
    cardBackShop->CheckNewCards();
    // Asking marks the offer as made, so only ask when it can be shown.
    if (hooks.showSyncPopup) {
        PlayerAccounts* accounts = Find<PlayerAccounts>();
        const bool offer = hooks.shouldShowSyncPopup ? hooks.shouldShowSyncPopup()
                                                     : accounts && accounts->ShouldShowSyncPopup();
        if (offer) {
            hooks.showSyncPopup();
            return lastGreeting = TownGreeting::SyncPrompt;
        }
    }
    return lastGreeting;
}

std::vector<Node*> TownController::BackTownObjects() const {
    std::vector<Node*> objects;
    for (const char* name : {"potionShopButton", "trinketShopButton", "blacksmithButton", "trainingGroundsButton",
                             "coinBoostButton", "innButton", "cardBackShopButton"}) {
        if (Node* building = root->Find(name)) objects.push_back(building);
    }
    return objects;
}

std::vector<Node*> TownController::BackBarObjects() const {
    if (NewTopBarController* bar = Find<NewTopBarController>()) return {&bar->GetNode()};
    return {};
}

// ---- The buildings ----

void TownController::ShowDungeonSelect() {
    if (TownTutorialState::InFirstVisit()) Hooks().MoveToNextStep();
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) {
        slideOut->SpawnDungeonZone();
        return;
    }
    if (DungeonZoneSelectController* select = Find<DungeonZoneSelectController>()) {
        select->ShowDungeonSelectMenu([select] { select->Root().SetActive(false); });
    }
}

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

void TownController::ShowCardBackMenu() {
    if (SlideOutScreenController* slideOut = Find<SlideOutScreenController>()) slideOut->SpawnCardBackMenu();
    else ShowPlaceholderPage("CARD BACKS");
    cardBackShop->CheckNewCards();
}

void TownController::ShowQuestBoard() {
    if (TownHooks& hooks = Hooks(); hooks.openQuestMenu) hooks.openQuestMenu();
    else ShowPlaceholderPage("QUEST BOARD");
}

void TownController::ShowDailyCalendar() {
    if (TownHooks& hooks = Hooks(); hooks.openDailiesMenu) hooks.openDailiesMenu();
    else ShowPlaceholderPage("DAILY REWARDS");
}

void TownController::ShowPlaceholderPage(const std::string& title) {
    placeholderPopup->SetTitle(title);
    placeholderPopup->Root().SetActive(true);
    placeholderPopup->Root().SetAsLastSibling();
}

void TownController::HidePlaceholderPage() { placeholderPopup->Root().SetActive(false); }

bool TownController::PlaceholderShown() const { return placeholderPopup->Root().ActiveInHierarchy(); }

}  // namespace delvyn
