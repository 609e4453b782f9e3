// The whole game, headless, through the automation console: launches over one data folder with
// the embedded backend in-process, as `delvyn --headless --automation --data-dir DIR` runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/HeadlessPlatform.h"
#include "platform/AutomationConsole.h"
#include "platform/headless/ScriptedHttp.h"
#include "platform/io/TempFolder.h"
#include "app/DeviceStorage.h"
#include "online/StartupNotice.h"
#include "platform/desktop/AccountKeyFile.h"
#include "platform/desktop/DeviceKey.h"
#include "support/DataFolderDamage.h"
#include "profile/PlayerController.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

// Launches share nothing but the data folder, so whatever a later launch knows about the player
// was read from disk or from the embedded backend's accounts there. Tests put a launch in its own
// block when it has to be shut down before the next one opens the same files.
class HeadlessLoginTest : public testing::Test {
protected:
    // A launch of the game on the test's data folder; `offline` reaches no backend at all.
    std::unique_ptr<GameApp> Launch(bool offline = false) {
        AppOptions options;
        options.headless = true;
        options.automation = true;
        options.dataDir = folder.Path().string();
        // The .invalid top-level domain is reserved and never resolves, so this address cannot
        // lead to a real server.
        if (offline) options.backend = "http://backend.unreachable.invalid/";
        std::string error;
        auto platform = MakeHeadlessPlatform(options, error);
        EXPECT_TRUE(platform) << error;
        // Offline: a network on which nothing ever answers (no sockets in tests).
        if (offline) platform->http = std::make_unique<ScriptedHttp>();
        // The platform is moved into the game here, so a replacement for its network has to be in
        // place before this line.
        return std::make_unique<GameApp>(std::move(*platform), options);
    }

    // Takes the same path as a console user: the command is written as one line of JSON and the
    // answer is parsed back. An answer that is not JSON throws and fails the test.
    static json Send(GameApp& app, const json& command) {
        return json::parse(app.GetWorld().Get<AutomationConsole>().HandleLine(command.dump()));
    }
    // Advances the game until the object at the path appears. When the limit runs out first, the
    // answer's "ok" is false, which tests also use to show that something does not appear.
    static json Until(GameApp& app, const std::string& path, double limit = 30) {
        return Send(app, {{"cmd", "advance"}, {"until", path}, {"limit", limit}});
    }
    // Indexing a temporary JSON object with a key it lacks gives null, so a login state without a
    // message and one whose message is null read alike.
    static json Login(GameApp& app) { return Send(app, {{"cmd", "state"}})["login"]; }

    // Lives as long as the test, so it outlasts a launch that ends halfway through.
    TempFolder folder;
};

// The second launch is never given a tap, so it can reach the town only if the first one left
// enough behind to log in.
TEST_F(HeadlessLoginTest, ANewPlayerRegistersThenTheNextLaunchLogsInByTheStoredId) {
    int playerID = 0;
    {
        auto app = Launch();
        ASSERT_TRUE(Until(*app, "confirmDialog")["ok"]);
        EXPECT_TRUE(Send(*app, {{"cmd", "tree"}, {"path", "landing/statusText"}})["ok"]);
        ASSERT_TRUE(Send(*app, {{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}})["ok"]);
        // No time is advanced between the tap and this check, so the status must change in the tap
        // itself, before any answer arrives.
        EXPECT_EQ(Login(*app)["status"], "Creating account...");
        json reached = Until(*app, "town");
        ASSERT_TRUE(reached["ok"]) << reached;
        playerID = Login(*app)["playerID"].get<int>();
        EXPECT_GT(playerID, 0);
        EXPECT_TRUE(Login(*app)["message"].is_null());
    }
    // The embedded backend keeps its accounts in the game's data folder.
    EXPECT_TRUE(std::filesystem::exists(folder / "accounts.sqlite"));

    // The first launch was destroyed at the end of its block, so this one starts from the folder
    // alone.
    auto again = Launch();
    json reached = Until(*again, "town");
    ASSERT_TRUE(reached["ok"]) << reached;
    EXPECT_EQ(Login(*again)["playerID"], playerID);
    EXPECT_EQ(Login(*again)["status"], "Logging in...");
    EXPECT_FALSE(Send(*again, {{"cmd", "tree"}, {"path", "confirmDialog"}})["node"]["active"]);
}

