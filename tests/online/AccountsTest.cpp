// Account links, the link offer and the display name, on a registered player of the embedded
// backend.
#include <gtest/gtest.h>

#include "online/NameEditPopupController.h"
#include "online/OnlineSettings.h"
#include "online/OnlineTestWorld.h"
#include "online/PlayerAccounts.h"
#include "online/SyncPlayerPopupController.h"
#include "online/TextUtility.h"

namespace delvyn::test {
namespace {

// Puts a registered player in town before each test. A fatal failure in SetUp skips the test body,
// so the tests can rely on a current player being there.
class AccountsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch.ReachQuestion());
        launch.Get<PotionConfirmMenuController>().ConfirmButton();
        ASSERT_TRUE(launch.ReachTown());
        // Lets traffic from registering and entering the town finish before the request log is
        // cleared, so that Sends counts just what the test itself causes.
        launch.RunFor(1.0);
        phone.http.ClearRequests();
    }

    // Returns the live record, not a copy: tests write fields through it directly, which by itself
    // neither saves nor sends anything.
    Player& Current() { return *launch.players->GetCurrentPlayer(); }
    PlayerAccounts& Accounts() { return launch.Get<PlayerAccounts>(); }
    SyncPlayerPopupController& Offer() { return launch.Get<SyncPlayerPopupController>(); }
    LoginController& Login() { return launch.Get<LoginController>(); }

    // The backend's copy of the current player, by a fresh login with the device's credential.
    Player BackendCopy() {
        Player probe;
        probe.PlayerID = Current().PlayerID;
        std::optional<Player> copy;
        // The callback writes to a local by reference, so it has to run within the short RunFor
        // below, before this method returns.
        launch.Get<Server>().PlayerLogin(Server::PlayerDict(probe), [&](std::optional<Player> player, bool,
                                                                        const std::string&) { copy = std::move(player); });
        launch.RunFor(0.1);
        EXPECT_TRUE(copy.has_value());
        // If no player came back, the check above has already failed the test; the blank player
        // just avoids reading an empty optional.
        return copy.value_or(Player{});
    }
    int Sends() const {
        int sends = 0;
        // Adds 1 for each request whose URL ends in the sync path, whatever host comes before it.
        // Other requests are left out.
        for (const auto& request : phone.http.Requests()) sends += request.url.ends_with(Server::SYNC_PATH);
        return sends;
    }

    // Declaration order matters: the phone is built from the backend and the launch from both, and
    // they are destroyed in reverse.
    TestBackend backend;
    TestDevice phone{backend};
    TestLaunch launch{phone, backend};
};

// ---------------------------------------------------------------- the offer

TEST_F(AccountsTest, TheOfferWaitsForLevelEightAndComesOnceEvenIfDeclined) {
    Current().Level = 7;
    EXPECT_FALSE(Accounts().ShouldShowSyncPopup());
    // A refusal because of the level must not use up the single offer, so the flag stays 0 at
    // level 7.
    EXPECT_EQ(phone.settings.GetInt(PlayerAccounts::HAS_ASKED_TO_SYNC), 0);
    Current().Level = 8;
    EXPECT_TRUE(Accounts().ShouldShowSyncPopup());
    // The question itself sets the flag, before the popup is even shown. Asking is therefore not
    // free of side effects: a second call returns false whatever the answer was, as the check at
    // level 30 shows.
    EXPECT_EQ(phone.settings.GetInt(PlayerAccounts::HAS_ASKED_TO_SYNC), 1);
    Offer().Show();
    Offer().NoThanksButton();
    Current().Level = 30;
    EXPECT_FALSE(Accounts().ShouldShowSyncPopup());
}

TEST_F(AccountsTest, LinksToFacebookPlayGamesOrGameCenterEndTheOfferButAppleAloneDoesNot) {
    // The pointer to member lets one loop body set a different id field of the player in each
    // case.
    struct Case {
        const char* what;
        std::optional<std::string> Player::*field;
        bool offered;
    };
    const Case cases[] = {{"Facebook", &Player::FBID, false},
                          {"Play Games", &Player::PlayGamesID, false},
                          {"Game Center", &Player::GameCenterID, false},
                          {"Apple", &Player::AppleUserID, true}};
    for (const Case& c : cases) {
        // A call that returns true sets this flag, and the next call would then return false
        // whatever the links are. It is cleared before both calls so that the links alone decide.
        phone.settings.DeleteKey(PlayerAccounts::HAS_ASKED_TO_SYNC);
        Current().Level = 8;
        // Unlinks all four services first, so an id from the previous case cannot affect this one.
        Current().FBID = Current().PlayGamesID = Current().GameCenterID = Current().AppleUserID = std::nullopt;
        Current().*c.field = "linked-id";
        EXPECT_EQ(Accounts().ShouldShowSyncPopup(), c.offered) << c.what;
        // An empty id is no link.
        phone.settings.DeleteKey(PlayerAccounts::HAS_ASKED_TO_SYNC);
        Current().*c.field = "";
        EXPECT_TRUE(Accounts().ShouldShowSyncPopup()) << c.what;
    }
}

