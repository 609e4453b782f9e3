// Two whole campaign runs played through the automation console, as a player from outside would:
// the landing screen and a new account on the embedded backend, the town, the wishing portal, the
// first dungeon's first zone, the run to the end of its deck (or a prudent flight), the loot
// screen, the portal back into the town, and the same way through the portal once more. Between
// the screens nothing may be left behind: no tap blocker, no black overlay, no panel down, the
// bars and the music of the screen on show. The guide's walk-throughs are seen already on this
// device; the walk with them is played in TutorialEndToEndTest.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "platform/AutomationConsole.h"
#include "profile/PlayerController.h"
#include "run/EncounterCardController.h"
#include "run/GameflowController.h"
#include "run/PotionMenuController.h"
#include "shell/MainBottomBarController.h"
#include "shell/NewTopBarController.h"
#include "shell/SlideOutScreenController.h"
#include "support/WalkThroughsSeen.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

constexpr const char* SELECT = "shell/slideOut/content/dungeonSelect";
constexpr int CHOOSING = 4;
constexpr int DECK_COMPLETE = 6;
constexpr int DEFEATED = 5;
constexpr int LOOT_SCREEN = 7;

class TownEndToEndTest : public testing::Test {
protected:
    TownEndToEndTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(3)), AppOptions{}),
          console(app.GetWorld().Get<AutomationConsole>()) {}

    static bool Ok(const json& answer) { return answer.value("ok", false); }
    json Send(const json& command) {
        json answer = json::parse(console.HandleLine(command.dump()));
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    json Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}); }
    json AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Send({{"cmd", "advance"}, {"until", path}, {"limit", limit}});
    }
    json Advance(double seconds) { return Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json State() { return Send({{"cmd", "state"}}); }
    std::string Select(const std::string& rest) const { return std::string(SELECT) + "/" + rest; }

    // Plays the zone: continue while the player is healthy, leave when the deck is complete or
    // the next fight looks risky. Returns the run's state once it has ended (defeated or on the
    // loot screen), or -1 when it never did.
    int PlayZone() {
        for (int step = 0; step < 400; ++step) {
            const json state = State();
            if (state["town"]["shown"].get<bool>()) return state["run"]["state"];
            const json& run = state["run"];
            const int runState = run["state"];
            if (runState == DEFEATED || runState == LOOT_SCREEN) return runState;
            if ((runState == CHOOSING || runState == DECK_COMPLETE) && run["controlsEnabled"].get<bool>()) {
                const json& player = run["player"];
                const bool healthy = player["currentHealth"].get<int>() * 2 > player["maxHealth"].get<int>();
                if (runState == DECK_COMPLETE) Tap("dungeon/dungeonComplete/buttonStrip/leaveButton");
                else if (healthy) Tap("dungeon/choiceButtons/continueButton");
                else Tap("dungeon/choiceButtons/leaveButton");
            }
            Advance(0.5);
        }
        ADD_FAILURE() << "the run did not end";
        return -1;
    }

    // Sells the haul on the loot screen (when the run ends on it) and waits for the town.
    void SellTheHaulAndReturn(int ended) {
        json state;
        bool sawLootScreen = false;
        int sold = 0;
        for (int step = 0; step < 100 && !State()["town"]["shown"].get<bool>(); ++step) {
            state = State();
            if (state["run"]["lootScreen"]["shown"].get<bool>() && !state["run"]["lootScreen"]["exiting"].get<bool>()) {
                sawLootScreen = true;
                // The button is briefly covered while a card flips: a refused tap is tried again.
                const std::string sell = state["run"]["lootScreen"]["path"].get<std::string>() + "/sellButton";
                const json tap = json::parse(console.HandleLine(json{{"cmd", "tap"}, {"path", sell}}.dump()));
                if (Ok(tap)) ++sold;
            }
            Advance(0.5);
        }
        if (ended != DEFEATED) {
            EXPECT_TRUE(sawLootScreen || state["run"]["haul"]["earnedLoot"].empty());
            EXPECT_EQ(sold, static_cast<int>(state["run"]["haul"]["earnedLoot"].size()));
        }
        ASSERT_TRUE(Ok(AdvanceUntil("town/portalButton", 20.0)));
        Advance(3.0);  // the greeting, the bars' slides and the music's fade
    }

    // The town on show with nothing of the run or the panel left over it.
    void ExpectTheTownAtRest() {
        const json state = State();
        EXPECT_TRUE(state["town"]["shown"].get<bool>());
        EXPECT_FALSE(state["town"]["transitionRunning"].get<bool>());
        EXPECT_FALSE(state["run"]["lootScreen"]["shown"].get<bool>()) << "the loot screen went with the panel";
        const json& shell = state["shell"];
        EXPECT_EQ(shell["page"], "None");
        EXPECT_FALSE(shell["panelDown"].get<bool>());
        EXPECT_FLOAT_EQ(shell["panelY"].get<float>(), SlideOutScreenController::UP_Y);
        EXPECT_FALSE(shell["tapBlocker"].get<bool>());
        EXPECT_FALSE(shell["overlay"]["catchesTaps"].get<bool>());
        EXPECT_LT(shell["overlay"]["opacity"].get<float>(), 0.01f) << "the town is not left under a black overlay";
        EXPECT_EQ(shell["topBar"]["layout"], "Town");
        EXPECT_FLOAT_EQ(shell["topBar"]["y"].get<float>(), NewTopBarController::DOWN_Y);
        EXPECT_TRUE(shell["bottomBar"]["active"].get<bool>());
        EXPECT_FLOAT_EQ(shell["bottomBar"]["y"].get<float>(), MainBottomBarController::UP_Y);
        EXPECT_EQ(shell["music"].get<std::string>().rfind("town_music", 0), 0u) << shell["music"];
    }

    // From the town through the wishing portal into zone 1 of the first dungeon.
    void EnterTheFirstZone() {
        ASSERT_TRUE(Ok(Tap("town/portalButton")));
        ASSERT_TRUE(Ok(AdvanceUntil(Select("plates/dungeonPlate1"))));
        Advance(1.0);
        json town = State()["town"];
        ASSERT_FALSE(town["dungeonSelect"]["plates"].empty());
        EXPECT_EQ(town["dungeonSelect"]["plates"][0]["state"], "Open");
        EXPECT_EQ(town["dungeonSelect"]["plates"][1]["state"], "Locked");

        ASSERT_TRUE(Ok(Tap(Select("plates/dungeonPlate1"))));
        ASSERT_TRUE(Ok(AdvanceUntil(Select("zoneMaps/zoneMap1"))));
        Advance(1.0);
        ASSERT_TRUE(Ok(Tap(Select("zoneMaps/zoneMap1/frame/background/zoneButton1"))));
        Advance(1.0);
        town = State()["town"];
        EXPECT_EQ(town["dungeonSelect"]["selectedZone"], 1);
        const json cards = town["dungeonSelect"]["cards"];
        EXPECT_GT(cards[0].get<int>() + cards[1].get<int>() + cards[2].get<int>(), 0) << "the portal previews the deck";

        ASSERT_TRUE(Ok(Tap(Select("portal/portalButton"))));
        ASSERT_TRUE(Ok(AdvanceUntil("dungeon", 10.0)));
        ASSERT_TRUE(Ok(AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0)));
        Advance(2.0);  // the music's fade
        const json state = State();
        EXPECT_FALSE(state["town"]["shown"].get<bool>());
        EXPECT_EQ(state["town"]["replayZone"], 1);
        EXPECT_EQ(state["run"]["zoneID"], 1);
        const json& shell = state["shell"];
        EXPECT_EQ(shell["page"], "None") << "the selection panel went away with the town";
        EXPECT_FALSE(shell["panelDown"].get<bool>());
        EXPECT_FLOAT_EQ(shell["panelY"].get<float>(), SlideOutScreenController::UP_Y);
        EXPECT_FALSE(shell["tapBlocker"].get<bool>());
        EXPECT_FALSE(shell["overlay"]["catchesTaps"].get<bool>());
        EXPECT_EQ(shell["topBar"]["layout"], "Dungeon");
        const json coins = Send({{"cmd", "tree"}, {"path", "shell/topBar/dungeonNumbers/dungeonCoinsText"}, {"depth", 0}});
        EXPECT_EQ(coins["node"]["text"], std::to_string(Send({{"cmd", "player"}})["player"]["Coins"].get<int>()))
            << "the run's top bar shows the player's coins";
        EXPECT_FALSE(shell["bottomBar"]["active"].get<bool>()) << "the run has no bottom bar";
        EXPECT_EQ(shell["music"].get<std::string>().rfind("cellar_", 0), 0u) << "the first dungeon's songs";
    }

    GameApp app;
    AutomationConsole& console;
};

