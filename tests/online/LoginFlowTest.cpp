// Start-up and login end to end: the real client, login and popups against the embedded backend.
#include <gtest/gtest.h>

#include "online/CredentialStore.h"
#include "online/ForcedUpdatePopupController.h"
#include "online/OnlineTestWorld.h"
#include "online/PlayerAccounts.h"

namespace delvyn::test {
namespace {

// A device keeps its settings, its encrypted store and its record of requests across launches,
// while a TestLaunch is one run of the game on it. Tests therefore arrange a situation by running
// one launch, changing the device or the backend, and starting another.
class LoginFlowTest : public testing::Test {
protected:
    // A player registered on `device` (answering yes to the new-player question); its PlayerID.
    int RegisterOn(TestDevice& device) {
        // The launch ends on return, so the ID is read from the device's settings, where the next
        // launch will look for it. EXPECT is used because ASSERT cannot return from a function
        // with a result; a failed registration gives 0.
        TestLaunch launch(device, backend);
        EXPECT_TRUE(launch.ReachQuestion());
        launch.Get<PotionConfirmMenuController>().ConfirmButton();
        EXPECT_TRUE(launch.ReachTown());
        return device.settings.GetInt(LoginController::PLAYER_ID);
    }

    TestBackend backend;
    // Declared after the backend because it is built with a reference to it, and members are built
    // in order of declaration.
    TestDevice phone{backend};
};

TEST_F(LoginFlowTest, ANewPlayerRegistersAndReachesTheTown) {
    TestLaunch launch(phone, backend);
    ASSERT_TRUE(launch.ReachQuestion());
    EXPECT_EQ(launch.Get<PotionConfirmMenuController>().ShownText(), "Are you a \n NEW PLAYER?");
    EXPECT_FALSE(launch.Get<NewLandingPageController>().IsMovingToTown());

    // Goes through the scene by path, so this also fails when the button is hidden or not wired
    // up, which a direct call to ConfirmButton would miss.
    ASSERT_TRUE(launch.Tap("confirmDialog/confirmButton"));
    EXPECT_EQ(launch.Status(), "Creating account...");
    ASSERT_TRUE(launch.ReachTown());

    // The ID is compared in two places: the settings, which the next launch reads, and the player
    // now in play.
    const int playerID = phone.settings.GetInt(LoginController::PLAYER_ID);
    ASSERT_GT(playerID, 0);
    ASSERT_TRUE(launch.players->HasCurrentPlayer());
    const Player& player = *launch.players->GetCurrentPlayer();
    EXPECT_EQ(player.PlayerID, playerID);
    EXPECT_EQ(player.Coins, 100);  // the backend's starting values won
    EXPECT_FALSE(player.PlayerZones.empty());
    EXPECT_EQ(launch.townSetups, 1);
    // The device keeps the account's credential in the encrypted store, for this account only.
    CredentialStore credentials(phone.secure);
    EXPECT_TRUE(credentials.For(playerID).has_value());
    // A lookup for another ID gives nothing, so a credential cannot be sent for the wrong account.
    EXPECT_FALSE(credentials.For(playerID + 1).has_value());
    EXPECT_FALSE(launch.Messages().IsShowing());
}

TEST_F(LoginFlowTest, TheNextLaunchLogsInWithTheStoredIdAndSyncsWithItsCredential) {
    const int playerID = RegisterOn(phone);
    ASSERT_GT(playerID, 0);

    TestLaunch second(phone, backend);
    // Waits for the login status first, which shows that the stored ID was used before the town
    // came up.
    ASSERT_TRUE(second.RunUntil([&] { return second.Status() == LoginController::LOGGING_IN_TEXT; }));
    ASSERT_TRUE(second.ReachTown());
    EXPECT_FALSE(second.Get<PotionConfirmMenuController>().IsOpen());
    EXPECT_EQ(second.players->GetCurrentPlayer()->PlayerID, playerID);

    // A change reaches the backend: the sync carried the credential.
    second.players->AddCoinsToPlayer(50);
    second.RunFor(1.0);
    // Forgets the requests made so far, so that the count further down covers only the login sent
    // from here.
    phone.http.ClearRequests();
    // Only the ID is filled in, so the coins that come back can only be the backend's.
    Player probe;
    probe.PlayerID = playerID;
    std::optional<Player> fromBackend;
    // Asks the backend directly, because the controller's own player would show the new balance
    // even if the sync had failed. The callback writes to a local variable, which is still alive
    // when the answer is delivered during the short run below.
    second.Get<Server>().PlayerLogin(Server::PlayerDict(probe),
                                     [&](std::optional<Player> player, bool, const std::string&) {
                                         fromBackend = std::move(player);
                                     });
    second.RunFor(0.1);
    ASSERT_TRUE(fromBackend.has_value());
    // The 100 coins a new player starts with plus the 50 added above.
    EXPECT_EQ(fromBackend->Coins, 150);
    ASSERT_EQ(phone.http.Requests().size(), 1u);
    EXPECT_EQ(phone.http.Requests()[0].headerName, "Authorization");
}

// The player sees no message here because nothing was lost: the device's own copy is enough to
// play on.
TEST_F(LoginFlowTest, AKnownDeviceStartsOnItsOwnRecordWhenTheBackendIsUnreachable) {
    const int playerID = RegisterOn(phone);
    backend.backend.Stop();

    TestLaunch offline(phone, backend);
    ASSERT_TRUE(offline.ReachTown());
    EXPECT_EQ(offline.players->GetCurrentPlayer()->PlayerID, playerID);
    EXPECT_FALSE(offline.Messages().IsShowing());
    EXPECT_FALSE(offline.Get<PotionConfirmMenuController>().IsOpen());
}

TEST_F(LoginFlowTest, AStoredIdWithoutAnyRecordStaysOnTheLandingScreen) {
    RegisterOn(phone);
    backend.backend.Stop();
    // Removes the save but leaves the player ID in the settings, so the game knows who the player
    // is and has nothing to load. The value is deleted, not damaged, so no loss is reported.
    phone.secure.Delete(PlayerController::LOCAL_PLAYER);

    TestLaunch launch(phone, backend);
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Status() == LoginController::NO_ACCOUNT_ON_DEVICE_TEXT; }));
    // Runs on for a while to show that the landing screen is where start-up ends, not a stop on
    // the way to the town.
    launch.RunFor(5.0);
    EXPECT_TRUE(launch.Showing("landing"));
    EXPECT_EQ(launch.townSetups, 0);
    EXPECT_FALSE(launch.players->HasCurrentPlayer());
}