TEST_F(AccountsTest, DecliningTwiceShowsTheSettingsHintOnlyTheFirstTime) {
    Offer().Show();
    ASSERT_TRUE(launch.Tap("syncPopup/panel/noThanksButton"));
    EXPECT_FALSE(Offer().IsShowing());
    EXPECT_EQ(launch.Messages().Message(), "You can sync your account in the settings at any time.");
    // This flag is stored apart from HAS_ASKED_TO_SYNC. It is what keeps the hint from appearing
    // on the second refusal below.
    EXPECT_EQ(phone.settings.GetInt(SyncPlayerPopupController::HAS_DENIED_SYNC), 1);
    // The hint has to be closed here, or the last check could not tell an old message from a new
    // one.
    ASSERT_TRUE(launch.Tap("messagePopup/background"));
    EXPECT_FALSE(launch.Messages().IsShowing());

    Offer().Show();
    Offer().NoThanksButton();
    EXPECT_FALSE(Offer().IsShowing());
    EXPECT_FALSE(launch.Messages().IsShowing());
}

TEST_F(AccountsTest, TheOfferShowsAButtonPerUnlinkedServiceAndAMarkPerLinkedOne) {
    Current().FBID = "fb-1";
    Offer().Show();
    EXPECT_FALSE(launch.Showing("syncPopup/panel/facebookButton"));
    EXPECT_TRUE(launch.Showing("syncPopup/panel/facebookLinked"));
    EXPECT_TRUE(launch.Showing("syncPopup/panel/googlePlayButton"));
    EXPECT_FALSE(launch.Showing("syncPopup/panel/googlePlayLinked"));
    EXPECT_TRUE(launch.Showing("syncPopup/panel/appleButton"));
    // Game Center shows neither a button nor a mark in this launch, so the rule of one or the
    // other holds only for services the popup offers here.
    EXPECT_FALSE(launch.Showing("syncPopup/panel/gameCenterButton"));
    EXPECT_FALSE(launch.Showing("syncPopup/panel/gameCenterLinked"));

    // A service button closes the offer and starts the link.
    phone.playGames.identity = {"pg-77", "Ayla", ""};
    // The identity is set before the tap because the scripted sign-in answers within it: the id is
    // checked below without running any time.
    ASSERT_TRUE(launch.Tap("syncPopup/panel/googlePlayButton"));
    EXPECT_FALSE(Offer().IsShowing());
    EXPECT_EQ(Current().PlayGamesID, "pg-77");
}

// ---------------------------------------------------------------- linking

// Facebook's Graph answers later, like the real one does.
class LateGraphFacebook : public ScriptedFacebook {
public:
    // Records the query and keeps the callback instead of calling it, so the test decides when the
    // answer arrives. A second request would replace the first callback.
    void GraphRequest(const std::string& query,
                      std::function<void(const std::map<std::string, std::string>&)> done) override {
        graphQueries.push_back(query);
        pending = std::move(done);
    }
    std::function<void(const std::map<std::string, std::string>&)> pending;
};

