// A quest played through the automation console: a new account holds three drawn quests, a run
// in the first zone moves them, and the board in town claims the finished one and pays it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "platform/AutomationConsole.h"
#include "profile/PlayerController.h"
#include "support/WalkThroughsSeen.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

constexpr const char* BOARD = "questRewardsMenu/sheet/questMenu";
constexpr int DEFEATED = 5;
constexpr int LOOT_SCREEN = 7;
constexpr int CHOOSING = 4;
constexpr int DECK_COMPLETE = 6;
// "Flip 10 cards" in the shipped content: one press of Continue from 9/10 finishes it.
constexpr int FLIP_QUEST = 3;

class QuestEndToEndTest : public testing::Test {
protected:
    QuestEndToEndTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(3)), AppOptions{}),
          console(app.GetWorld().Get<AutomationConsole>()) {}

    static bool Ok(const json& answer) { return answer.value("ok", false); }
    json Send(const json& command) {
        json answer = json::parse(console.HandleLine(command.dump()));
        EXPECT_TRUE(Ok(answer)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    json TryTap(const std::string& path) {
        return json::parse(console.HandleLine(json{{"cmd", "tap"}, {"path", path}}.dump()));
    }
    json Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}); }
    json Advance(double seconds) { return Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Send({{"cmd", "advance"}, {"until", path}, {"limit", limit}});
    }
    json State() { return Send({{"cmd", "state"}}); }
    json Slot(int index) { return State()["quests"]["slots"][static_cast<std::size_t>(index - 1)]; }

    // Presses Continue once the run lets the player choose, then leaves and sells the haul
    // until the town is back.
    void FlipOnceAndGoBackToTown() {
        bool pressed = false;
        for (int step = 0; step < 400; ++step) {
            const json state = State();
            if (state["town"]["shown"].get<bool>()) break;
            const json& run = state["run"];
            const int runState = run["state"];
            if (state["run"]["lootScreen"]["shown"].get<bool>() && !state["run"]["lootScreen"]["exiting"].get<bool>()) {
                TryTap(state["run"]["lootScreen"]["path"].get<std::string>() + "/sellButton");
            } else if ((runState == CHOOSING || runState == DECK_COMPLETE) && run["controlsEnabled"].get<bool>()) {
                if (runState == DECK_COMPLETE) TryTap("dungeon/dungeonComplete/buttonStrip/leaveButton");
                else if (!pressed) pressed = Ok(TryTap("dungeon/choiceButtons/continueButton"));
                else TryTap("dungeon/choiceButtons/leaveButton");
            } else if (runState == DEFEATED || runState == LOOT_SCREEN) {
                // The ending panels lead on by themselves.
            }
            Advance(0.5);
        }
        ASSERT_TRUE(pressed) << "the run never let the player press Continue";
        ASSERT_TRUE(Ok(AdvanceUntil("town/portalButton", 20.0)));
        Advance(3.0);
    }

    GameApp app;
    AutomationConsole& console;
};

TEST_F(QuestEndToEndTest, ARunMovesAHeldQuestAndTheBoardClaimsItAndPays) {
    ASSERT_TRUE(Ok(AdvanceUntil("confirmDialog")));
    ASSERT_TRUE(Ok(Tap("confirmDialog/confirmButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("town")));
    Advance(3.0);

    // A new player holds three different quests, none finished.
    json quests = State()["quests"];
    std::set<int> held;
    for (const json& slot : quests["slots"]) {
        held.insert(slot["id"].get<int>());
        EXPECT_EQ(slot["progress"], 0);
        EXPECT_FALSE(slot["claimable"].get<bool>());
    }
    EXPECT_EQ(held.size(), 3u);
    EXPECT_EQ(held.count(0), 0u);
    // Drawing the slots checked the marks first (the day's first look raised them); the set-up's
    // own check right after is the day's second and puts them down: nothing to claim yet.
    EXPECT_FALSE(quests["markersShown"].get<bool>());
    EXPECT_FALSE(quests["boardOpen"].get<bool>());

    // The player is one flip short of the flipping quest in slot 1.
    PlayerController& players = app.GetWorld().Get<PlayerController>();
    PlayerQuest& slots = *players.GetCurrentPlayer()->PlayerQuest;
    if (slots.Quest2ID == FLIP_QUEST) slots.Quest2ID = slots.Quest1ID;
    if (slots.Quest3ID == FLIP_QUEST) slots.Quest3ID = slots.Quest1ID;
    slots.Quest1ID = FLIP_QUEST;
    slots.Quest1Progression = 9;
    players.UpdateLocalPlayer();

    ASSERT_TRUE(Ok(Send({{"cmd", "startZone"}, {"zoneID", 1}})));
    ASSERT_TRUE(Ok(AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0)));
    FlipOnceAndGoBackToTown();
    if (HasFatalFailure()) return;

    json slot = Slot(1);
    EXPECT_EQ(slot["id"], FLIP_QUEST);
    EXPECT_GE(slot["progress"].get<int>(), 10);
    EXPECT_TRUE(slot["claimable"].get<bool>());
    EXPECT_TRUE(State()["quests"]["markersShown"].get<bool>()) << "a quest waits to be claimed";

    // The town's quest board, the row's claim button, the coins.
    const int coins = Send({{"cmd", "player"}})["player"]["Coins"].get<int>();
    ASSERT_TRUE(Ok(Tap("town/townUI/questBoardButton")));
    ASSERT_TRUE(Ok(AdvanceUntil(std::string(BOARD) + "/rows/questEntry1/claimButton", 5.0)));
    Advance(1.0);
    quests = State()["quests"];
    EXPECT_TRUE(quests["boardOpen"].get<bool>());
    EXPECT_TRUE(quests["slots"][0]["row"]["claimShown"].get<bool>());
    EXPECT_EQ(quests["slots"][0]["row"]["progressText"],
              std::to_string(quests["slots"][0]["progress"].get<int>()) + "/10");
    const int reward = quests["slots"][0]["amount"];
    ASSERT_EQ(quests["slots"][0]["rewardType"], "Coins");

    ASSERT_TRUE(Ok(Tap(std::string(BOARD) + "/rows/questEntry1/claimButton")));
    EXPECT_FALSE(Ok(TryTap(std::string(BOARD) + "/rows/questEntry1/claimButton"))) << "a second tap finds no button";
    EXPECT_TRUE(State()["quests"]["busy"].get<bool>());
    Advance(3.0);
    quests = State()["quests"];
    EXPECT_FALSE(quests["busy"].get<bool>());
    EXPECT_NE(quests["slots"][0]["id"], FLIP_QUEST);
    EXPECT_EQ(quests["slots"][0]["progress"], 0);
    EXPECT_FALSE(quests["markersShown"].get<bool>()) << "claimed, and looked at today";
    const json player = Send({{"cmd", "player"}})["player"];
    EXPECT_EQ(player["Coins"].get<int>(), coins + reward);
    EXPECT_EQ(player["PlayerQuest"]["CompletedQuestsList"], "[3]");

    ASSERT_TRUE(Ok(Tap("questRewardsMenu/sheet/closeButton")));
    Advance(1.0);
    EXPECT_FALSE(State()["quests"]["boardOpen"].get<bool>());
}

}  // namespace
}  // namespace delvyn::test