TEST_F(LoginFlowTest, ARegistrationThatCannotReachTheBackendEndsOnTheBlockingScreen) {
    {
        // A first launch that only got as far as the content, so a copy is on the device.
        TestLaunch first(phone, backend);
        // Reaching the question is enough, and registering here would give the next launch an
        // account to log in with.
        ASSERT_TRUE(first.ReachQuestion());
    }
    backend.backend.Stop();

    TestLaunch launch(phone, backend);
    ASSERT_TRUE(launch.ReachQuestion());
    launch.Get<PotionConfirmMenuController>().ConfirmButton();
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Messages().IsShowing(); }));
    EXPECT_TRUE(launch.Messages().IsBlocking());
    EXPECT_EQ(launch.Messages().Message(), "NO INTERNET CONNECTION.\n PLEASE EXIT GAME AND CONNECT TO INTERNET.");
    // No ID may be stored for an account that was never created, or the next launch would try to
    // log in with it.
    EXPECT_EQ(phone.settings.GetInt(LoginController::PLAYER_ID), 0);
    // Nothing leaves it: a tap on the background is swallowed, a later message changes nothing.
    EXPECT_TRUE(launch.Tap("messagePopup/background"));
    EXPECT_TRUE(launch.Messages().IsShowing());
    // Both calls would work on an ordinary message. While a blocking one is up, neither may close
    // it or replace its text.
    launch.Messages().Close();
    launch.Messages().Show("something else");
    EXPECT_TRUE(launch.Messages().IsShowing());
    EXPECT_EQ(launch.Messages().Message(), LoginController::NO_INTERNET_TEXT);
    launch.RunFor(5.0);
    EXPECT_EQ(launch.townSetups, 0);
}

