// Start-up on a device that lost part of its storage: the account comes back through the keyring
// and the backend, the player is told in one sentence what happened, and where nothing can be
// brought back a fresh start is offered instead of a dead end. Headless stores; the real files
// are played through in HeadlessLoginTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "online/CredentialStore.h"
#include "online/OnlineTestWorld.h"
#include "online/StartupNotice.h"

namespace delvyn::test {
namespace {

using Generation = SecureStore::Generation;

// Coins on the backend after the synced change, and on the device after the later unsynced one.
constexpr int SYNCED_COINS = 150;
constexpr int DEVICE_COINS = 130;

class DeviceLossTest : public testing::Test {
public:
    // A registered player with one change the backend has and a later one only the device has.
    void SetUp() override {
        TestLaunch launch(phone, backend);
        ASSERT_TRUE(launch.ReachQuestion());
        launch.Get<PotionConfirmMenuController>().ConfirmButton();
        ASSERT_TRUE(launch.ReachTown());
        playerID = phone.settings.GetInt(LoginController::PLAYER_ID);
        launch.players->AddCoinsToPlayer(SYNCED_COINS - launch.players->GetCurrentPlayer()->Coins);
        launch.RunFor(1.0);
        launch.players->RemoveCoinsFromPlayer(SYNCED_COINS - DEVICE_COINS);
        launch.RunFor(1.0);
    }

    static std::string Sentence(const char* loss, const char* outcome) { return std::string(loss) + outcome; }

    // Everything sealed under the device key stops opening, as after the key was lost.
    void LoseDeviceKey() {
        for (const char* key : {PlayerController::LOCAL_PLAYER, CredentialStore::PLAYER_CREDENTIAL}) {
            phone.secure.Damage(key);
            phone.secure.Damage(key, Generation::Previous);
        }
        phone.storage.deviceKeyReplaced = true;
    }
    void LoseSettingsFile() {
        phone.settings = MemoryKeyValueStore{};
        phone.secure = MemorySecureStore{};
        phone.storage.settingsReplaced = true;
    }

    // A launch that runs until the town or the confirmation question.
    std::unique_ptr<TestLaunch> Relaunch() {
        auto launch = std::make_unique<TestLaunch>(phone, backend);
        launch->RunUntil([&] {
            return (launch->townSetups > 0 && !launch->Showing("landing")) ||
                   launch->Get<PotionConfirmMenuController>().IsOpen();
        });
        return launch;
    }

