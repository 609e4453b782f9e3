// A brand-new player's first session through the automation console, guided by Vozur: from the
// landing screen into the town, where only what the guide points at takes taps; through the
// portal's selection into the first zone; the first dungeon's walk-through and its first-time
// moments; and back in the town, where the guide says goodbye. Then the game closed halfway
// through a walk-through on a device with its data folder: the next launch shows it again only
// where its first-time key was not yet written.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/HeadlessPlatform.h"
#include "app/Platform.h"
#include "platform/AutomationConsole.h"
#include "platform/io/TempFolder.h"
#include "tutorial/TutorialSequences.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

constexpr const char* SELECT = "shell/slideOut/content/dungeonSelect";
constexpr int DEFEATED = 5;
constexpr int DECK_COMPLETE = 6;
constexpr int LOOT_SCREEN = 7;

std::string Select(const std::string& rest) { return std::string(SELECT) + "/" + rest; }

class TutorialEndToEndTest : public testing::Test {
protected:
    // A launch of the game on the test's data folder, as `delvyn --headless --automation` runs it.
    void Launch() {
        app.reset();
        AppOptions options;
        options.headless = true;
        options.automation = true;
        options.dataDir = folder.Path().string();
        std::string error;
        auto platform = MakeHeadlessPlatform(options, error);
        ASSERT_TRUE(platform) << error;
        app = std::make_unique<GameApp>(std::move(*platform), options);
    }

    json Ask(const json& command) {
        return json::parse(app->GetWorld().Get<AutomationConsole>().HandleLine(command.dump()));
    }
    json Send(const json& command) {
        json answer = Ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    bool Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}).value("ok", false); }
    // A tap refused because the dimming covers the button.
    bool Covered(const std::string& path) {
        const json answer = Ask({{"cmd", "tap"}, {"path", path}});
        return !answer.value("ok", true) && answer.value("error", "").find("covered") != std::string::npos;
    }
    bool AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Send({{"cmd", "advance"}, {"until", path}, {"limit", limit}}).value("ok", false);
    }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json Tutorial() { return Send({{"cmd", "state"}})["tutorial"]; }
    std::string Words() {
        const json tutorial = Tutorial();
        return tutorial.value("shown", false) ? tutorial["text"].get<std::string>() : "";
    }
    // Taps the dimming on through the steps it moves on; returns how many it moved.
    int TapThroughTheDimming() {
        int steps = 0;
        for (json tutorial = Tutorial(); tutorial.value("shown", false) && tutorial["overlayAdvances"].get<bool>();
             tutorial = Tutorial()) {
            if (!Tap(tutorial["moveOnTap"].get<std::string>())) break;
            Advance(0.5);
            ++steps;
        }
        return steps;
    }
    bool Lifted(const std::string& path) {
        const json tutorial = Tutorial();
        for (const json& target : tutorial["targets"]) {
            if (target["path"] == path) return true;
        }
        ADD_FAILURE() << tutorial.dump();
        return false;
    }
    void RegisterIntoTown() {
        ASSERT_TRUE(AdvanceUntil("confirmDialog"));
        ASSERT_TRUE(Tap("confirmDialog/confirmButton"));
        ASSERT_TRUE(AdvanceUntil("town", 60));
        Advance(3.0);
    }
    // The first visit's walk through the selection into zone 1 of the first dungeon.
    void GuidedIntoTheFirstZone() {
        ASSERT_EQ(TapThroughTheDimming(), 3);
        ASSERT_TRUE(Lifted("town/portalButton"));
        ASSERT_TRUE(Tap("town/portalButton"));
        ASSERT_TRUE(AdvanceUntil(Select("plates/dungeonPlate1")));
        Advance(1.0);
        EXPECT_EQ(Tutorial()["sequence"], "FirstTimeDungeonSelect");
        EXPECT_EQ(Words(), "FIRST, CHOOSE A DUNGEON.\n YOU CAN UNLOCK MORE LATER.");
        ASSERT_TRUE(Tap(Select("plates/dungeonPlate1")));
        ASSERT_TRUE(AdvanceUntil(Select("zoneMaps/zoneMap1")));
        Advance(1.0);
        EXPECT_EQ(Words(), "NOW CHOOSE A ZONE.");
        ASSERT_TRUE(Tap(Select("zoneMaps/zoneMap1/frame/background/zoneButton1")));
        Advance(1.0);
        EXPECT_EQ(TapThroughTheDimming(), 1) << "the portal's clues";
        EXPECT_EQ(Words(), "NOW TAP THE PORTAL TO JUMP IN! I'LL TAG ALONG THIS TIME TO SHOW YOU THE ROPES. LET'S GO!");
        ASSERT_TRUE(Tap(Select("portal/portalButton")));
        EXPECT_FALSE(Tutorial()["running"].get<bool>());
        ASSERT_TRUE(AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0));
        for (int i = 0; i < 20 && Tutorial()["sequence"] != "FirstTimeInDungeon"; ++i) Advance(0.5);
        ASSERT_EQ(Tutorial()["sequence"], "FirstTimeInDungeon");
    }

    TempFolder folder;
    std::unique_ptr<GameApp> app;
};

