// Coming back, played through the automation console: the next day's arrival opens the calendar,
// whose tile pays its front and its back once each; the gifts in the content the embedded backend
// serves are shown on later arrivals, each paid once and never shown again; the quest board's advertisement row pays for
// a watched ad and deals the next reward.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "platform/AutomationConsole.h"
#include "profile/PlayerController.h"
#include "support/WalkThroughsSeen.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

constexpr const char* SHEET = "questRewardsMenu/sheet";
constexpr int DEFEATED = 5;
constexpr int LOOT_SCREEN = 7;
constexpr int CHOOSING = 4;
constexpr int DECK_COMPLETE = 6;

class DailiesEndToEndTest : public testing::Test {
protected:
    DailiesEndToEndTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(5)), AppOptions{}),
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
    json Dailies() { return Send({{"cmd", "state"}})["dailies"]; }
    json Player() { return Send({{"cmd", "player"}})["player"]; }
    int Purse() {
        const json player = Player();
        return player["Coins"].get<int>() + player["Gems"].get<int>();
    }

    // Walks into zone 1, leaves at the first choice, sells the haul and arrives in town again.
    void ArriveFromARun() {
        ASSERT_TRUE(Ok(Send({{"cmd", "startZone"}, {"zoneID", 1}})));
        ASSERT_TRUE(Ok(AdvanceUntil("dungeon/choiceButtons/leaveButton", 10.0)));
        for (int step = 0; step < 400; ++step) {
            const json state = Send({{"cmd", "state"}});
            if (state["town"]["shown"].get<bool>()) break;
            const json& run = state["run"];
            const int runState = run["state"];
            if (run["lootScreen"]["shown"].get<bool>() && !run["lootScreen"]["exiting"].get<bool>()) {
                TryTap(run["lootScreen"]["path"].get<std::string>() + "/sellButton");
            } else if ((runState == CHOOSING || runState == DECK_COMPLETE) && run["controlsEnabled"].get<bool>()) {
                TryTap(runState == DECK_COMPLETE ? "dungeon/dungeonComplete/buttonStrip/leaveButton"
                                                 : "dungeon/choiceButtons/leaveButton");
            } else if (runState == DEFEATED || runState == LOOT_SCREEN) {
                // The ending panels lead on by themselves.
            }
            Advance(0.5);
        }
        ASSERT_TRUE(Ok(AdvanceUntil("town/portalButton", 20.0)));
        Advance(2.0);
    }

    GameApp app;
    AutomationConsole& console;
};