// Builds its own world instead of using the fixture, because the login controller has to be wired
// to the late-answering Facebook.
TEST(FacebookLinkTest, StoresTheIdAtOnceThenTheGrantedEmailWhenGraphAnswers) {
    TestBackend backend;
    TestDevice phone{backend};
    LateGraphFacebook facebook;
    facebook.identity = {"fb-123", "Ayla", "proof"};
    // The granted "email" permission is what leads to the Graph query; the test after this one
    // leaves it out and expects no query.
    facebook.granted = {"public_profile", "email"};
    TestLaunch launch(phone, backend);
    ASSERT_TRUE(launch.ReachQuestion());
    launch.Get<PotionConfirmMenuController>().ConfirmButton();
    ASSERT_TRUE(launch.ReachTown());
    const int playerID = launch.players->GetCurrentPlayer()->PlayerID;

    // Only Facebook and the message popup are supplied. The other services and screens are null,
    // so this controller is used for nothing but the Facebook link.
    LoginController login(launch.Get<Server>(), *launch.players, launch.Get<PlayerAccounts>(), phone.settings,
                          SignInServices{&facebook, nullptr, nullptr, nullptr},
                          LoginController::Screens{nullptr, &launch.Messages(), nullptr, {}});
    login.SyncWithFacebook();
    // This reference is read again after time has run and the email has arrived, so the player
    // object must stay in place throughout the link.
    Player& current = *launch.players->GetCurrentPlayer();
    EXPECT_EQ(facebook.graphQueries, (std::vector<std::string>{"/me?fields=email"}));
    EXPECT_EQ(current.FBID, "fb-123");
    // Accepts either an unset or an empty email; both mean that none has been stored yet.
    EXPECT_FALSE(current.Email.has_value() && !current.Email->empty());
    EXPECT_EQ(launch.Messages().Message(), "Thank you for syncing with Facebook!");
    launch.RunFor(1.0);
    // Checked first because calling an empty std::function throws. The answer comes a full second
    // after the link, so the email must be stored without the rest of the link waiting for it.
    ASSERT_TRUE(facebook.pending);
    facebook.pending({{"email", "ayla@example.test"}});
    EXPECT_EQ(current.Email, "ayla@example.test");
    EXPECT_EQ(current.PlayerID, playerID);  // a link never switches accounts
    // Gives the changed record time to reach the backend before the login below reads it back.
    launch.RunFor(1.0);

    Player probe;
    probe.PlayerID = playerID;
    std::optional<Player> copy;
    launch.Get<Server>().PlayerLogin(Server::PlayerDict(probe), [&](std::optional<Player> player, bool,
                                                                    const std::string&) { copy = std::move(player); });
    launch.RunFor(0.1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->FBID, "fb-123");
    EXPECT_EQ(copy->Email, "ayla@example.test");
}

TEST_F(AccountsTest, AFacebookLinkWithoutTheEmailPermissionAsksForNoEmail) {
    phone.facebook.identity = {"fb-9", "Ayla", ""};
    phone.facebook.granted = {"public_profile"};
    Login().SyncWithFacebook();
    EXPECT_TRUE(phone.facebook.graphQueries.empty());
    EXPECT_EQ(Current().FBID, "fb-9");
    EXPECT_FALSE(Current().Email.has_value() && !Current().Email->empty());
}

TEST_F(AccountsTest, FailedLinksSaySoAndChangeNothing) {
    phone.facebook.loginSucceeds = false;
    phone.playGames.succeeds = false;
    phone.apple.answer = AppleCredentialKind::Error;
    // A copy by value, so the comparison at the end covers the whole record and not just the id
    // fields.
    const Player before = Current();
    struct Case {
        std::function<void()> link;
        const char* message;
    };
    const Case cases[] = {
        {[&] { Login().SyncWithFacebook(); }, "Could not sync with Facebook. Please try again."},
        {[&] { Login().SyncWithGooglePlay(); }, "Could not sync with Google Play Games. Please try again later."},
        {[&] { Login().SyncWithApple(); }, "Error connecting to Apple Sign In services."},
    };
    for (const Case& c : cases) {
        c.link();
        EXPECT_EQ(launch.Messages().Message(), c.message);
        // Closed after each case so that the next message check cannot be met by the previous
        // case's text.
        launch.Messages().Close();
    }
    EXPECT_EQ(Current(), before);
    // A failed link must not send an unchanged record either.
    EXPECT_EQ(Sends(), 0);
}

TEST_F(AccountsTest, PlayGamesAndAppleLinksStoreTheirIdsAppleWithoutAMessage) {
    phone.playGames.identity = {"pg-1", "Ayla", ""};
    Login().SyncWithGooglePlay();
    EXPECT_EQ(Current().PlayGamesID, "pg-1");
    EXPECT_EQ(launch.Messages().Message(), "Thank you for syncing with Google Play Games!");
    // Closed so that the check after the Apple link sees only what that link does.
    launch.Messages().Close();
    phone.apple.identity = {"apple-1", "Ayla", ""};
    Login().SyncWithApple();
    EXPECT_EQ(Current().AppleUserID, "apple-1");
    EXPECT_FALSE(launch.Messages().IsShowing());
    launch.RunFor(1.0);
    // One send per link, even though no time runs between the two; they are not merged into one.
    EXPECT_EQ(Sends(), 2);
}

