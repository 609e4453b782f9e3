// An endless attempt through the automation console on the game's own world, as a player from
// outside would play it: into the endless dungeon from the town, two combat phases, a checkpoint,
// a flight, and the tickets and the high score on the profile.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "content/AssetStorage.h"
#include "endless/EndlessContent.h"
#include "endless/EndlessGameflowController.h"
#include "platform/AutomationConsole.h"
#include "platform/Json.h"
#include "town/PortalTransitionController.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

// A chest, a campfire, a checkpoint of 4 tickets selling an axe, and a pile that is never finished.
Json ShortDungeon() {
    // The numbers add up to what the test expects at the last pile: 40 and 25 points make 65, 300
    // coins less the axe's 100 leave 200, and the checkpoint gives 4 tickets. The last campfires
    // carry no score, and the test rune must match an entry under runes.
    return Json::parse(R"({
      "gear": [{"key": "blade", "gearID": 1, "cost": 0, "overrideAttack": 12},
               {"key": "coat", "gearID": 2, "cost": 0, "overrideHealth": 100},
               {"key": "axe", "gearID": 3, "cost": 100, "overrideAttack": 20}],
      "startingWeapon": "blade", "startingArmor": "coat",
      "runes": [{"cost": 300, "rune": {"runeType": "Spikes", "level": 1, "displayName": "Thornwall",
                 "description": "{0} damage to the next {1} enemies", "duration": 2, "chargeTime": 3,
                 "damagePerEnemy": 8, "chargingImage": "rune_thornwall_charging", "readyImage": "rune_thornwall",
                 "activeGlow": "rune_glow_active", "outerglowColor": "#D9D2C5"}}],
      "testRune": {"runeType": "Spikes", "level": 1},
      "phases": [
        {"phaseType": "Combat", "decks": [{"cards": [{"cardType": "Chest", "overrideSprite": "chest_hollow_crate", "coins": 300, "scoreValue": 40}]}]},
        {"phaseType": "Combat", "decks": [{"cards": [{"cardType": "Rest", "overrideSprite": "rest_peat_fire", "healAmount": 10, "scoreValue": 25}]}]},
        {"phaseType": "Shop", "tickets": 4, "shopLoot": [{"gear": "axe"}]},
        {"phaseType": "Combat", "decks": [{"cards": [{"cardType": "Rest", "overrideSprite": "rest_peat_fire", "healAmount": 10},
                                                     {"cardType": "Rest", "overrideSprite": "rest_peat_fire", "healAmount": 10}]}]}
      ]
    })");
}

class EndlessConsoleTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so app has to stay above console,
    // which refers to an object inside the app's world.
    EndlessConsoleTest() : app(MakeMemoryPlatform(7), AppOptions{}), console(app.GetWorld().Get<AutomationConsole>()) {}

    // An answer without an "ok" field counts as a refusal.
    static bool Ok(const json& answer) { return answer.value("ok", false); }
    // Commands and answers both pass through text, as they would for a player outside the process.
    // An answer that is not JSON throws and fails the test.
    json Send(const json& command) { return json::parse(console.HandleLine(command.dump())); }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json Endless() { return Send({{"cmd", "state"}})["endless"]; }

    GameApp app;
    AutomationConsole& console;
};

