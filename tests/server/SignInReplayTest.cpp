// Sign-in tokens are good once, within a short lifetime: a replayed token is refused by the same
// service, by a second service on the same database (another server process) and after a restart;
// on SQLite and (when DELVYN_TEST_PG_URL is set) PostgreSQL.
#include <gtest/gtest.h>

#include "server/support/TestDatabase.h"
#include "server/support/TestService.h"

namespace delvyn::backend::test {
namespace {

using nlohmann::json;

// One text for every refusal in these tests, whether the token was used, expired or too
// long-lived, so the client isn't told which it was.
constexpr const char* NOT_VERIFIED = "Your Facebook sign-in could not be verified. Please try again.";

class SignInReplayTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // A skip in SetUp also keeps the test body from running, so the bodies can use the database
    // without checking it.
    void SetUp() override {
        database = TestDatabase::Create(GetParam());
        if (!database) GTEST_SKIP() << POSTGRES_SKIP_MESSAGE;
    }

    // Each call makes a separate service on the same database, with the same keys and clock. Two
    // of them stand for two server processes: a token issued through one verifies at the other,
    // and a use is known to both only through the database.
    std::unique_ptr<TestService> Open(ServerSettings settings = FixtureSettings()) {
        return std::make_unique<TestService>(database->Url(), std::move(settings), keys, clock);
    }

    // A registered player with "fb-1" linked (through a fresh proof).
    TestService::Player LinkedPlayer(TestService& service) {
        // The token used for linking is spent by it, so a test that wants to log in afterwards has
        // to issue another.
        TestService::Player player = service.Register();
        EXPECT_GT(player.id, 0);
        auto link = service.Sync(player, {{"FBID", "fb-1"}, {"LastSync", "2024-05-01T10:00:00Z"}},
                                 {{"facebook", service.Token(SignInService::Facebook, "fb-1")}});
        EXPECT_EQ(link.status, 200) << link.body;
        return player;
    }

    static void ExpectRefused(const BackendResponse& answer, const std::string& what) {
        EXPECT_EQ(answer.status, 400) << what;
        EXPECT_EQ(answer.body, NOT_VERIFIED) << what;
        EXPECT_FALSE(answer.Header(Credential::CREDENTIAL_HEADER)) << what << ": no credential for a refused login";
    }