TEST_F(AccountsTest, UpdateAccountIdSetsTheFieldOnlyWhenItDiffersButAlwaysSavesAndSends) {
    // Set directly on the record, so the call below gets an id that is already stored. It must
    // still cause exactly one secure write and one send.
    Current().PlayGamesID = "pg-1";
    const int writes = phone.secure.WriteCount();
    Accounts().UpdateAccountID("pg-1", true);
    launch.RunFor(0.5);
    EXPECT_EQ(phone.secure.WriteCount(), writes + 1);
    EXPECT_EQ(Sends(), 1);
    // The second argument picks the field: true for Play Games, false for Game Center. The other
    // id is left as it was.
    Accounts().UpdateAccountID("gc-5", false);
    EXPECT_EQ(Current().GameCenterID, "gc-5");
    EXPECT_EQ(Current().PlayGamesID, "pg-1");
}

TEST_F(AccountsTest, AnAdoptedPlayGamesIdIsLinkedWithTheSignedInUsersProof) {
    // The player a Play Games login for `userId` finds (0: none).
    auto playGamesLoginFinds = [&](const std::string& userId) {
        Player posted;
        posted.PlayGamesID = userId;
        int found = 0;
        // Logs in by Play Games id alone, with a valid proof the backend makes for that id. A
        // result of 0 therefore means that no player is linked to it, not that the proof was bad.
        launch.Get<Server>().PlayerLogin(
            Server::PlayerDict(posted),
            [&](std::optional<Player> player, bool, const std::string&) { found = player ? player->PlayerID : 0; },
            backend.Proof(SignInProvider::GooglePlayGames, userId));
        launch.RunFor(0.1);
        return found;
    };
    // Identity, proof and signed-in state must be in place before the id is updated, since the
    // link is made with the proof of whoever is signed in at that time.
    phone.playGames.identity = {"pg-adopted", "Ayla", backend.Proof(SignInProvider::GooglePlayGames, "pg-adopted")};
    phone.playGames.authenticated = true;

    Accounts().UpdateAccountID("pg-adopted", true);
    launch.RunFor(0.5);
    EXPECT_EQ(playGamesLoginFinds("pg-adopted"), Current().PlayerID);

    // An id the signed-in user has no proof for stays in the record but is not linked.
    Accounts().UpdateAccountID("pg-other", true);
    launch.RunFor(0.5);
    // Being in the record and being linked are separate things: the synced copy carries
    // "pg-other", yet a login with that id finds nobody, because the signed-in user is still
    // "pg-adopted".
    EXPECT_EQ(BackendCopy().PlayGamesID, "pg-other");
    EXPECT_EQ(playGamesLoginFinds("pg-other"), 0);
}

// ---------------------------------------------------------------- the display name

TEST_F(AccountsTest, NamesAreCheckedForEmptinessThenForListedWordsAnywhere) {
    auto& popup = launch.Get<NameEditPopupController>();
    struct Case {
        const char* input;
        const char* message;  // null: accepted
    };
    // Listed words are found in any letter case and inside longer names, so "xxOGRExx" is refused,
    // while the space in "Ogr e" breaks the match. Only a zero-length name counts as empty: three
    // spaces are accepted, so input is not trimmed.
    const Case cases[] = {
        {"", "Username cannot be empty.\n Please input a name and try again."},
        {"TrOlLhunter", "The name you have chosen is inappropriate.\nPlease choose another."},
        {"Hobgoblins", "The name you have chosen is inappropriate.\nPlease choose another."},
        {"xxOGRExx", "The name you have chosen is inappropriate.\nPlease choose another."},
        {"   ", nullptr},
        {"Ayla the Bold", nullptr},
        {"Ogr e", nullptr},
    };
    for (const Case& c : cases) {
        // Taken anew for each case because every accepted name changes the player, and a refusal
        // must leave the latest name untouched.
        const std::optional<std::string> before = Current().PlayerName;
        int afterRuns = 0;
        popup.Setup(false, [&] { ++afterRuns; });
        EXPECT_EQ(popup.Heading(), NameEditPopupController::CHOOSE_HEADING);
        popup.SetInputText(c.input);
        ASSERT_TRUE(launch.Tap("nameEditPopup/panel/submitButton")) << c.input;
        if (c.message) {
            EXPECT_EQ(launch.Messages().Message(), c.message) << c.input;
            // After a refusal the popup stays open for another try, and the action passed to Setup
            // has not run.
            EXPECT_TRUE(popup.IsShowing()) << c.input;
            EXPECT_EQ(afterRuns, 0) << c.input;
            EXPECT_EQ(Current().PlayerName, before) << c.input;
            launch.Messages().Close();
        } else {
            EXPECT_FALSE(launch.Messages().IsShowing()) << c.input;
            EXPECT_FALSE(popup.IsShowing()) << c.input;
            EXPECT_EQ(afterRuns, 1) << c.input;
            EXPECT_EQ(Current().PlayerName, c.input) << c.input;
            launch.RunFor(1.0);  // the player types the next one a moment later
        }
    }
    launch.RunFor(1.0);
    // The last accepted case is the name the backend should end up with.
    EXPECT_EQ(BackendCopy().PlayerName, "Ogr e");
}