// The backend compares the stamps of two copies of a record, so a change made in a later launch
// must carry a later stamp than those of the launch before.
TEST_F(HeadlessLoginTest, ALaterLaunchResumesTheClockSoItsChangesAreNotOverruledByOlderStamps) {
    {
        auto app = Launch();
        ASSERT_TRUE(Until(*app, "confirmDialog")["ok"]);
        ASSERT_TRUE(Send(*app, {{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}})["ok"]);
        ASSERT_TRUE(Until(*app, "town")["ok"]);
        // Ten minutes in, a change is saved and synced with that stamp.
        Send(*app, {{"cmd", "advance"}, {"seconds", 600}});
        // Goes straight to the controller, since the console is only needed here to move time on;
        // the two seconds after it leave room for the save and the sync.
        app->GetWorld().Get<PlayerController>().AddCoinsToPlayer(10);
        Send(*app, {{"cmd", "advance"}, {"seconds", 2}});
    }
    auto again = Launch();
    ASSERT_TRUE(Until(*again, "town")["ok"]);
    auto& players = again->GetWorld().Get<PlayerController>();
    // Read after login and before the next change, so the final check does not depend on the
    // starting balance.
    const int coins = players.GetCurrentPlayer()->Coins;
    // The earlier change was stamped about 600 seconds in. A clock restarted at zero would stamp
    // this one only seconds in, and it would lose to the older copy.
    players.AddCoinsToPlayer(50);
    Send(*again, {{"cmd", "advance"}, {"seconds", 2}});
    // Had the clock started over, the backend would keep its later copy and force it back.
    EXPECT_EQ(Send(*again, {{"cmd", "player"}})["player"]["Coins"], coins + 50);
}

// The first launch must reach the town, because that is what leaves a player record in the folder
// for the offline launch to start on.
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

// Unlike a known device, a device without an account has nothing to start on, so a failed
// registration has to stop the game.
TEST_F(HeadlessLoginTest, ARegistrationThatCannotReachTheBackendEndsOnTheBlockingScreen) {
    {
        // Only as far as the question: the content is now on the device.
        auto app = Launch();
        ASSERT_TRUE(Until(*app, "confirmDialog")["ok"]);
    }
    auto offline = Launch(true);
    // The question still appears without a network because the content was stored by the launch
    // before.
    ASSERT_TRUE(Until(*offline, "confirmDialog")["ok"]);
    ASSERT_TRUE(Send(*offline, {{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}})["ok"]);
    ASSERT_TRUE(Until(*offline, "messagePopup")["ok"]);
    json login = Login(*offline);
    EXPECT_TRUE(login["blocked"]);
    EXPECT_EQ(login["message"], "NO INTERNET CONNECTION.\n PLEASE EXIT GAME AND CONNECT TO INTERNET.");
    // Zero means no account: the failed registration left no ID behind.
    EXPECT_EQ(login["playerID"], 0);
    // The town must not appear, so this wait runs to its limit; a shorter one than the default is
    // enough.
    EXPECT_FALSE(Until(*offline, "town", 10)["ok"]);
}

// ---------------------------------------------------------------- damaged data folders

constexpr int SYNCED_COINS = 150;
// The two amounts differ so that the balance after a recovery tells which copy was used: 150 is
// the synced one, 130 the device's latest.
constexpr int DEVICE_COINS = 130;
// Taken from the game's own constants, so the damage hits the files the game really uses even if
// they are renamed.
const char* const SETTINGS = DeviceStorage::SETTINGS_FILE;
const char* const KEY = DeviceKey::FILE_NAME;

// One way to spoil the folder and what the player should see afterwards. The coins are a set
// because some damage can leave either copy readable, and the message is matched by its beginning
// only.
struct FolderDamage {
    const char* name;
    std::function<void(const test::DataFolderDamage&)> damage;
    std::set<int> coins;       // what the player may carry on with
    std::string messageStart;  // empty: no message
};