// Asking for the player when there is none is treated as a failed account, not as an empty answer,
// so code that may run before login has to ask HasCurrentPlayer first.
TEST_F(LoginFlowTest, APlayerAskedForBeforeLoginBlocksTheGameWithTheSupportAddress) {
    TestLaunch launch(phone, backend);
    ASSERT_FALSE(launch.players->HasCurrentPlayer());
    // Shows that HasCurrentPlayer itself has no such effect.
    EXPECT_FALSE(launch.Messages().IsShowing());

    // Returns null and also raises the blocking message checked below.
    EXPECT_EQ(launch.players->GetCurrentPlayer(), nullptr);
    EXPECT_TRUE(launch.Messages().IsShowing());
    EXPECT_TRUE(launch.Messages().IsBlocking());
    EXPECT_EQ(launch.Messages().Message(),
              "An error has occured retrieving your account. Please contact help@delvyn.test");
    EXPECT_TRUE(launch.Tap("messagePopup/background"));
    EXPECT_TRUE(launch.Messages().IsShowing());
}

TEST_F(LoginFlowTest, ARefusedRegistrationAlsoBlocksAndTheNextLaunchAsksAgain) {
    {
        TestLaunch launch(phone, backend);
        ASSERT_TRUE(launch.ReachQuestion());
        // Queued before the answer to the question, since confirming sends the registration. The
        // scripted answer stands in for the backend's, so the backend itself never creates an
        // account.
        phone.http.Enqueue(HttpMethod::Post, std::string(EmbeddedBackend::IN_PROCESS_URL) + Server::REGISTER_PATH,
                           ScriptedHttp::Answer(500, "The server could not complete the request."));
        launch.Get<PotionConfirmMenuController>().ConfirmButton();
        ASSERT_TRUE(launch.RunUntil([&] { return launch.Messages().IsBlocking(); }));
    }
    TestLaunch again(phone, backend);
    // The question comes up only when no account is known, so the refused registration left
    // nothing that looks like one.
    EXPECT_TRUE(again.ReachQuestion());
}

// The third argument is the application's version, here older than the content asks for.
TEST_F(LoginFlowTest, ContentForANewerApplicationOpensTheForcedUpdatePopupAndStopsStartUp) {
    TestLaunch launch(phone, backend, "0.9.0");
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Get<ForcedUpdatePopupController>().IsShowing(); }));
    // Start-up has to stay stopped: in these ten seconds no question, status text or further
    // request may appear.
    launch.RunFor(10.0);
    EXPECT_FALSE(launch.Get<PotionConfirmMenuController>().IsOpen());
    EXPECT_EQ(launch.Status(), "");
    EXPECT_TRUE(phone.http.Requests().size() == 1u);  // the content, nothing else
    ASSERT_TRUE(launch.Tap("forcedUpdatePopup/panel/updateButton"));
    ASSERT_EQ(phone.web.Opened().size(), 1u);
    EXPECT_EQ(phone.web.Opened()[0], "https://store.example/delvyn");
    // Opening the store does not dismiss the popup, so the player cannot go on with the old
    // application.
    EXPECT_TRUE(launch.Get<ForcedUpdatePopupController>().IsShowing());
}

// ---------------------------------------------------------------- a player on a new device

enum class Service { Facebook, PlayGames, Apple };

// The button name serves twice, as the last part of the scene path to tap and as the name of the
// test.
struct ServiceCase {
    Service service;
    const char* button;
    SignInProvider provider;
};

// The phone plays the old device and the tablet the new one, with one backend between them. What
// links the two is the user ID at the sign-in service, since the devices share no storage.
class ReturningPlayerTest : public LoginFlowTest, public testing::WithParamInterface<ServiceCase> {
protected:
    // Signs `device`'s scripted service in as `userId` with a proof the backend believes.
    void SignInAs(TestDevice& device, Service service, const std::string& userId) {
        // The proof is issued for the provider of the current case. All three scripted services
        // receive the same identity, but only the one whose button is tapped gets to use it.
        SignInIdentity identity{userId, "Ayla", backend.Proof(GetParam().provider, userId)};
        device.facebook.identity = identity;
        device.facebook.granted = {"public_profile"};
        device.playGames.identity = identity;
        device.apple.identity = identity;
        (void)service;
    }

    // The launch must already have a player logged in, because this ties the service's user to the
    // current account. The second of running time lets the request finish before the launch is
    // closed.
    void Link(TestLaunch& launch, Service service) {
        LoginController& login = launch.Get<LoginController>();
        if (service == Service::Facebook) login.SyncWithFacebook();
        if (service == Service::PlayGames) login.SyncWithGooglePlay();
        if (service == Service::Apple) login.SyncWithApple();
        launch.RunFor(1.0);
    }

