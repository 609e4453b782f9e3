// A new player's first run read back in the inn, through the automation console as a player from
// outside would: a run in the first zone, back in town, the inn's statistics show the enemies it
// defeated, and the bestiary names one of them and opens its page.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "platform/AutomationConsole.h"
#include "support/WalkThroughsSeen.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

// Starts a whole game on an in-memory platform, plays it through JSON commands to the automation
// console, and compares what the inn shows with the player's record. Send passes a command on as a
// line of text and parses the answer, and the other helpers are built on it. Game time is moved
// with advance commands, so a tap on something that takes time to appear comes after a wait. The
// counter and the empty history are read before the run, which then has to account for the
// difference.
constexpr const char* INN = "shell/slideOut/content/innPage";
// Run states as the console reports them; PlayTheFirstZone chooses its next tap by them.
constexpr int DECK_COMPLETE = 6;
constexpr int DEFEATED = 5;
constexpr int LOOT_SCREEN = 7;
constexpr int CHOOSING = 4;

class InnEndToEndTest : public testing::Test {
protected:
    InnEndToEndTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(5)), AppOptions{}),
          console(app.GetWorld().Get<AutomationConsole>()) {}

    static bool Ok(const json& answer) { return answer.value("ok", false); }
    json Send(const json& command) { return json::parse(console.HandleLine(command.dump())); }
    json Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}); }
    json AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Send({{"cmd", "advance"}, {"until", path}, {"limit", limit}});
    }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json State() { return Send({{"cmd", "state"}}); }
    std::string Inn(const std::string& rest) const { return std::string(INN) + "/" + rest; }

    // The value the statistics page shows for a counter; empty when it has no such row.
    std::string ShownStat(const std::string& key) {
        // Kept in a named variable because the loop walks references into it. Looping over
        // State()["inn"] directly would, before C++23, read from a temporary already destroyed.
        const json state = State();
        for (const json& row : state["inn"]["stats"]["rows"]) {
            if (row["key"] == key) return row["value"];
        }
        return "";
    }
    // Into zone 1; plays on while healthy, sells the haul and walks back into the town.
    void PlayTheFirstZone() {
        ASSERT_TRUE(Ok(Send({{"cmd", "startZone"}, {"zoneID", 1}})));
        ASSERT_TRUE(Ok(AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0)));
        // At most 400 steps of half a second, 200 seconds of game time, so a run that gets stuck
        // cannot hold the test forever.
        for (int step = 0; step < 400; ++step) {
            const json run = State()["run"];
            const int runState = run["state"];
            if (runState == DEFEATED || runState == LOOT_SCREEN) break;
            // Taps only while the controls are enabled; otherwise the step just lets time pass.
            if ((runState == CHOOSING || runState == DECK_COMPLETE) && run["controlsEnabled"].get<bool>()) {
                const json& player = run["player"];
                // Healthy means more than half: 21 of 40 gives 42 > 40 and plays on, 20 of 40
                // gives 40 > 40 and leaves. A finished deck is left whatever the health.
                const bool healthy = player["currentHealth"].get<int>() * 2 > player["maxHealth"].get<int>();
                if (runState == DECK_COMPLETE) Tap("dungeon/dungeonComplete/buttonStrip/leaveButton");
                else if (healthy) Tap("dungeon/choiceButtons/continueButton");
                else Tap("dungeon/choiceButtons/leaveButton");
            }
            Advance(0.5);
        }
        // Waits up to 50 seconds for the town, selling whenever the loot screen is up and not
        // already on its way out.
        for (int step = 0; step < 100 && !State()["town"]["shown"].get<bool>(); ++step) {
            const json loot = State()["run"]["lootScreen"];
            if (loot["shown"].get<bool>() && !loot["exiting"].get<bool>())
                Tap(loot["path"].get<std::string>() + "/sellButton");
            Advance(0.5);
        }
        ASSERT_TRUE(Ok(AdvanceUntil("town/innButton", 20.0)));
        Advance(3.0);
    }
    void OpenInn() {
        ASSERT_TRUE(Ok(Tap("town/innButton")));
        ASSERT_TRUE(Ok(AdvanceUntil(Inn("book/statsButton"))));
        Advance(1.0);
    }

    GameApp app;
    AutomationConsole& console;
};

