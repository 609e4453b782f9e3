// The endless leaderboard through the automation console, as a player from outside would reach it:
// a new player raised to level 10 opens the endless plate, taps the map's leaderboard button, names
// themself when asked, and finds their own account ranked by the embedded backend; the help button
// beside it opens the help page.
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

constexpr const char* SELECT = "shell/slideOut/content/dungeonSelect";
constexpr const char* MAP = "shell/slideOut/content/dungeonSelect/zoneMaps/zoneMapEndless/frame";

class LeaderboardEndToEndTest : public testing::Test {
protected:
    LeaderboardEndToEndTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(5)), AppOptions{}),
          console(app.GetWorld().Get<AutomationConsole>()) {}

    static bool Ok(const json& answer) { return answer.value("ok", false); }
    json Send(const json& command) { return json::parse(console.HandleLine(command.dump())); }
    json Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}); }
    json AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Send({{"cmd", "advance"}, {"until", path}, {"limit", limit}});
    }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json Board() { return Send({{"cmd", "state"}})["leaderboard"]; }

    GameApp app;
    AutomationConsole& console;
};

TEST_F(LeaderboardEndToEndTest, ALevelTenPlayerFindsTheirOwnRankOnTheEndlessMapsLeaderboard) {
    ASSERT_TRUE(Ok(AdvanceUntil("confirmDialog")));
    ASSERT_TRUE(Ok(Tap("confirmDialog/confirmButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("town")));
    Advance(4.0);
    EXPECT_FALSE(Ok(Send({{"cmd", "setLevel"}, {"level", 0}})));
    ASSERT_TRUE(Ok(Send({{"cmd", "setLevel"}, {"level", 10}})));
    ASSERT_TRUE(Ok(Tap("town/portalButton")));
    Advance(2.0);
    ASSERT_TRUE(Ok(Tap(std::string(SELECT) + "/plates/endlessPlate")));
    Advance(2.5);

    ASSERT_TRUE(Ok(Tap(std::string(MAP) + "/leaderboardButton")));
    for (int i = 0; i < 20 && Board()["loading"].get<bool>(); ++i) Advance(0.25);
    json board = Board();
    ASSERT_TRUE(board["open"].get<bool>());
    ASSERT_FALSE(board["failed"].get<bool>()) << board["error"];
    // A new player has no name yet: the popup asks, and the player's row is made again with it.
    ASSERT_TRUE(Ok(Send({{"cmd", "nameInput"}, {"text", "Delver"}})));
    ASSERT_TRUE(Ok(Tap("nameEditPopup/panel/submitButton")));
    Advance(0.5);

    const json player = Send({{"cmd", "player"}})["player"];
    board = Board();
    ASSERT_EQ(board["rows"].size(), 1u) << "the embedded backend knows one account";
    EXPECT_EQ(board["rows"][0]["rank"], 1);
    EXPECT_EQ(board["rows"][0]["playerID"], player["PlayerID"]);
    EXPECT_EQ(board["rows"][0]["score"], player["EndlessHighScore"]);
    EXPECT_EQ(board["currentPlayer"]["rank"], 1);
    EXPECT_EQ(board["currentPlayer"]["name"], "Delver");
    EXPECT_EQ(board["currentPlayer"]["cardbackID"], player["CardBackID"]);

    ASSERT_TRUE(Ok(Tap("endlessLeaderboard/panel/backButton")));
    EXPECT_FALSE(Board()["open"].get<bool>());
    ASSERT_TRUE(Ok(Tap(std::string(MAP) + "/helpButton")));
    ASSERT_TRUE(Ok(Tap("endlessHelpPopup/panel/closeButton")));
    EXPECT_TRUE(Ok(Tap(std::string(MAP) + "/leaderboardButton"))) << "the map takes taps again";
}

}  // namespace
}  // namespace delvyn::test