    // A new device up to the returning-player popup.
    void ToReturningPopup(TestLaunch& launch) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(launch.ReachQuestion());
        ASSERT_TRUE(launch.Tap("confirmDialog/noButton"));
        ASSERT_TRUE(launch.Get<ReturningPlayerPopupController>().IsShowing());
    }

    // Starts with empty storage, so it has no player ID or credential until a login brings them.
    TestDevice tablet{backend};
};

// Registers and links on the phone, then signs in on the tablet as the same user and expects the
// same player.
TEST_P(ReturningPlayerTest, LogsInThroughALinkedServiceAndGetsACredentialOfItsOwn) {
    const Service service = GetParam().service;
    SignInAs(phone, service, "user-42");
    int playerID = 0;
    {
        TestLaunch launch(phone, backend);
        ASSERT_TRUE(launch.ReachQuestion());
        launch.Get<PotionConfirmMenuController>().ConfirmButton();
        ASSERT_TRUE(launch.ReachTown());
        playerID = launch.players->GetCurrentPlayer()->PlayerID;
        Link(launch, service);
    }

    // The same user ID as on the phone, which is what the backend finds the player by.
    SignInAs(tablet, service, "user-42");
    TestLaunch launch(tablet, backend);
    ToReturningPopup(launch);
    ASSERT_TRUE(launch.Tap(std::string("returningPlayerPopup/panel/") + GetParam().button));
    EXPECT_FALSE(launch.Get<ReturningPlayerPopupController>().IsShowing());
    ASSERT_TRUE(launch.ReachTown());
    EXPECT_EQ(launch.players->GetCurrentPlayer()->PlayerID, playerID);
    EXPECT_EQ(tablet.settings.GetInt(LoginController::PLAYER_ID), playerID);
    // The tablet's store was empty before, so this credential must have come with the login
    // through the service.
    EXPECT_TRUE(CredentialStore(tablet.secure).For(playerID).has_value());
    EXPECT_FALSE(launch.Messages().IsShowing());
}

// The sign-in itself succeeds here; it is the backend that finds no player for the user. The
// player must be able to choose another service, so the popup returns and the message does not
// block.
TEST_P(ReturningPlayerTest, AnUnlinkedUserSeesTheBackendsSentenceAndThePopupAgain) {
    SignInAs(tablet, GetParam().service, "nobody-linked");
    TestLaunch launch(tablet, backend);
    ToReturningPopup(launch);
    ASSERT_TRUE(launch.Tap(std::string("returningPlayerPopup/panel/") + GetParam().button));
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Messages().IsShowing(); }));
    EXPECT_TRUE(launch.Get<ReturningPlayerPopupController>().IsShowing());
    EXPECT_NE(launch.Messages().Message().find("No player is linked"), std::string::npos) << launch.Messages().Message();
    EXPECT_FALSE(launch.Messages().IsBlocking());
    EXPECT_EQ(tablet.settings.GetInt(LoginController::PLAYER_ID), 0);
    EXPECT_EQ(launch.townSetups, 0);
}

// No player is linked to this user in this test, yet the refusal speaks of verification, so the
// proof is judged before any player is looked up.
TEST_P(ReturningPlayerTest, AProofTheBackendDoesNotBelieveIsRefused) {
    SignInAs(tablet, GetParam().service, "user-42");
    // Issued with a newly generated key for the right provider, user and time, so the key is the
    // only thing the backend can object to.
    SignInIdentity forged{"user-42", "Ayla",
                          DevSignInKey::Generate().Issue(GetParam().provider, "user-42", UnixSeconds(backend.clock))};
    // Only the identities are replaced; the permissions set by SignInAs stay, so sign-in on the
    // device still succeeds.
    tablet.facebook.identity = forged;
    tablet.playGames.identity = forged;
    tablet.apple.identity = forged;
    TestLaunch launch(tablet, backend);
    ToReturningPopup(launch);
    ASSERT_TRUE(launch.Tap(std::string("returningPlayerPopup/panel/") + GetParam().button));
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Messages().IsShowing(); }));
    EXPECT_NE(launch.Messages().Message().find("could not be verified"), std::string::npos) << launch.Messages().Message();
    EXPECT_TRUE(launch.Get<ReturningPlayerPopupController>().IsShowing());
}