TEST_F(TutorialEndToEndTest, VozurGuidesANewPlayerThroughTheTownThePortalAFirstZoneAndBack) {
    Launch();
    RegisterIntoTown();
    json tutorial = Tutorial();
    EXPECT_EQ(Send({{"cmd", "state"}})["town"]["greeting"], "FirstVisitTutorial");
    EXPECT_EQ(tutorial["sequence"], "FirstTimeInTown");
    EXPECT_EQ(tutorial["character"], "Vozur");
    EXPECT_EQ(tutorial["text"],
              "WHOA! A HUMAN! QUITE THE RARE SIGHT HERE, ESPECIALLY ONE LOOKING SO LOST AND BEDRAGGLED.");
    EXPECT_TRUE(Covered("town/potionShopButton")) << "the dimmed town takes no taps";
    EXPECT_TRUE(Covered("town/portalButton")) << "nothing is lifted yet";

    ASSERT_EQ(TapThroughTheDimming(), 3);
    tutorial = Tutorial();
    EXPECT_EQ(tutorial["stepIndex"], 3);
    EXPECT_FALSE(tutorial["overlayAdvances"].get<bool>());
    const json& rect = tutorial["targets"][0]["rect"];
    EXPECT_GT(rect["w"].get<float>(), 0.0f) << "a headless player can aim at the lifted portal";
    EXPECT_TRUE(Covered("town/innButton")) << "only the portal takes taps";
    EXPECT_FALSE(Ask({{"cmd", "tap"}, {"path", "tutorial/overlay"}})["ok"].get<bool>())
        << "this step waits for the portal";

    // Into the zone by the guide's steps (the first visit's three taps were just made).
    ASSERT_TRUE(Lifted("town/portalButton"));
    ASSERT_TRUE(Tap("town/portalButton"));
    ASSERT_TRUE(AdvanceUntil(Select("plates/dungeonPlate1")));
    Advance(1.0);
    const json targets = Tutorial()["targets"];
    ASSERT_EQ(targets.size(), 1u) << targets.dump();
    EXPECT_EQ(targets[0]["path"].get<std::string>().rfind(SELECT, 0), 0u) << "the dungeon list is lifted";
    EXPECT_TRUE(Covered("shell/topBar/settingsButton"));
    Send({{"cmd", "back"}});
    Advance(1.0);
    EXPECT_EQ(Send({{"cmd", "state"}})["shell"]["page"], "DungeonSelect") << "the back key waits for the guide too";
    EXPECT_EQ(Tutorial()["stepIndex"], 0);
    ASSERT_TRUE(Tap(Select("plates/dungeonPlate1")));
    ASSERT_TRUE(AdvanceUntil(Select("zoneMaps/zoneMap1")));
    Advance(1.0);
    ASSERT_TRUE(Tap(Select("zoneMaps/zoneMap1/frame/background/zoneButton1")));
    Advance(1.0);
    EXPECT_EQ(TapThroughTheDimming(), 1);
    ASSERT_TRUE(Tap(Select("portal/portalButton")));
    ASSERT_TRUE(AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0));
    for (int i = 0; i < 20 && Tutorial()["sequence"] != "FirstTimeInDungeon"; ++i) Advance(0.5);
    ASSERT_EQ(Tutorial()["sequence"], "FirstTimeInDungeon");
    EXPECT_TRUE(Covered("dungeon/choiceButtons/continueButton"));

    // The first dungeon's seven explained controls, then dare starts the dive.
    EXPECT_EQ(TapThroughTheDimming(), 7);
    EXPECT_TRUE(Lifted("dungeon/choiceButtons/continueButton"));
    EXPECT_TRUE(Covered("dungeon/choiceButtons/leaveButton"));
    ASSERT_TRUE(Tap("dungeon/choiceButtons/continueButton"));
    Advance(0.5);
    EXPECT_FALSE(Tutorial()["running"].get<bool>());

    // The zone, with the guide's first-time moments tapped through as they come.
    std::vector<std::string> moments;
    int ended = -1;
    for (int step = 0; step < 600 && ended < 0; ++step) {
        const json state = Send({{"cmd", "state"}});
        const json& guide = state["tutorial"];
        if (guide["shown"].get<bool>()) {
            const std::string sequence = guide["sequence"];
            if (moments.empty() || moments.back() != sequence) moments.push_back(sequence);
            // A tap refused while a card flips under the tap blocker is tried again.
            if (guide["overlayAdvances"].get<bool>()) Ask({{"cmd", "tap"}, {"path", guide["moveOnTap"]}});
            else if (sequence == "FirstCompleteDungeon") Tap("dungeon/dungeonComplete/buttonStrip/leaveButton");
            Advance(0.5);
            continue;
        }
        const json& run = state["run"];
        const int runState = run["state"];
        if (state["town"]["shown"].get<bool>() || runState == DEFEATED || runState == LOOT_SCREEN) ended = runState;
        else if (run["controlsEnabled"].get<bool>()) {
            const json& player = run["player"];
            const bool healthy = player["currentHealth"].get<int>() * 2 > player["maxHealth"].get<int>();
            if (runState == DECK_COMPLETE) Tap("dungeon/dungeonComplete/buttonStrip/leaveButton");
            else Tap(healthy ? "dungeon/choiceButtons/continueButton" : "dungeon/choiceButtons/leaveButton");
        }
        Advance(0.5);
    }
    ASSERT_NE(ended, -1) << "the run did not end";
    ASSERT_FALSE(moments.empty()) << "a first zone has at least one first-time moment";
    for (const std::string& moment : moments) {
        EXPECT_TRUE(moment == "FirstEnemy" || moment == "FirstLoot" || moment == "FirstRest" ||
                    moment == "FirstCompleteDungeon" || moment == "FirstLootScreen" || moment == "FirstGolden")
            << moment;
    }

    // Out through the loot screen (its own walk-through first) and back into the town.
    for (int step = 0; step < 200 && !Send({{"cmd", "state"}})["town"]["shown"].get<bool>(); ++step) {
        const json state = Send({{"cmd", "state"}});
        if (state["tutorial"]["shown"].get<bool>() && state["tutorial"]["overlayAdvances"].get<bool>()) {
            Ask({{"cmd", "tap"}, {"path", state["tutorial"]["moveOnTap"]}});
        } else if (state["run"]["lootScreen"]["shown"].get<bool>() && !state["run"]["lootScreen"]["exiting"].get<bool>()) {
            Ask({{"cmd", "tap"}, {"path", state["run"]["lootScreen"]["path"].get<std::string>() + "/sellButton"}});
        }
        Advance(0.5);
    }
    ASSERT_TRUE(AdvanceUntil("town/portalButton", 20.0));
    Advance(3.0);
    tutorial = Tutorial();
    ASSERT_EQ(Send({{"cmd", "player"}})["player"]["Level"], 1) << "the first zone's experience is short of level 2";
    EXPECT_EQ(tutorial["sequence"], "FirstTimeBack");
    EXPECT_EQ(tutorial["text"], "WELCOME BACK, DELVYN!");
    EXPECT_EQ(TapThroughTheDimming(), 4);
    EXPECT_FALSE(Tutorial()["running"].get<bool>());
    EXPECT_TRUE(Tap("town/potionShopButton")) << "the town takes taps again";
}