TEST_F(EndlessConsoleTest, AnAttemptFromTheTownThroughACheckpointToAFlightRewardsTheProfile) {
    // A dialog has to be confirmed before the town appears, so the start of the game is played
    // through first. Each wait has a limit, which turns a missing screen into a failure instead of
    // an endless run.
    ASSERT_TRUE(Ok(Send({{"cmd", "advance"}, {"until", "confirmDialog"}, {"limit", 30.0}})));
    ASSERT_TRUE(Ok(Send({{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}})));
    ASSERT_TRUE(Ok(Send({{"cmd", "advance"}, {"until", "town"}, {"limit", 30.0}})));
    Advance(3.0);
    // Tickets are compared with this snapshot, so the test does not depend on how many the profile
    // starts with.
    const json before = Send({{"cmd", "player"}})["player"];

    std::vector<ContentProblem> problems;
    // The dungeon is read against the game's own catalogue and handed over before startEndless, so
    // the attempt plays these phases.
    auto content = EndlessContent::Read(ShortDungeon(), *app.GetWorld().Get<AssetStorage>().GetContent(), problems);
    ASSERT_TRUE(content) << (problems.empty() ? "" : problems.front().Text());
    app.GetWorld().Get<EndlessGameflowController>().SetContent(content);

    EXPECT_FALSE(Ok(Send({{"cmd", "dare"}}))) << "no table to dare on";
    ASSERT_TRUE(Ok(Send({{"cmd", "startEndless"}})));
    bool fled = false;
    bool bought = false;
    // Each step reads a fresh state, takes one action at most and lets half a second pass, which
    // allows 100 seconds of game time. Nothing is done while neither the shop nor the choice is
    // waiting.
    for (int step = 0; step < 200 && !fled; ++step) {
        const json state = Send({{"cmd", "state"}});
        const json& table = state["endless"];
        // The shop is open over several steps: the first buys the axe, and a later one goes back
        // to the table. Without the bought flag the same offer would be bought again and the way
        // back never taken.
        if (state["endlessShop"]["view"] != "closed") {
            if (!bought) {
                const json answer = Send({{"cmd", "buyOffer"}, {"index", 0}});
                ASSERT_TRUE(answer.value("bought", false)) << answer.dump();
                bought = true;
            } else {
                ASSERT_TRUE(Ok(Send({{"cmd", "endlessShop"}, {"back", true}})));
            }
        } else if (table["choiceTakesTap"].get<bool>()) {
            // Index 3 is the pile after the checkpoint, counted from zero. Earlier piles are dared
            // through, and here the attempt's gains are checked before fleeing, with both cards
            // still unplayed.
            if (table["phaseIndex"] == 3) {
                EXPECT_EQ(table["tickets"], 4);
                EXPECT_EQ(table["score"], 65);
                EXPECT_EQ(table["blueCoins"], 200) << "300 found, 100 paid for the axe";
                EXPECT_EQ(table["player"]["weapon"], "axe");
                EXPECT_EQ(table["pileSize"], 2);
                EXPECT_EQ(state["runebook"]["runes"][0]["kind"], "Spikes") << "the first attempt's rune";
                ASSERT_TRUE(Ok(Send({{"cmd", "flee"}})));
                fled = true;
            } else {
                ASSERT_TRUE(Ok(Send({{"cmd", "dare"}})));
            }
        }
        Advance(0.5);
    }
    ASSERT_TRUE(fled) << Send({{"cmd", "state"}})["endless"].dump() << Send({{"cmd", "state"}})["endlessShop"].dump();
    const PortalTransitionController& portal = app.GetWorld().Get<PortalTransitionController>();
    // Short steps of a tenth of a second catch the portal while it is still running. Waiting
    // straight for the town would skip past the moment at which its kind can be checked.
    for (int step = 0; step < 100 && !portal.IsRunning(); ++step) Advance(0.1);
    EXPECT_TRUE(portal.ShowsEndless()) << "the way back is the endless portal's";
    ASSERT_TRUE(Ok(Send({{"cmd", "advance"}, {"until", "town/innButton"}, {"limit", 30.0}})));
    EXPECT_FALSE(Endless()["inAttempt"].get<bool>());

    const json after = Send({{"cmd", "player"}})["player"];
    EXPECT_EQ(after["Tickets"].get<int>(), before["Tickets"].get<int>() + 4);
    // The high score and the two statistics are checked as plain totals, as this is the profile's
    // first attempt. That is also why the test rune was in the runebook.
    EXPECT_EQ(after["EndlessHighScore"], 65);
    EXPECT_EQ(after["StatsDict"]["Endless Attempts"], 1);
    EXPECT_EQ(after["StatsDict"]["Tickets Earned"], 4);

    // The return pushed the profile: the backend ranks the new high score.
    Advance(1.0);
    ASSERT_TRUE(Ok(Send({{"cmd", "leaderboard"}})));
    json board = Send({{"cmd", "state"}})["leaderboard"];
    // The leaderboard answers some time after the command, so its state is polled for up to 20
    // quarter seconds. Both loading and failed are settled before the rows are read.
    for (int i = 0; i < 20 && board["loading"].get<bool>(); ++i) {
        Advance(0.25);
        board = Send({{"cmd", "state"}})["leaderboard"];
    }
    ASSERT_FALSE(board["failed"].get<bool>()) << board["error"];
    ASSERT_EQ(board["rows"].size(), 1u) << board.dump();
    EXPECT_EQ(board["rows"][0]["playerID"], after["PlayerID"]);
    EXPECT_EQ(board["rows"][0]["score"], 65);
    EXPECT_EQ(board["currentPlayer"]["rank"], 1);
}

}  // namespace
}  // namespace delvyn::test