    TestBackend backend;
    TestDevice phone{backend};
    int playerID = 0;
};

struct LossCase {
    const char* name;
    std::function<void(DeviceLossTest&)> damage;
    int coins;
    std::string message;  // empty: none
};

class DeviceLossCaseTest : public DeviceLossTest, public testing::WithParamInterface<LossCase> {};

TEST_P(DeviceLossCaseTest, TheAccountComesBackAndThePlayerIsToldWhatHappened) {
    GetParam().damage(*this);
    auto launch = Relaunch();
    ASSERT_EQ(launch->townSetups, 1) << launch->Status();
    EXPECT_FALSE(launch->Get<PotionConfirmMenuController>().IsOpen());
    EXPECT_EQ(launch->players->GetCurrentPlayer()->PlayerID, playerID);
    EXPECT_EQ(launch->players->GetCurrentPlayer()->Coins, GetParam().coins);
    if (GetParam().message.empty()) {
        EXPECT_FALSE(launch->Messages().IsShowing()) << launch->Messages().Message();
    } else {
        EXPECT_TRUE(launch->Messages().IsShowing());
        EXPECT_FALSE(launch->Messages().IsBlocking());
        EXPECT_EQ(launch->Messages().Message(), GetParam().message);
    }
    // Both copies of the credential hold the account again, and syncs are accepted with it.
    EXPECT_EQ(phone.keyring.Read().account.PlayerID, playerID);
    EXPECT_EQ(CredentialStore(phone.secure).For(playerID), CredentialStore(phone.secure, &phone.keyring).For(playerID));
    launch->players->AddCoinsToPlayer(5);
    launch->RunFor(1.0);
    EXPECT_FALSE(launch->log->Lines().empty());
    EXPECT_TRUE(std::none_of(launch->log->Lines().begin(), launch->log->Lines().end(),
                             [](const std::string& line) { return line.find("REFUSED") != std::string::npos; }));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceLossCaseTest,
    testing::Values(LossCase{"NothingLost", [](DeviceLossTest&) {}, DEVICE_COINS, ""},
                    LossCase{"SettingsFileLost", [](DeviceLossTest& t) { t.LoseSettingsFile(); }, SYNCED_COINS,
                             std::string(StartupNotice::FILE_LOST) + StartupNotice::FROM_SERVER},
                    LossCase{"DeviceKeyLost", [](DeviceLossTest& t) { t.LoseDeviceKey(); }, SYNCED_COINS,
                             std::string(StartupNotice::KEY_DAMAGED) + StartupNotice::FROM_SERVER},
                    LossCase{"LatestSaveDamaged",
                             [](DeviceLossTest& t) { t.phone.secure.Damage(PlayerController::LOCAL_PLAYER); },
                             SYNCED_COINS, std::string(StartupNotice::LAST_SAVE_DAMAGED) + StartupNotice::FROM_PREVIOUS},
                    LossCase{"BothSavesDamaged",
                             [](DeviceLossTest& t) {
                                 t.phone.secure.Damage(PlayerController::LOCAL_PLAYER);
                                 t.phone.secure.Damage(PlayerController::LOCAL_PLAYER, Generation::Previous);
                             },
                             SYNCED_COINS, std::string(StartupNotice::SAVE_DAMAGED) + StartupNotice::FROM_SERVER},
                    LossCase{"KeyringLost", [](DeviceLossTest& t) { t.phone.keyring.Clear(); }, DEVICE_COINS, ""},
                    LossCase{"KeyringDamaged", [](DeviceLossTest& t) { t.phone.keyring.Damage(); }, DEVICE_COINS, ""}),
    [](const testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

TEST_F(DeviceLossTest, WithTheSettingsAndTheKeyringLostAFreshStartIsOfferedInsteadOfTheNewPlayerQuestion) {
    LoseSettingsFile();
    phone.keyring.Clear();
    auto launch = Relaunch();
    auto& confirm = launch->Get<PotionConfirmMenuController>();
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.ShownText(), StartupNotice::NothingLeft(phone.storage));
    EXPECT_EQ(confirm.ShownText(),
              "This device's save file was damaged or missing, and no account was left on it.\nStart a new game?");
    confirm.ConfirmButton();
    ASSERT_TRUE(launch->ReachTown());
    EXPECT_NE(launch->players->GetCurrentPlayer()->PlayerID, playerID);
    // A fresh start is not a recovery: nothing more is said.
    EXPECT_FALSE(launch->Messages().IsShowing());
}

TEST_F(DeviceLossTest, WithTheKeyAndTheKeyringLostThePlayerIsToldAndMayStartOverOrSignIn) {
    LoseDeviceKey();
    phone.keyring.Clear();
    auto launch = Relaunch();
    auto& confirm = launch->Get<PotionConfirmMenuController>();
    ASSERT_TRUE(confirm.IsOpen()) << launch->Status();
    EXPECT_EQ(confirm.ShownText(),
              "This device's save key was damaged and the server could not restore your game.\nStart a new game?");
    EXPECT_NE(launch->Status(), LoginController::NO_ACCOUNT_ON_DEVICE_TEXT);
    // No: the sign-in choice, for a player whose account is linked to a service.
    confirm.NoButton();
    EXPECT_TRUE(launch->Get<ReturningPlayerPopupController>().IsShowing());
}

TEST_F(DeviceLossTest, ALostSaveWithTheBackendUnreachableSaysSoAndHowToGetItBack) {
    phone.secure.Damage(PlayerController::LOCAL_PLAYER);
    phone.secure.Damage(PlayerController::LOCAL_PLAYER, Generation::Previous);
    backend.backend.Stop();
    auto launch = Relaunch();
    const std::string expected = std::string(StartupNotice::SAVE_DAMAGED) + StartupNotice::UNREACHABLE;
    ASSERT_TRUE(launch->RunUntil([&] { return launch->Status() == expected; })) << launch->Status();
    EXPECT_EQ(launch->townSetups, 0);
    EXPECT_FALSE(launch->Get<PotionConfirmMenuController>().IsOpen());
}

// ---------------------------------------------------------------- records the game cannot fully read

class BackendRecordTest : public DeviceLossTest {
protected:
    // The next login is answered with this player record, and the device holds no save of its own.
    void AnswerLoginWith(const std::string& record) {
        phone.secure = MemorySecureStore{};
        CredentialStore(phone.secure, &phone.keyring).Mend();
        phone.http.Enqueue(HttpMethod::Post, std::string(EmbeddedBackend::IN_PROCESS_URL) + Server::LOGIN_PATH,
                           ScriptedHttp::Answer(200, R"({"forceUpdate":false,"player":)" + record + "}"));
    }
};

TEST_F(BackendRecordTest, AWrongTypedFieldGoesBackToItsStartingValueAndThePlayerPlaysOn) {
    AnswerLoginWith(R"({"PlayerID":)" + std::to_string(playerID) +
                    R"(,"Coins":"lots","Gems":7,"Level":3,"WeaponID":1,"ArmorID":2,"CreationDate":123})");
    auto launch = Relaunch();
    ASSERT_EQ(launch->townSetups, 1) << launch->Status();
    const Player& player = *launch->players->GetCurrentPlayer();
    EXPECT_EQ(player.PlayerID, playerID);
    EXPECT_EQ(player.Coins, 0);
    EXPECT_EQ(player.Gems, 7);
    EXPECT_EQ(player.Level, 3);
    EXPECT_EQ(player.CreationDate, IsoDate::MIN_VALUE);
    auto logged = [&](const std::string& text) {
        return std::any_of(launch->log->Lines().begin(), launch->log->Lines().end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("PLAYER IN ANSWER FIELD RESET TO ITS STARTING VALUE: Player.Coins"));
    EXPECT_TRUE(logged("PLAYER IN ANSWER FIELD RESET TO ITS STARTING VALUE: Player.CreationDate"));
}

TEST_F(BackendRecordTest, ARecordThatCannotBeReadIsSaidToBeThatNotANetworkError) {
    AnswerLoginWith(R"({"PlayerID":"me"})");
    auto launch = Relaunch();
    auto& confirm = launch->Get<PotionConfirmMenuController>();
    ASSERT_TRUE(confirm.IsOpen()) << launch->Status();
    EXPECT_EQ(confirm.ShownText(), std::string(Server::RECORD_UNREADABLE_ERROR) + StartupNotice::START_OVER_QUESTION);
    EXPECT_NE(launch->Status(), LoginController::NO_ACCOUNT_ON_DEVICE_TEXT);
    EXPECT_EQ(launch->townSetups, 0);
}

}  // namespace
}  // namespace delvyn::test