TEST_F(TutorialEndToEndTest, AGameClosedMidWalkShowsItAgainOnlyWhereItsKeyIsNotWritten) {
    Launch();
    RegisterIntoTown();
    ASSERT_EQ(Tutorial()["sequence"], "FirstTimeInTown");
    ASSERT_EQ(TapThroughTheDimming(), 3);

    // Closed at the portal: the first visit is shown again from its first step.
    Launch();
    ASSERT_TRUE(AdvanceUntil("town", 60));
    Advance(3.0);
    EXPECT_EQ(Tutorial()["sequence"], "FirstTimeInTown");
    EXPECT_EQ(Tutorial()["stepIndex"], 0);
    GuidedIntoTheFirstZone();
    if (HasFatalFailure()) return;
    ASSERT_EQ(TapThroughTheDimming(), 7);

    // Closed before dare: the first dungeon's walk-through comes again; the first visit is over.
    Launch();
    ASSERT_TRUE(AdvanceUntil("town", 60));
    Advance(3.0);
    EXPECT_EQ(Tutorial()["sequence"], "FirstTimeBack") << "a zone was entered: the welcome back";
    Tap(Tutorial()["moveOnTap"].get<std::string>());
    Advance(0.5);

    // Closed in the welcome back: it was written as it started, so it is not shown again.
    Launch();
    ASSERT_TRUE(AdvanceUntil("town", 60));
    Advance(3.0);
    EXPECT_FALSE(Tutorial()["running"].get<bool>());
    ASSERT_TRUE(Send({{"cmd", "startZone"}, {"zoneID", 1}}).value("ok", false));
    ASSERT_TRUE(AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0));
    for (int i = 0; i < 20 && !Tutorial()["running"].get<bool>(); ++i) Advance(0.5);
    EXPECT_EQ(Tutorial()["sequence"], "FirstTimeInDungeon");
    EXPECT_EQ(Tutorial()["stepIndex"], 0);
}

}  // namespace
}  // namespace delvyn::test