// Serves both parameterized and plain tests. GetParam is valid only in the TEST_P ones, so the
// helpers here must not call it.
class DamagedFolderTest : public HeadlessLoginTest, public testing::WithParamInterface<FolderDamage> {
protected:
    // A registered player whose backend copy has 150 coins and whose device copy has 130 since.
    int PlayAndQuit() {
        // The launch is local, so the game is shut down on return and its files can then be
        // damaged. The checks are EXPECT ones because the ASSERT macros cannot be used in a
        // function that returns a value.
        auto app = Launch();
        EXPECT_TRUE(Until(*app, "confirmDialog")["ok"]);
        EXPECT_TRUE(Send(*app, {{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}})["ok"]);
        EXPECT_TRUE(Until(*app, "town")["ok"]);
        auto& players = app->GetWorld().Get<PlayerController>();
        // Adds the difference and not a fixed sum, so the balance is 150 whatever a new player
        // starts with.
        players.AddCoinsToPlayer(SYNCED_COINS - players.GetCurrentPlayer()->Coins);
        Send(*app, {{"cmd", "advance"}, {"seconds", 2}});
        // Takes 20 off, leaving 130. The cases that recover from the server expect 150, so they
        // rely on this change not having reached the backend.
        players.RemoveCoinsFromPlayer(SYNCED_COINS - DEVICE_COINS);
        Send(*app, {{"cmd", "advance"}, {"seconds", 2}});
        return players.GetCurrentPlayer()->PlayerID;
    }
    // Runs a launch until the town or a question; the question's text, if any.
    static std::string Settle(GameApp& app) {
        // Sixty steps of half a second make 30 seconds of game time. The empty string is returned
        // both for the town and when neither appears in that time, so callers have to check the
        // town separately.
        for (int i = 0; i < 60; ++i) {
            Send(app, {{"cmd", "advance"}, {"seconds", 0.5}});
            // Comparing with true, not converting to bool, makes a missing or null value count as
            // not active.
            if (Send(app, {{"cmd", "tree"}, {"path", "town"}})["node"]["active"] == true) return "";
            json question = Send(app, {{"cmd", "tree"}, {"path", "confirmDialog/paragraphText"}})["node"];
            if (question["active"] == true) return question["text"].get<std::string>();
        }
        return "";
    }

    // The folder belongs to the base class and is therefore built before this member takes its
    // path.
    test::DataFolderDamage damage{folder.Path()};
};

// Plays, damages the closed folder and launches again on what is left. The backend's accounts are
// in that same folder and none of the cases touches them.
TEST_P(DamagedFolderTest, ThePlayerCarriesOnWithTheAccountAndIsToldWhatWasLost) {
    const int playerID = PlayAndQuit();
    GetParam().damage(damage);

    auto app = Launch();
    EXPECT_EQ(Settle(*app), "");
    // Settle also returns an empty string when it gives up, so this check is what proves the town
    // was reached.
    ASSERT_EQ(Send(*app, {{"cmd", "tree"}, {"path", "town"}})["node"]["active"], true) << Login(*app);
    json player = Send(*app, {{"cmd", "player"}})["player"];
    EXPECT_EQ(player["PlayerID"], playerID);
    // A set's count is 1 when the value is in it, so this accepts any of the listed balances.
    EXPECT_EQ(GetParam().coins.count(player["Coins"].get<int>()), 1u) << player["Coins"];
    json message = Login(*app)["message"];
    if (GetParam().messageStart.empty()) {
        EXPECT_TRUE(message.is_null()) << message;
    } else {
        ASSERT_TRUE(message.is_string());
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix.
        EXPECT_EQ(message.get<std::string>().rfind(GetParam().messageStart, 0), 0u) << message;
        // The notice informs and must not stop the game.
        EXPECT_FALSE(Login(*app)["blocked"]);
    }
}

// Shared by the cases whose damage differs but whose outcome is the same: the whole save is gone
// and the server's copy replaces it.
const std::string FROM_SERVER_AFTER_FILE_LOSS = std::string(StartupNotice::FILE_LOST) + StartupNotice::FROM_SERVER;
const std::string FROM_SERVER_AFTER_KEY_LOSS = std::string(StartupNotice::KEY_DAMAGED) + StartupNotice::FROM_SERVER;