// Runs the three tests above once per service, nine in all.
INSTANTIATE_TEST_SUITE_P(Services, ReturningPlayerTest,
                         testing::Values(ServiceCase{Service::Facebook, "facebookButton", SignInProvider::Facebook},
                                         ServiceCase{Service::PlayGames, "googlePlayButton",
                                                     SignInProvider::GooglePlayGames},
                                         ServiceCase{Service::Apple, "appleButton", SignInProvider::Apple}),
                         [](const auto& info) { return std::string(info.param.button); });

// Each service fails in its own way before the backend is involved: a login that does not succeed,
// a refused connection, and a credential of a kind the game does not accept.
TEST_F(LoginFlowTest, FailedSignInsReopenTheReturningPopupWithTheirMessages) {
    TestDevice tablet{backend};
    tablet.facebook.loginSucceeds = false;
    tablet.playGames.succeeds = false;
    tablet.apple.answer = AppleCredentialKind::Password;
    TestLaunch launch(tablet, backend);
    ASSERT_TRUE(launch.ReachQuestion());
    launch.Get<PotionConfirmMenuController>().NoButton();
    auto& popup = launch.Get<ReturningPlayerPopupController>();

    // A cancelled Facebook login just offers the choice again.
    popup.FacebookButton();
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_FALSE(launch.Messages().IsShowing());
    EXPECT_EQ(tablet.facebook.lastPermissions, (std::vector<std::string>{"public_profile", "email"}));

    popup.GooglePlayButton();
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_EQ(launch.Messages().Message(), "Error connecting to Google Play Games services.");
    EXPECT_EQ(launch.Status(), "Finding account...");
    // Closed so that the next check sees the message from the Apple button and not this one.
    launch.Messages().Close();

    popup.AppleButton();
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_TRUE(launch.Messages().IsShowing());
    EXPECT_EQ(launch.Messages().Message(), "Error connecting to Apple Sign In services.");
    launch.RunFor(2.0);
    // The failed sign-ins had nothing to send, so no login request may have gone out.
    EXPECT_EQ(tablet.http.Requests().size(), 1u);  // only the content was ever asked for

    // Back asks the new-player question again; yes closes the popup and registers.
    launch.Messages().Close();
    popup.BackButton();
    EXPECT_FALSE(popup.IsShowing());
    ASSERT_TRUE(launch.Get<PotionConfirmMenuController>().IsOpen());
    // Puts the popup up beside the open question, so that the confirmation has something to close.
    popup.Show();
    launch.Get<PotionConfirmMenuController>().ConfirmButton();
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_TRUE(launch.ReachTown());
}

TEST_F(LoginFlowTest, TheReturningPopupShowsPlayGamesAndHidesGameCenterAndUnsupportedApple) {
    TestDevice tablet{backend};
    // Set before the launch, so that the game finds the service unsupported from its first frame.
    tablet.apple.supported = false;
    TestLaunch launch(tablet, backend);
    auto& popup = launch.Get<ReturningPlayerPopupController>();
    // Shown directly, without going through the question, since only the choice of buttons matters
    // here.
    popup.Show();
    EXPECT_TRUE(launch.Showing("returningPlayerPopup/panel/googlePlayButton"));
    EXPECT_TRUE(launch.Showing("returningPlayerPopup/panel/facebookButton"));
    EXPECT_FALSE(launch.Showing("returningPlayerPopup/panel/gameCenterButton"));
    EXPECT_FALSE(launch.Showing("returningPlayerPopup/panel/appleButton"));
    // And Apple's per-frame update only runs where it is supported.
    launch.RunFor(1.0);
    EXPECT_EQ(tablet.apple.updates, 0);
    EXPECT_TRUE(tablet.playGames.initialized);
    EXPECT_EQ(tablet.facebook.activations, 1);
}

// One failing service must not hold up the others: Facebook is neither activated nor silent about
// it, while Play Games and Apple still start.
TEST_F(LoginFlowTest, StartUpBringsTheSignInServicesUp) {
    phone.facebook.initSucceeds = false;
    TestLaunch launch(phone, backend);
    launch.RunFor(1.0);
    EXPECT_EQ(phone.facebook.activations, 0);
    bool logged = false;
    // Compares whole lines, so the log must hold exactly this sentence.
    for (const auto& line : launch.log->Lines()) logged |= line == "Failed to Initialize the Facebook SDK";
    EXPECT_TRUE(logged);
    EXPECT_TRUE(phone.playGames.initialized);
    EXPECT_GT(phone.apple.updates, 0);
}

}  // namespace
}  // namespace delvyn::test
