#pragma once
// The town hub (one per World): opened after login (Setup) and after every run (EnterTown), hidden
// while a run is on screen (LeaveTown). It greets the player with at most one popup or tutorial
// per arrival and routes each building to its menu on the slide-out panel. It holds no game rules:
// every change to the player goes through the player service.
//
//   town
//     background
//     portalGlow                                the portal's breathing glow, behind it
//     portalButton/{label, sparkles, lines, swirl, core}   the wishing portal: dungeon selection
//     potionShopButton/label
//     trinketShopButton/label
//     blacksmithButton/label
//     trainingGroundsButton/label               EXP boost
//     coinBoostButton/label                     Vozur's cart
//     innButton/label
//     cardBackShopButton/{label, exclamationMark, balloonAnchor}
//     townUI
//       questBoardButton/label
//       dailyCalendarButton/label
//     placeholderPopup                          (see PlaceholderPage)
#include <memory>
#include <string>
#include <vector>

#include "audio/AudiosHelper.h"
#include "platform/Scene.h"
#include "town/TownAccounts.h"

namespace delvyn {

class CardBackShopTownController;
class PlaceholderPage;

// What a town arrival showed.
enum class TownGreeting { None, FirstVisitTutorial, FirstTimeBackTutorial, Anniversary, DailyLogin, Gift, SyncPrompt };

class PopupStack;
struct TownEvents;

class TownController : public Behaviour {
public:
    static constexpr const char* ONE_YEAR_ANNIVERSARY = "ONE_YEAR_ANNIVERSARY";
    static constexpr int ANNIVERSARY_CARD_BACK = 39;

    TownController(Node& parent, TownEvents& events, PopupStack& popups, TownAccounts accounts);
    ~TownController() override;

    static TownController& Instance();

    void Setup();
    void BeforeEnterTown();
    void EnterTown();
    void LeaveTown();
    void ShowTownUI();
    void HideTownUI();
    void HideDungeonSelect();
    void SetPlayerNameAndID();

    // The buildings.
    void ShowDungeonSelect();
    void ShowPotionBuyMenu();
    void ShowGearUpgradeMenu();
    void ShowExpBoostUpgradeMenu();
    void ShowCoinBoostUpgradeMenu();
    void ShowTrinketMenu();
    void ShowInnMenu();
    void ShowCardBackMenu();
    void ShowQuestBoard();
    void ShowDailyCalendar();

    // A popup standing in for something not in the game yet.
    void ShowPlaceholderPage(const std::string& title);
    void HidePlaceholderPage();
    bool PlaceholderShown() const;

    // The greeting of one arrival; at most one popup or tutorial opens.
    TownGreeting Greeting();
    TownGreeting LastGreeting() const { return lastGreeting; }
    bool IsShown() const { return root->ActiveSelf(); }
    CardBackShopTownController& CardBackShop() const { return *cardBackShop; }
    AudiosHelper& GetAudiosHelper() { return audiosHelper; }
    Node& Root() const { return *root; }
    Node& TownUI() const { return *townUI; }

private:
    void BuildBuildings();
    void BuildPortal();
    void ShowTown();
    void SetupMainOverlay();
    bool InAnniversaryWindow() const;
    bool GiveAnniversaryGift();
    std::vector<Node*> BackTownObjects() const;
    std::vector<Node*> BackBarObjects() const;

    TownEvents& events;
    PopupStack& popups;
    TownAccounts online;
    Node* root;
    Node* townUI = nullptr;
    Node* portalButton = nullptr;
    static constexpr float PORTAL_BREATH_SECONDS = 2.6f;
    AudiosHelper audiosHelper;
    std::unique_ptr<CardBackShopTownController> cardBackShop;
    std::unique_ptr<PlaceholderPage> placeholderPopup;
    TownGreeting lastGreeting = TownGreeting::None;
};

}  // namespace delvyn