// Losing the settings or the key costs the unsynced change, so 150 is expected with a message. One
// flipped bit in the save also gives 150, but from the previous save on the device. Losing the
// account file costs nothing while the save still opens, hence 130 and no message. The last
// argument makes the test names, which must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFolderTest,
    testing::Values(FolderDamage{"NothingDamaged", [](const test::DataFolderDamage&) {}, {DEVICE_COINS}, ""},
                    FolderDamage{"SettingsDeleted",
                                 [](const test::DataFolderDamage& d) { d.Delete(SETTINGS); },
                                 {SYNCED_COINS},
                                 FROM_SERVER_AFTER_FILE_LOSS},
                    FolderDamage{"SettingsEmptied",
                                 [](const test::DataFolderDamage& d) { d.Empty(SETTINGS); },
                                 {SYNCED_COINS},
                                 FROM_SERVER_AFTER_FILE_LOSS},
                    FolderDamage{"SettingsReplaced",
                                 [](const test::DataFolderDamage& d) { d.Replace(SETTINGS, 'z'); },
                                 {SYNCED_COINS},
                                 FROM_SERVER_AFTER_FILE_LOSS},
                    // Cut in half: the save may still read out of the first half, or come from the server.
                    FolderDamage{"SettingsTruncated",
                                 [](const test::DataFolderDamage& d) { d.Halve(SETTINGS); },
                                 {SYNCED_COINS, DEVICE_COINS},
                                 "This device's save file was damaged"},
                    FolderDamage{"OneBitFlippedInTheSavesPage",
                                 [](const test::DataFolderDamage& d) { d.FlipBitInSealedValue(SETTINGS, "LOCAL_PLAYER"); },
                                 {SYNCED_COINS},
                                 std::string(StartupNotice::LAST_SAVE_DAMAGED) + StartupNotice::FROM_PREVIOUS},
                    FolderDamage{"KeyDeleted",
                                 [](const test::DataFolderDamage& d) { d.Delete(KEY); },
                                 {SYNCED_COINS},
                                 FROM_SERVER_AFTER_KEY_LOSS},
                    FolderDamage{"KeyWithOneBitFlipped",
                                 [](const test::DataFolderDamage& d) { d.FlipBit(KEY, 17); },
                                 {SYNCED_COINS},
                                 FROM_SERVER_AFTER_KEY_LOSS},
                    FolderDamage{"KeyTruncated",
                                 [](const test::DataFolderDamage& d) { d.Truncate(KEY, 20); },
                                 {SYNCED_COINS},
                                 FROM_SERVER_AFTER_KEY_LOSS},
                    FolderDamage{"KeyEmptied",
                                 [](const test::DataFolderDamage& d) { d.Empty(KEY); },
                                 {SYNCED_COINS},
                                 FROM_SERVER_AFTER_KEY_LOSS},
                    FolderDamage{"KeyReplaced",
                                 [](const test::DataFolderDamage& d) { d.Replace(KEY, 'k'); },
                                 {SYNCED_COINS},
                                 FROM_SERVER_AFTER_KEY_LOSS},
                    FolderDamage{"AccountFileDeleted",
                                 [](const test::DataFolderDamage& d) { d.Delete(AccountKeyFile::FILE_NAME); },
                                 {DEVICE_COINS},
                                 ""},
                    FolderDamage{"AccountFileWithOneBitFlipped",
                                 [](const test::DataFolderDamage& d) { d.FlipBit(AccountKeyFile::FILE_NAME, 30); },
                                 {DEVICE_COINS},
                                 ""}),
    [](const testing::TestParamInfo<FolderDamage>& info) { return std::string(info.param.name); });

// Either file alone is enough to get the account back, as the cases above show; only with both
// gone is there nothing to recover from.
TEST_F(DamagedFolderTest, WithTheSettingsAndTheAccountFileGoneAFreshStartIsOfferedNotTheNewPlayerQuestion) {
    const int playerID = PlayAndQuit();
    damage.Delete(SETTINGS);
    damage.Delete(AccountKeyFile::FILE_NAME);
    auto app = Launch();
    EXPECT_EQ(Settle(*app),
              "This device's save file was damaged or missing, and no account was left on it.\nStart a new game?");
    ASSERT_TRUE(Send(*app, {{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}})["ok"]);
    ASSERT_TRUE(Until(*app, "town")["ok"]);
    // The old account is still in the backend's database, so the new registration must get another
    // ID.
    EXPECT_NE(Login(*app)["playerID"], playerID);
}

// The damage leaves the save unreadable and the network leaves the server out of reach, so the
// game can neither start nor honestly offer a new one.
TEST_F(DamagedFolderTest, WithTheKeyDamagedAndNoConnectionThePlayerIsToldHowToGetTheGameBack) {
    PlayAndQuit();
    damage.FlipBit(KEY, 3);
    auto offline = Launch(true);
    // Here the empty string means that no question came up; the next check shows that the town did
    // not either.
    EXPECT_EQ(Settle(*offline), "");
    EXPECT_FALSE(Until(*offline, "town", 10)["ok"]);
    EXPECT_EQ(Login(*offline)["status"], std::string(StartupNotice::KEY_DAMAGED) + StartupNotice::UNREACHABLE);

    // Once connected again, the account comes back from the server.
    auto online = Launch();
    EXPECT_EQ(Settle(*online), "");
    // Getting 150 back shows that the failed offline launch neither replaced the account nor
    // spoiled the way back to it.
    EXPECT_EQ(Send(*online, {{"cmd", "player"}})["player"]["Coins"], SYNCED_COINS);
}

}  // namespace
}  // namespace delvyn::test