    // The services are local to the test bodies, so they are destroyed before the database, clock
    // and keys they were opened with.
    std::unique_ptr<TestDatabase> database;
    ServerTestClock clock;
    SignInToken::KeyPair keys = SignInToken::NewKeyPair();
};

TEST_P(SignInReplayTest, ATokenLogsInOnceAcrossServerProcessesAndRestarts) {
    auto first = Open();
    auto second = Open();  // another server process on the same database
    TestService::Player player = LinkedPlayer(*first);

    // The first process accepts the token, and then both must refuse it. The second has never seen
    // it, so it can know of the use only from the shared database.
    std::string token = first->Token(SignInService::Facebook, "fb-1");
    auto login = first->FacebookLogin("fb-1", token);
    ASSERT_EQ(login.status, 200) << login.body;
    EXPECT_EQ(json::parse(login.body)["player"]["PlayerID"], player.id);
    ASSERT_TRUE(login.Header(Credential::CREDENTIAL_HEADER));
    ExpectRefused(first->FacebookLogin("fb-1", token), "replayed on the same process");
    ExpectRefused(second->FacebookLogin("fb-1", token), "replayed on another process");

    // Now the other way round: used on the second process, replayed on the first. The new token
    // has the same user and time as the spent one, so uses must be told apart by the token itself
    // and not by its claims.
    std::string other = first->Token(SignInService::Facebook, "fb-1");  // same claims, same second
    ASSERT_EQ(second->FacebookLogin("fb-1", other).status, 200) << "a fresh token is taken";
    ExpectRefused(first->FacebookLogin("fb-1", other), "the fresh token replayed on the first process");

    // Both services go before the new one opens, so nothing kept in their memory can cause the
    // refusals that follow.
    first.reset();
    second.reset();
    auto restarted = Open();
    ExpectRefused(restarted->FacebookLogin("fb-1", token), "replayed after a restart");
    ExpectRefused(restarted->FacebookLogin("fb-1", other), "the other replayed after a restart");
    // Shows that the restarted service still accepts an unused token, so the two refusals above
    // are due to the replay.
    auto fresh = restarted->FacebookLogin("fb-1", restarted->Token(SignInService::Facebook, "fb-1"));
    EXPECT_EQ(fresh.status, 200) << fresh.body;
    player.credential = *fresh.Header(Credential::CREDENTIAL_HEADER);
    EXPECT_EQ(restarted->LoginByID(player).status, 200) << "the credential the sign-in issued works";
}

TEST_P(SignInReplayTest, ATokenThatLinkedAnAccountDoesNotAlsoLogIn) {
    auto service = Open();
    TestService::Player player = service->Register();
    // Linking counts as a use: the sync spends the proof, and the login that follows with the same
    // token is refused.
    std::string proof = service->Token(SignInService::Facebook, "fb-1");
    ASSERT_EQ(
        service->Sync(player, {{"FBID", "fb-1"}, {"LastSync", "2024-05-01T10:00:00Z"}}, {{"facebook", proof}}).status,
        200);
    ExpectRefused(service->FacebookLogin("fb-1", proof), "the link's proof used for a login");

    // The game may send one proof with two syncs in flight: the link is made by the first, the
    // second is stored and keeps it.
    auto again = service->Sync(player, {{"FBID", "fb-1"}, {"LastSync", "2024-05-01T11:00:00Z"}}, {{"facebook", proof}});
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(json::parse(again.body)["player"]["LastSync"], "2024-05-01T11:00:00Z");
    // A login with a fresh token succeeds, so fb-1 is still linked after the sync that repeated
    // the spent proof.
    EXPECT_EQ(service->FacebookLogin("fb-1", service->Token(SignInService::Facebook, "fb-1")).status, 200);

    // A replayed proof links nothing for another account.
    TestService::Player squatter = service->Register();
    ASSERT_EQ(service
                  ->Sync(squatter, {{"AppleUserID", "ap-1"}, {"LastSync", "2024-05-01T10:00:00Z"}},
                         {{"apple", service->Token(SignInService::Apple, "ap-1")}})
                  .status,
              200);
    // This proof is spent by linking ap-2 to the first player; the squatter then tries it again.
    std::string appleProof = service->Token(SignInService::Apple, "ap-2");
    ASSERT_EQ(service
                  ->Sync(player, {{"AppleUserID", "ap-2"}, {"LastSync", "2024-05-01T12:00:00Z"}}, {{"apple", appleProof}})
                  .status,
              200);
    // Unlinking needs no proof. It frees ap-2, so the squatter's attempt below can't fail merely
    // because the Apple user still belongs to someone else.
    ASSERT_EQ(service->Sync(player, {{"AppleUserID", nullptr}, {"LastSync", "2024-05-01T13:00:00Z"}}).status, 200);
    // The sync is answered with 200 even though the link is not made, so the status alone proves
    // nothing; the login below does.
    ASSERT_EQ(service
                  ->Sync(squatter, {{"AppleUserID", "ap-2"}, {"LastSync", "2024-05-01T14:00:00Z"}},
                         {{"apple", appleProof}})
                  .status,
              200);
    // Uses a fresh token, which itself is acceptable. The answer therefore says that ap-2 belongs
    // to no account; had the replay worked, this login would have found the squatter.
    auto login = service->Post("players/login", TestServer::Envelope({{"AppleUserID", "ap-2"}}),
                               TestServer::Bearer(service->Token(SignInService::Apple, "ap-2")));
    EXPECT_EQ(login.body, "No player is linked to this Apple account.") << "the replayed proof linked ap-2";
}

TEST_P(SignInReplayTest, ExpiredAndLongLivedTokensAreRefused) {
    auto service = Open();
    // With fb-1 linked, a login can't fail for want of an account, so the refusals below come from
    // the token.
    LinkedPlayer(*service);

    // The token lives 60 seconds and the clock moves on by exactly 60, so it is already refused at
    // the moment of expiry.
    std::string expiring = service->Token(SignInService::Facebook, "fb-1", 60);
    clock.Advance(60);
    ExpectRefused(service->FacebookLogin("fb-1", expiring), "expired");

    // The limit is inclusive: 601 seconds is refused and 600 is accepted.
    ExpectRefused(service->FacebookLogin("fb-1", service->Token(SignInService::Facebook, "fb-1", 601)),
                  "a lifetime beyond the default ten minutes");
    EXPECT_EQ(service->FacebookLogin("fb-1", service->Token(SignInService::Facebook, "fb-1", 600)).status, 200)
        << "the stand-ins' ten minutes";

    // The same pair of checks at 121 and 120 seconds shows that the limit follows the setting and
    // isn't fixed at ten minutes.
    ServerSettings shorter = FixtureSettings();
    shorter.maxSignInTokenLifetimeSeconds = 120;
    auto strict = Open(shorter);
    ExpectRefused(strict->FacebookLogin("fb-1", strict->Token(SignInService::Facebook, "fb-1", 121)),
                  "a lifetime beyond the setting");
    EXPECT_EQ(strict->FacebookLogin("fb-1", strict->Token(SignInService::Facebook, "fb-1", 120)).status, 200);
}

// Runs each test once per store. Without a PostgreSQL database, those runs skip themselves in
// SetUp.
INSTANTIATE_TEST_SUITE_P(Stores, SignInReplayTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreKindNamer());

}  // namespace
}  // namespace delvyn::backend::test
