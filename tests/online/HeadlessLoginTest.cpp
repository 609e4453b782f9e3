// The whole game, headless, through the automation console: launches over one data folder with
// the embedded backend in-process, as `delvyn --headless --automation --data-dir DIR` runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/HeadlessPlatform.h"
#include "platform/AutomationConsole.h"
#include "platform/headless/ScriptedHttp.h"
#include "platform/io/TempFolder.h"
#include "profile/PlayerController.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

class HeadlessLoginTest : public testing::Test {
protected:
    // A launch of the game on the test's data folder; `offline` reaches no backend at all.
    std::unique_ptr<GameApp> Launch(bool offline = false) {
        AppOptions options;
        options.headless = true;
        options.automation = true;
        options.dataDir = folder.Path().string();
        if (offline) options.backend = "http://backend.unreachable.invalid/";
        std::string error;
        auto platform = MakeHeadlessPlatform(options, error);
        EXPECT_TRUE(platform) << error;
        // Offline: a network on which nothing ever answers (no sockets in tests).
        if (offline) platform->http = std::make_unique<ScriptedHttp>();
        return std::make_unique<GameApp>(std::move(*platform), options);
    }

    static json Send(GameApp& app, const json& command) {
        return json::parse(app.GetWorld().Get<AutomationConsole>().HandleLine(command.dump()));
    }
    static json Until(GameApp& app, const std::string& path, double limit = 30) {
        return Send(app, {{"cmd", "advance"}, {"until", path}, {"limit", limit}});
    }
    static json Login(GameApp& app) { return Send(app, {{"cmd", "state"}})["login"]; }

    TempFolder folder;
};

TEST_F(HeadlessLoginTest, ANewPlayerRegistersThenTheNextLaunchLogsInByTheStoredId) {
    int playerID = 0;
    {
        auto app = Launch();
        ASSERT_TRUE(Until(*app, "confirmDialog")["ok"]);
        EXPECT_TRUE(Send(*app, {{"cmd", "tree"}, {"path", "landing/statusText"}})["ok"]);
        ASSERT_TRUE(Send(*app, {{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}})["ok"]);
        EXPECT_EQ(Login(*app)["status"], "Creating account...");
        json reached = Until(*app, "town");
        ASSERT_TRUE(reached["ok"]) << reached;
        playerID = Login(*app)["playerID"].get<int>();
        EXPECT_GT(playerID, 0);
        EXPECT_TRUE(Login(*app)["message"].is_null());
    }
    // The embedded backend keeps its accounts in the game's data folder.
    EXPECT_TRUE(std::filesystem::exists(folder / "accounts.sqlite"));

    auto again = Launch();
    json reached = Until(*again, "town");
    ASSERT_TRUE(reached["ok"]) << reached;
    EXPECT_EQ(Login(*again)["playerID"], playerID);
    EXPECT_EQ(Login(*again)["status"], "Logging in...");
    EXPECT_FALSE(Send(*again, {{"cmd", "tree"}, {"path", "confirmDialog"}})["node"]["active"]);
}

TEST_F(HeadlessLoginTest, ALaterLaunchResumesTheClockSoItsChangesAreNotOverruledByOlderStamps) {
    {
        auto app = Launch();
        ASSERT_TRUE(Until(*app, "confirmDialog")["ok"]);
        ASSERT_TRUE(Send(*app, {{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}})["ok"]);
        ASSERT_TRUE(Until(*app, "town")["ok"]);
        // Ten minutes in, a change is saved and synced with that stamp.
        Send(*app, {{"cmd", "advance"}, {"seconds", 600}});
        app->GetWorld().Get<PlayerController>().AddCoinsToPlayer(10);
        Send(*app, {{"cmd", "advance"}, {"seconds", 2}});
    }
    auto again = Launch();
    ASSERT_TRUE(Until(*again, "town")["ok"]);
    auto& players = again->GetWorld().Get<PlayerController>();
    const int coins = players.GetCurrentPlayer()->Coins;
    players.AddCoinsToPlayer(50);
    Send(*again, {{"cmd", "advance"}, {"seconds", 2}});
    // Had the clock started over, the backend would keep its later copy and force it back.
    EXPECT_EQ(Send(*again, {{"cmd", "player"}})["player"]["Coins"], coins + 50);
}

TEST_F(HeadlessLoginTest, WithTheBackendUnreachableAKnownDeviceStartsOnItsOwnCopyWithoutAMessage) {
    {
        auto app = Launch();
        ASSERT_TRUE(Until(*app, "confirmDialog")["ok"]);
        ASSERT_TRUE(Send(*app, {{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}})["ok"]);
        ASSERT_TRUE(Until(*app, "town")["ok"]);
    }
    auto offline = Launch(true);
    json reached = Until(*offline, "town");
    ASSERT_TRUE(reached["ok"]) << reached;
    EXPECT_TRUE(Login(*offline)["message"].is_null());
    json player = Send(*offline, {{"cmd", "player"}});
    ASSERT_TRUE(player["ok"]) << player;
    EXPECT_GT(player["player"]["PlayerID"].get<int>(), 0);
}

TEST_F(HeadlessLoginTest, ARegistrationThatCannotReachTheBackendEndsOnTheBlockingScreen) {
    {
        // Only as far as the question: the content is now on the device.
        auto app = Launch();
        ASSERT_TRUE(Until(*app, "confirmDialog")["ok"]);
    }
    auto offline = Launch(true);
    ASSERT_TRUE(Until(*offline, "confirmDialog")["ok"]);
    ASSERT_TRUE(Send(*offline, {{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}})["ok"]);
    ASSERT_TRUE(Until(*offline, "messagePopup")["ok"]);
    json login = Login(*offline);
    EXPECT_TRUE(login["blocked"]);
    EXPECT_EQ(login["message"], "NO INTERNET CONNECTION.\n PLEASE EXIT GAME AND CONNECT TO INTERNET.");
    EXPECT_EQ(login["playerID"], 0);
    EXPECT_FALSE(Until(*offline, "town", 10)["ok"]);
}

}  // namespace
}  // namespace delvyn::test