TEST_F(TownEndToEndTest, FromTheLandingScreenThroughThePortalIntoTheFirstZoneBackToTownAndInAgain) {
    // A new device: the game asks whether this is a new player, and registers one.
    ASSERT_TRUE(Ok(AdvanceUntil("confirmDialog")));
    ASSERT_TRUE(Ok(Tap("confirmDialog/confirmButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("town")));
    Advance(3.0);
    json town = State()["town"];
    EXPECT_TRUE(town["shown"].get<bool>());
    EXPECT_EQ(town["greeting"], "None") << "the guide has shown this device around already";
    EXPECT_EQ(town["replayZone"], 0);
    ExpectTheTownAtRest();

    EnterTheFirstZone();
    if (HasFatalFailure()) return;
    int ended = PlayZone();
    ASSERT_NE(ended, -1);
    SellTheHaulAndReturn(ended);
    if (HasFatalFailure()) return;

    // Back in the town through the portal; the portal now offers the zone again.
    json state = State();
    EXPECT_FALSE(state["run"]["inDungeon"].get<bool>());
    EXPECT_EQ(state["run"]["townReturns"], 1);
    const Player* player = app.GetWorld().Get<PlayerController>().GetCurrentPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->FindPlayerZone(1)->Attempts, 1);
    ExpectTheTownAtRest();

    // A second run the same way: the panel, the plates, the map and the portal work again.
    EnterTheFirstZone();
    if (HasFatalFailure()) return;
    ended = PlayZone();
    ASSERT_NE(ended, -1);
    SellTheHaulAndReturn(ended);
    if (HasFatalFailure()) return;
    state = State();
    EXPECT_EQ(state["run"]["townReturns"], 2);
    EXPECT_EQ(app.GetWorld().Get<PlayerController>().GetCurrentPlayer()->FindPlayerZone(1)->Attempts, 2);
    ExpectTheTownAtRest();

    Tap("town/portalButton");
    AdvanceUntil(Select("replayButton"), 5.0);
}

TEST_F(TownEndToEndTest, TheTravellingPotionShopStopsTheTopCardsAnimatedBackBeforeItOpens) {
    ASSERT_TRUE(Ok(AdvanceUntil("confirmDialog")));
    ASSERT_TRUE(Ok(Tap("confirmDialog/confirmButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("town")));
    Advance(3.0);
    // A back with particles worn: every card back shines on its own layer.
    PlayerController& players = app.GetWorld().Get<PlayerController>();
    players.AddCardBackToPlayer(30);
    players.ChangeCardBack(30);
    ASSERT_TRUE(Ok(Send({{"cmd", "startZone"}, {"zoneID", 1}})));
    ASSERT_TRUE(Ok(AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0)));
    // The deck is dealt: the choice is open.
    for (int step = 0; step < 40 && !State()["run"]["controlsEnabled"].get<bool>(); ++step) Advance(0.25);
    EncounterCardController* top = app.GetWorld().Get<GameflowController>().GetCurrentCard();
    ASSERT_NE(top, nullptr);
    // As an animated card back shows on the top card: its animation on, drawn on its own layer.
    top->OnCardBackShow();
    top->TurnOnSorting();
    Node& back = *top->GetNode().Find("cardBack");
    ASSERT_TRUE(back.OverridesSorting());

    // The potion control, then the menu's way to the shop.
    ASSERT_TRUE(Ok(Tap("dungeon/choiceButtons/potionButton")));
    ASSERT_TRUE(Ok(Tap("potionMenu/panel/buyButton")));
    ASSERT_TRUE(back.OverridesSorting()) << "the shop opens a moment after the menu closes";
    Advance(PotionMenuController::BUY_MENU_WAIT + 0.05);
    EXPECT_EQ(State()["shell"]["page"], "Potion");
    EXPECT_FALSE(back.OverridesSorting()) << "the back would draw over the panel";
    EXPECT_FALSE(back.Find("cardBackAnimation")->ActiveSelf());
    Advance(1.0);
    EXPECT_FALSE(back.OverridesSorting()) << "the back stays off while the shop is open";
    const json shell = State()["shell"];
    EXPECT_EQ(shell["page"], "Potion");
    EXPECT_EQ(shell["topBar"]["layout"], "Town");

    // Closed, the run is back as it was: its bar, no bottom bar, nothing over the cards.
    ASSERT_TRUE(Ok(Tap("shell/slideOut/content/potionShop/backButton")));
    Advance(1.5);
    const json closed = State()["shell"];
    EXPECT_EQ(closed["page"], "None");
    EXPECT_EQ(closed["topBar"]["layout"], "Dungeon");
    EXPECT_FALSE(closed["bottomBar"]["active"].get<bool>());
    EXPECT_FALSE(closed["tapBlocker"].get<bool>());
    EXPECT_FALSE(closed["overlay"]["catchesTaps"].get<bool>());
    EXPECT_LT(closed["overlay"]["opacity"].get<float>(), 0.01f);
    EXPECT_TRUE(back.OverridesSorting()) << "the top card's back shines again";
    EXPECT_TRUE(Ok(Tap("dungeon/choiceButtons/continueButton")));
}

}  // namespace
}  // namespace delvyn::test