TEST_F(DailiesEndToEndTest, TheNextDaysCalendarPaysOnceAGiftIsGivenOnceAndAWatchedAdPays) {
    ASSERT_TRUE(Ok(AdvanceUntil("confirmDialog")));
    ASSERT_TRUE(Ok(Tap("confirmDialog/confirmButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("town")));
    Advance(3.0);
    EXPECT_FALSE(Dailies()["calendarOpen"].get<bool>()) << "a first-level player is shown the way, not the calendar";

    // A player past the first level, coming back the next day.
    PlayerController& players = app.GetWorld().Get<PlayerController>();
    players.GetCurrentPlayer()->Level = 2;
    players.UpdateLocalPlayer();
    const int streak = Dailies()["streak"];
    ASSERT_TRUE(Ok(Send({{"cmd", "moveClock"}, {"days", 1}})));
    ArriveFromARun();
    if (HasFatalFailure()) return;

    json dailies = Dailies();
    ASSERT_TRUE(dailies["calendarOpen"].get<bool>());
    EXPECT_EQ(dailies["streak"], streak + 1);
    ASSERT_TRUE(dailies["calendar"]["today"]["canCollect"].get<bool>());
    const std::string tile = dailies["calendar"]["today"]["path"];
    const int reward = dailies["todayReward"]["amount"];
    ASSERT_GT(reward, 0);

    int purse = Purse();
    ASSERT_TRUE(Ok(Tap(tile + "/collectButton")));
    EXPECT_FALSE(Ok(TryTap(tile + "/collectButton"))) << "a second tap finds no button";
    EXPECT_EQ(Purse(), purse + reward);
    Advance(1.0);  // the tile turns over
    dailies = Dailies();
    EXPECT_TRUE(dailies["calendar"]["today"]["showingBack"].get<bool>());
    ASSERT_TRUE(dailies["claimable"].get<bool>());
    ASSERT_TRUE(Ok(Tap(tile + "/collectButton")));
    EXPECT_FALSE(Ok(TryTap(tile + "/collectButton")));
    EXPECT_EQ(Purse(), purse + 2 * reward);
    EXPECT_FALSE(Dailies()["claimable"].get<bool>());
    ASSERT_TRUE(Ok(Tap(std::string(SHEET) + "/closeButton")));
    Advance(1.0);
    EXPECT_FALSE(Dailies()["calendarOpen"].get<bool>());

    // The content served by the backend holds gifts; each later arrival the same day shows the
    // next one for this player, paid once, and none is shown twice.
    json waiting = Dailies()["pendingGift"];
    ASSERT_FALSE(waiting.is_null()) << "the backend's content hands out a welcome gift";
    json claimed = json::array();
    for (int arrival = 0; arrival < 4 && !waiting.is_null(); ++arrival) {
        purse = Purse();
        ArriveFromARun();
        if (HasFatalFailure()) return;
        dailies = Dailies();
        EXPECT_FALSE(dailies["calendarOpen"].get<bool>()) << "today's calendar is collected";
        ASSERT_TRUE(dailies["giftPopupOpen"].get<bool>());
        EXPECT_EQ(dailies["gift"], waiting);
        EXPECT_GE(Purse(), purse + waiting["gems"].get<int>() + waiting["coins"].get<int>());  // the sold haul on top
        claimed.push_back(waiting["name"]);
        EXPECT_EQ(json::parse(Player()["ClaimedGiftsList"].get<std::string>()), claimed);
        ASSERT_TRUE(Ok(Tap("giftPopup/panel/closeButton")));
        EXPECT_FALSE(Dailies()["giftPopupOpen"].get<bool>());
        waiting = Dailies()["pendingGift"];
        for (const json& name : claimed) {
            EXPECT_TRUE(waiting.is_null() || waiting["name"] != name) << "a claimed gift comes back";
        }
    }
    ASSERT_TRUE(waiting.is_null());
    ArriveFromARun();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Dailies()["giftPopupOpen"].get<bool>()) << "every gift is shown once";
    EXPECT_EQ(json::parse(Player()["ClaimedGiftsList"].get<std::string>()), claimed);

    // The quest board's top row: the game's own ad, watched through, pays the reward on offer.
    ASSERT_TRUE(Ok(Tap("town/townUI/questBoardButton")));
    ASSERT_TRUE(Ok(AdvanceUntil(std::string(SHEET) + "/questMenu/rows/dailyEntry/availableState/watchButton", 5.0)));
    dailies = Dailies();
    ASSERT_EQ(dailies["adRow"]["leftToday"], 8);
    EXPECT_TRUE(dailies["adRow"]["row"]["available"].get<bool>());
    const json offer = dailies["adRow"]["reward"];
    const json before = Player();
    ASSERT_TRUE(Ok(Tap(std::string(SHEET) + "/questMenu/rows/dailyEntry/availableState/watchButton")));
    TryTap(std::string(SHEET) + "/questMenu/rows/dailyEntry/availableState/watchButton");  // a double tap
    Advance(9.0);  // the whole ad, its tenth of a second, the row's exchange
    dailies = Dailies();
    EXPECT_EQ(dailies["adRow"]["leftToday"], 7);
    EXPECT_TRUE(dailies["adRow"]["row"]["available"].get<bool>());
    const json after = Player();
    const std::string field = offer["type"] == "Gems" ? "Gems" : offer["type"] == "Tickets" ? "Tickets" : "Coins";
    EXPECT_EQ(after[field].get<int>(), before[field].get<int>() + offer["count"].get<int>()) << offer.dump();
    EXPECT_EQ(after["WatchedRewardedAds"].get<int>(), before["WatchedRewardedAds"].get<int>() + 1);
}

}  // namespace
}  // namespace delvyn::test