TEST_F(AccountsTest, TheSameNameSavesAndSendsNothingButStillRunsTheActionAndCloses) {
    auto& popup = launch.Get<NameEditPopupController>();
    // Stores the name first and lets its send finish. The request log and the write count are then
    // taken from a quiet state, so anything counted later comes from the submit.
    Accounts().UpdateAccountName("Ayla");
    launch.RunFor(1.0);
    phone.http.ClearRequests();
    const int writes = phone.secure.WriteCount();

    int afterRuns = 0;
    popup.Setup(true, [&] { ++afterRuns; });
    // Setup's first argument picks the heading: true for changing a name, false for choosing one.
    EXPECT_EQ(popup.Heading(), NameEditPopupController::CHANGE_HEADING);
    popup.SetInputText("Ayla");
    popup.SubmitButton();
    // A send that was merely delayed would still show up in the counts below.
    launch.RunFor(1.0);
    EXPECT_EQ(afterRuns, 1);
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(phone.secure.WriteCount(), writes);
    EXPECT_EQ(Sends(), 0);
}

TEST_F(AccountsTest, TheNameFieldTakesAtMostItsLengthWithoutSplittingACharacter) {
    auto& popup = launch.Get<NameEditPopupController>();
    popup.Setup(false, {});
    // The limit counts bytes. One byte less than the limit plus the two-byte "é" is one byte too
    // many, and a plain cut would keep half of the character. The whole character is dropped
    // instead, leaving the text one byte short of the limit.
    std::string longName(NameEditPopupController::MAX_INPUT_LENGTH - 1, 'a');
    longName += "\xc3\xa9";  // "é" straddles the limit
    popup.SetInputText(longName);
    EXPECT_EQ(popup.InputText(), std::string(NameEditPopupController::MAX_INPUT_LENGTH - 1, 'a'));
}

TEST(TextUtilityTest, TheShippedWordListIsFortySixLowerCaseWordsOfThreeToTenLetters) {
    std::string error;
    auto settings = OnlineSettings::Load(OnlineSettings::DefaultPath(), &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->inappropriateWords.size(), 46u);
    // Uses the same word rule that filters entries on loading, so a shipped word that broke it
    // would be dropped and the count of 46 would also fail.
    for (const std::string& word : settings->inappropriateWords) EXPECT_TRUE(TextUtility::IsListWord(word)) << word;
    EXPECT_FALSE(settings->appStoreUrl.empty());
    EXPECT_FALSE(settings->supportEmail.empty());
}

TEST(TextUtilityTest, BadListEntriesAreLeftOutAndWrongTypesRefused) {
    auto settings = OnlineSettings::FromJson(
        Json::parse(R"({"inappropriateWords":["ok","good","UPPER","waytoolongword","fine"]})"));
    ASSERT_TRUE(settings);
    // "ok" is too short, "UPPER" is not lower case and "waytoolongword" has 14 letters against a
    // maximum of 10. The remaining words keep their order.
    EXPECT_EQ(settings->inappropriateWords, (std::vector<std::string>{"good", "fine"}));
    std::string error;
    // A single bad entry is skipped, but a value of the wrong type fails the whole load, and the
    // error names the key. The error pointer is optional, as the next call shows.
    EXPECT_FALSE(OnlineSettings::FromJson(Json::parse(R"({"inappropriateWords":"good"})"), &error));
    EXPECT_NE(error.find("inappropriateWords"), std::string::npos);
    EXPECT_FALSE(OnlineSettings::FromJson(Json::parse(R"({"appStoreUrl":5})")));
    TextUtility text({"good"});
    EXPECT_TRUE(text.IsInappropriate("NoGOODnik"));
    // Matching ignores case but not spelling: a zero does not stand in for the letter o.
    EXPECT_FALSE(text.IsInappropriate("G00d"));
}

}  // namespace
}  // namespace delvyn::test
