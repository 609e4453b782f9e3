// One campaign run played end to end through the automation console with the shipped content:
// start a zone, flip on while healthy, leave, sell what was found, return.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/AssetStorage.h"
#include "platform/AutomationConsole.h"
#include "platform/headless/SeededRandom.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

// The path is built from the source directory set at compile time, so the working directory of the
// test run does not matter. The stream is copied whole before parsing; a file that fails to open
// gives the parser empty text.
Json ShippedContent() {
    std::ifstream in(std::string(DELVYN_SOURCE_DIR) + "/assets/content/content.json");
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Each test gets its own fixture, and with it a fresh sandbox, profile and random sequence, so the
// tests cannot affect one another.
class RunConsoleTest : public testing::Test {
protected:
    RunConsoleTest() {
        AssetStorage& catalogue = sandbox.Catalogue();
        EXPECT_TRUE(catalogue.LoadDocument(ShippedContent()));
        Player record = RunTestPlayer();
        // The zone records are rebuilt from the loaded catalogue so that the profile matches the
        // shipped zones one for one. Only zone 1 starts unlocked; its record is given 1001 as its
        // first value, which keeps that number apart from the zone ID.
        record.PlayerZones.clear();
        for (const auto& zone : catalogue.GetZones()) {
            record.PlayerZones.push_back(PlayerZone{1000 + zone->ZoneID, zone->ZoneID,
                                                    zone->ZoneID == 1 ? ZoneStatus::Unlocked : ZoneStatus::Locked});
        }
        sandbox.Players().SetupPlayer(record, true);
    }

    // Both directions go through text, so a command takes the same path as a typed line. A reply
    // that is not valid JSON throws and fails the test.
    json Send(const json& command) { return json::parse(console.HandleLine(command.dump())); }
    // The result is a snapshot. It does not follow the game, so it must be read again after a
    // command that changes the run.
    json Run() { return Send({{"cmd", "state"}})["run"]; }
    // Advances in small steps until the run offers a choice, or has ended in the town.
    json UntilChoiceOrTown(int townReturns) {
        // 400 steps of 0.25 s allow 100 s of game time. A run that gets stuck falls out of the
        // loop and its last state is returned, which leaves the failure to the caller's own
        // assertion.
        for (int step = 0; step < 400; ++step) {
            json run = Run();
            if (run["controlsEnabled"] == true || run["townReturns"].get<int>() > townReturns) return run;
            // A loot screen on its way out is no choice, so time runs on until the next stop.
            if (run["lootScreen"]["shown"] == true && run["lootScreen"]["exiting"] == false) return run;
            EXPECT_TRUE(Send({{"cmd", "advance"}, {"seconds", 0.25}})["ok"]);
        }
        return Run();
    }
    // Taps a button once nothing covers it any more (a sliding panel blocks taps meanwhile).
    json TapWhenFree(const std::string& path) {
        json answer;
        // Up to 40 tries 0.25 s apart wait 10 s at most. The last refusal is handed back so that
        // the caller can print it.
        for (int step = 0; step < 40; ++step) {
            answer = Send({{"cmd", "tap"}, {"path", path}});
            if (answer["ok"] == true) return answer;
            Send({{"cmd", "advance"}, {"seconds", 0.25}});
        }
        return answer;
    }

    // The fixed seed makes the rolls repeatable. The zone test counts on it to find gear, so
    // another seed may need its expectations checked again.
    RunSandbox sandbox{std::make_unique<SeededRandom>(7)};
    // This must stay below the sandbox, because members are initialised in the order they are
    // declared and the reference is taken from it.
    AutomationConsole& console = sandbox.Console();
};

TEST_F(RunConsoleTest, AZoneIsPlayedLeftAndSoldThroughTheConsole) {
    EXPECT_FALSE(Send({{"cmd", "startZone"}, {"zoneID", 2}})["ok"]);  // still locked
    ASSERT_EQ(Send({{"cmd", "startZone"}, {"zoneID", 1}})["ok"], true);
    EXPECT_FALSE(Send({{"cmd", "startZone"}, {"zoneID", 1}})["ok"]);  // one run at a time

    json run = UntilChoiceOrTown(0);
    ASSERT_EQ(run["state"], RunState::Choosing) << run.dump();
    EXPECT_EQ(run["currentMultiplier"], 1.0);
    EXPECT_EQ(run["currentRetry"], 0);
    // No card has been played yet, so this is the full deck of the shipped first zone and changes
    // with that content.
    EXPECT_EQ(run["remainingCards"], 4);
    EXPECT_GT(run["player"]["currentHealth"].get<int>(), 0);

    int flips = 0;
    // At 9 health the run goes on, at 8 it leaves, which keeps a margin against dying. A cleared
    // deck ends the loop as well, since its state is no longer Choosing.
    while (run["state"] == RunState::Choosing && run["player"]["currentHealth"].get<int>() > 8 && flips < 10) {
        ASSERT_EQ(TapWhenFree("dungeon/choiceButtons/continueButton")["ok"], true) << run.dump();
        ++flips;
        run = UntilChoiceOrTown(0);
    }
    ASSERT_TRUE(run["state"] == RunState::Choosing || run["state"] == RunState::DeckComplete) << run.dump();
    const bool completed = run["state"] == RunState::DeckComplete;
    // The haul and the purse are read before the leave tap, because leaving is what moves the one
    // into the other.
    const int haulCoins = run["haul"]["earnedCoins"];
    const size_t haulGear = run["haul"]["earnedLoot"].size();
    const int coinsBefore = sandbox.Players().GetCurrentPlayer()->Coins;

    // A cleared deck is left from its panel: the row's FLEE steps aside under it.
    const json left = TapWhenFree(completed ? "dungeon/dungeonComplete/buttonStrip/leaveButton"
                                            : "dungeon/choiceButtons/leaveButton");
    ASSERT_EQ(left["ok"], true) << left.dump() << run.dump();
    run = UntilChoiceOrTown(0);
    // The first item found is worn (confirming when the game asks), the rest are sold.
    int sold = 0;
    size_t itemsSettled = 0;
    int equippedID = 0;
    while (run["lootScreen"]["shown"] == true && run["lootScreen"]["exiting"] == false) {
        const std::string area = run["lootScreen"]["path"];
        const json item = run["lootScreen"]["items"][run["lootScreen"]["lootIndex"].get<size_t>()];
        // Zero stands for nothing worn yet, so only the first item takes this branch.
        if (equippedID == 0) {
            ASSERT_EQ(TapWhenFree(area + "/equipButton")["ok"], true) << run.dump();
            if (Run()["confirmDialog"]["open"] == true) {
                ASSERT_EQ(TapWhenFree("confirmDialog/confirmButton")["ok"], true) << Run().dump();
            }
            equippedID = item["lootID"];
        } else {
            ASSERT_EQ(TapWhenFree(area + "/sellButton")["ok"], true) << run.dump();
            sold += item["value"].get<int>();
        }
        ++itemsSettled;
        // A tap passes no time by itself, so without this wait the next snapshot could still show
        // the item just settled.
        Send({{"cmd", "advance"}, {"seconds", 0.5}});
        run = UntilChoiceOrTown(0);
    }
    // If the loop ended on a closing loot screen, this runs on to the town. If the town is already
    // reached, it returns at once.
    run = UntilChoiceOrTown(0);
    EXPECT_EQ(run["townReturns"], 1) << run.dump();
    EXPECT_EQ(itemsSettled, haulGear);
    ASSERT_GT(haulGear, 0u) << "the seed should find gear in the first zone";
    const Player& worn = *sandbox.Players().GetCurrentPlayer();
    EXPECT_TRUE(worn.WeaponID == equippedID || worn.ArmorID == equippedID) << equippedID;
    EXPECT_FALSE(run["inDungeon"]);
    EXPECT_EQ(run["currentMultiplier"], 1.0);

    PlayerController& players = sandbox.Players();
    const Player& after = *players.GetCurrentPlayer();
    EXPECT_GE(after.Coins, coinsBefore + haulCoins + sold);  // level-up rewards may add more
    EXPECT_EQ(players.GetPlayerZoneByZoneID(1)->Attempts, 1);
    // Only leaving after a cleared deck completes the zone; leaving earlier keeps it unlocked,
    // though the attempt counts either way.
    EXPECT_EQ(players.GetPlayerZoneByZoneID(1)->PlayerZoneStatus, completed ? ZoneStatus::Complete : ZoneStatus::Unlocked);
    EXPECT_EQ(players.GetPlayerZoneByZoneID(1)->TotalLootGained, static_cast<int>(haulGear));

    // The raised panel keeps its last menu; the loot screen is over all the same, and the next run starts.
    EXPECT_FALSE(Run()["lootScreen"]["shown"]) << Run().dump();
    EXPECT_EQ(Send({{"cmd", "startZone"}, {"zoneID", 1}})["ok"], true);
}

TEST_F(RunConsoleTest, ADeathThroughTheConsoleBanksNothingAndGoesHome) {
    PlayerController& players = sandbox.Players();
    // The fourth zone is far beyond the starting gear: flipping on without stopping dies there.
    players.GetPlayerZoneByZoneID(4)->PlayerZoneStatus = ZoneStatus::Unlocked;
    // This is a copy, not a reference, because the run works on the live profile and the
    // comparison needs the old values.
    const Player before = *players.GetCurrentPlayer();
    ASSERT_EQ(Send({{"cmd", "startZone"}, {"zoneID", 4}})["ok"], true);
    json run = UntilChoiceOrTown(0);
    int flips = 0;
    while (run["townReturns"] == 0 && flips < 20) {
        // A cleared deck would fail here, so the loop can end well only through a death and the
        // return to the town.
        ASSERT_EQ(run["state"], RunState::Choosing) << run.dump();
        ASSERT_EQ(TapWhenFree("dungeon/choiceButtons/continueButton")["ok"], true) << run.dump();
        ++flips;
        run = UntilChoiceOrTown(0);
    }
    EXPECT_EQ(run["townReturns"], 1) << run.dump();
    // The state outlasts the return home, so it still tells how the run ended.
    EXPECT_EQ(run["state"], RunState::Defeated);
    EXPECT_LE(run["player"]["currentHealth"].get<int>(), 0);
    EXPECT_FALSE(run["inDungeon"]);
    EXPECT_EQ(run["currentRetry"], 0);
    EXPECT_FALSE(run["lootScreen"]["shown"]);

    const Player& after = *players.GetCurrentPlayer();
    EXPECT_EQ(after.Coins, before.Coins);
    EXPECT_EQ(after.Experience, before.Experience);
    EXPECT_EQ(after.Level, before.Level);
    EXPECT_EQ(players.GetPlayerZoneByZoneID(4)->Attempts, 1);
    EXPECT_EQ(players.GetPlayerZoneByZoneID(4)->PlayerZoneStatus, ZoneStatus::Unlocked);
    EXPECT_EQ(players.GetPlayerZoneByZoneID(4)->TotalLootGained, 0);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::TIMES_DEFEATED), 1);
}

}  // namespace
}  // namespace delvyn::test