TEST_F(InnEndToEndTest, TheFirstRunsDefeatsShowInTheStatisticsAndTheBestiary) {
    ASSERT_TRUE(Ok(AdvanceUntil("confirmDialog")));
    ASSERT_TRUE(Ok(Tap("confirmDialog/confirmButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("town")));
    Advance(3.0);

    OpenInn();
    ASSERT_TRUE(Ok(Tap(Inn("book/statsButton"))));
    const json named = Send({{"cmd", "player"}})["player"]["PlayerName"];
    // A missing name reads as null, so null and empty text both lead to the popup.
    if (!named.is_string() || named.get<std::string>().empty()) {
        // A player without a name is asked for one first.
        ASSERT_TRUE(Ok(Send({{"cmd", "nameInput"}, {"text", "Delver"}})));
        ASSERT_TRUE(Ok(Tap("nameEditPopup/panel/submitButton")));
    }
    EXPECT_FALSE(Ok(Tap("nameEditPopup/panel/submitButton"))) << "no popup over the page";
    json inn = State()["inn"];
    EXPECT_EQ(inn["section"], "stats");
    ASSERT_EQ(inn["stats"]["rows"].size(), 18u) << "the name and seventeen counters";
    EXPECT_FALSE(inn["stats"]["rows"][0]["value"].get<std::string>().empty());
    // The baseline from before the run. An empty string would mean that the row was not found,
    // which is different from a count of zero.
    const std::string before = ShownStat("Enemies Defeated");
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(Ok(Tap(Inn("backButton"))));
    // The first back tap returned to the book; this one closes the inn.
    ASSERT_TRUE(Ok(Tap(Inn("backButton"))));
    Advance(1.5);

    EXPECT_TRUE(State()["inn"]["history"]["rows"].empty());
    PlayTheFirstZone();
    // An ASSERT inside the helper returns only from the helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    const json record = Send({{"cmd", "player"}})["player"];
    // The run is the history's first row, with the facts the console reads.
    const json history = State()["inn"]["history"]["rows"];
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["Kind"], "RUN");
    EXPECT_EQ(history[0]["ZoneID"], 1);
    EXPECT_FALSE(history[0]["DungeonName"].get<std::string>().empty());
    EXPECT_GT(history[0]["CardsCleared"].get<int>(), 0);
    // The spaces around the text keep zone 1 from matching a line about zone 10 or 12.
    EXPECT_NE(history[0]["line"].get<std::string>().find(" zone 1 "), std::string::npos) << history[0]["line"];

    OpenInn();
    ASSERT_TRUE(Ok(Tap(Inn("book/statsButton"))));
    const std::string after = ShownStat("Enemies Defeated");
    EXPECT_NE(after, before) << "the run defeated enemies";
    EXPECT_NE(after, "0");

    ASSERT_TRUE(Ok(Tap(Inn("backButton"))));
    ASSERT_TRUE(Ok(Tap(Inn("book/bestiaryButton"))));
    inn = State()["inn"];
    EXPECT_EQ(inn["section"], "bestiary");
    // Refers into inn, so inn must not be assigned again while the tiles are being read.
    const json& cellars = inn["bestiary"]["sections"][0];
    ASSERT_EQ(cellars["dungeonID"], 1);
    std::string met;
    int metID = 0;
    for (const json& tile : cellars["tiles"]) {
        if (!tile["seen"].get<bool>()) {
            EXPECT_EQ(tile["name"], "???");
            continue;
        }
        EXPECT_NE(tile["name"], "???");
        EXPECT_NE(record["EnemiesList"].get<std::string>().find(std::to_string(tile["enemyID"].get<int>())),
                  std::string::npos);
        // Keeps the first enemy met, with 0 standing for none yet, so its page can be opened
        // below; the loop goes on to check the remaining tiles.
        if (metID == 0) {
            metID = tile["enemyID"];
            met = tile["name"];
        }
    }
    ASSERT_NE(metID, 0) << "an enemy of the first zone is listed";
    ASSERT_TRUE(Ok(Tap(Inn("bestiary/bestiaryList/sections/section1/unlocked/tiles/tile" + std::to_string(metID)))));
    const json display = State()["inn"]["bestiary"]["display"];
    EXPECT_EQ(display["enemyID"], metID);
    EXPECT_EQ(display["name"], met);
    EXPECT_FALSE(display["mostOften"].get<std::string>().empty());
    ASSERT_TRUE(Ok(Tap(Inn("backButton"))));
    EXPECT_TRUE(State()["inn"]["bestiary"]["display"].is_null());
    EXPECT_EQ(State()["inn"]["section"], "bestiary") << "back on the list";
}

}  // namespace
}  // namespace delvyn::test
