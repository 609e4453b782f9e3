// Rate limits of logins, sign-ins and syncs, per client address and per account: over a limit the
// answer is 429 with Retry-After and a sentence, and the limit recovers on the manual clock.
#include <gtest/gtest.h>

#include "server/support/TestDatabase.h"
#include "server/support/TestService.h"

namespace delvyn::backend::test {
namespace {

using nlohmann::json;

// The database, clock and key pair live as long as the test, while the service can be replaced
// through Open. A test registers players only after its first Open, since until then there is no
// service.
class RequestLimitsTest : public ::testing::Test {
protected:
    // Wide limits everywhere except the ones a test narrows.
    static ServerSettings Settings() {
        // In these limits the first number is how many requests may come at once and the second
        // how many come back per minute. 1000 and 6000 therefore mean a burst of 1000 and then 100
        // a second, more than these tests use, so that only a limit a test narrows can refuse a
        // request.
        ServerSettings settings = FixtureSettings();
        settings.registrationBurst = 1000;
        settings.credentialsPerAccount = 100;  // sign-ins add credentials; the first must stay good
        // The list holds pointers so that the assignment changes the settings themselves; a loop
        // over values would fill copies.
        for (auto* limits : {&settings.loginLimits, &settings.signInLimits, &settings.syncLimits}) {
            *limits = {{1000, 6000}, {1000, 6000}};
        }
        return settings;
    }

    // Opening again keeps the accounts, since the database stays the same, but starts with fresh
    // limits. The new service is built before the old one is released, so for a moment both are
    // open on that database.
    void Open(const ServerSettings& settings) {
        service = std::make_unique<TestService>(database->Url(), settings, keys, clock);
    }

    // A sync stamped later than every one before, so that each is stored.
    BackendResponse Sync(const TestService::Player& player, const std::string& address = TestService::ADDRESS) {
        // The stamp goes up by a second per call whatever the clock shows, so several syncs at the
        // same clock time still have rising LastSync values.
        return service->Sync(player, {{"LastSync", IsoDate::Format(DateTime(std::chrono::seconds(++stamp)))}}, nullptr,
                             address);
    }

    // The ASSERT guards the dereference on the next line. It leaves only this helper, so the
    // calling test carries on after a failure. The last check makes sure that a refused request is
    // not handed a credential.
    static void ExpectLimited(const BackendResponse& answer, const std::string& retryAfter, const std::string& sentence) {
        EXPECT_EQ(answer.status, 429) << answer.body;
        ASSERT_TRUE(answer.Header("Retry-After")) << sentence;
        EXPECT_EQ(*answer.Header("Retry-After"), retryAfter) << sentence;
        EXPECT_EQ(answer.body, sentence);
        EXPECT_EQ(answer.contentType, "text/plain; charset=utf-8");
        EXPECT_FALSE(answer.Header(Credential::CREDENTIAL_HEADER));
    }

    std::unique_ptr<TestDatabase> database = TestDatabase::Create(StoreKind::Sqlite);
    ServerTestClock clock;
    SignInToken::KeyPair keys = SignInToken::NewKeyPair();
    // Declared after the database, clock and keys it is built from, so it is destroyed before
    // them.
    std::unique_ptr<TestService> service;
    int64_t stamp = 1'700'000'000;
};

TEST_F(RequestLimitsTest, SyncsArePerAccountAndRecoverWithTime) {
    ServerSettings settings = Settings();
    settings.syncLimits.perAccount = {3, 30};  // three at once, then one every two seconds
    Open(settings);
    TestService::Player alice = service->Register();
    TestService::Player bob = service->Register();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Sync(alice).status, 200) << i;
    auto limited = Sync(alice);
    // The burst of three is used up and 30 a minute gives one back every 2 seconds, hence the 2 in
    // Retry-After.
    ExpectLimited(limited, "2", "Too many saves for this account. Please try again later.");
    EXPECT_EQ(Sync(bob).status, 200) << "another account on the same address is not held back";

    // After 1.5 seconds three quarters of a request have come back and half a second is missing.
    // Retry-After has whole seconds, so this is rounded up to 1; rounded down it would invite a
    // retry that is refused again.
    clock.Advance(1.5);
    ExpectLimited(Sync(alice), "1", "Too many saves for this account. Please try again later.");
    clock.Advance(0.5);
    EXPECT_EQ(Sync(alice).status, 200) << "one more after two seconds";
    EXPECT_EQ(Sync(alice).status, 429);
    // An hour would give back 1800 requests, but the share is capped at its burst of 3.
    clock.Advance(3600);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Sync(alice).status, 200) << "refilled to the burst " << i;
    EXPECT_EQ(Sync(alice).status, 429) << "and no more";
}

TEST_F(RequestLimitsTest, EachRouteIsLimitedPerAddress) {
    Open(Settings());
    TestService::Player player = service->Register();
    // Links the Facebook ID to the account first, since the sign-in route below finds the player
    // by it.
    ASSERT_EQ(service
                  ->Sync(player, {{"FBID", "fb-1"}, {"LastSync", "2024-05-01T10:00:00Z"}},
                         {{"facebook", service->Token(SignInService::Facebook, "fb-1")}})
                  .status,
              200);
    // Each row names the limit to narrow by a pointer to a settings member and carries a function
    // that sends one request. The functions capture by reference and look up the service when
    // called, so they use the one opened in the loop and not the one that registered the player.
    const struct {
        const char* route;
        ServerSettings::RouteLimits ServerSettings::*limits;
        std::function<BackendResponse(const std::string& address)> send;
        const char* sentence;
    } routes[] = {
        {"login", &ServerSettings::loginLimits,
         [&](const std::string& address) { return service->LoginByID(player, address); },
         "Too many logins from this address. Please try again later."},
        {"sign-in", &ServerSettings::signInLimits,
         [&](const std::string& address) {
             return service->FacebookLogin("fb-1", service->Token(SignInService::Facebook, "fb-1"), address);
         },
         "Too many sign-ins from this address. Please try again later."},
        {"sync", &ServerSettings::syncLimits, [&](const std::string& address) { return Sync(player, address); },
         "Too many saves from this address. Please try again later."},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.route);
        ServerSettings settings = Settings();
        (settings.*route.limits).perAddress = {2, 6};
        // A new service for each route gives the same two addresses a full share again.
        Open(settings);
        for (int i = 0; i < 2; ++i) ASSERT_EQ(route.send("203.0.113.5").status, 200) << i;
        // Six a minute is one every 10 seconds. After 9 of them the request is still refused, and
        // that refusal must cost nothing, or the one a second later would fail too.
        ExpectLimited(route.send("203.0.113.5"), "10", route.sentence);
        EXPECT_EQ(route.send("203.0.113.6").status, 200) << "another address has its own share";
        clock.Advance(9);
        EXPECT_EQ(route.send("203.0.113.5").status, 429);
        clock.Advance(1);
        EXPECT_EQ(route.send("203.0.113.5").status, 200) << "six a minute: one every ten seconds";
    }
}

// The login share of 3 goes to the unreadable body and the two sign-ins, the last of which is
// stopped by the sign-in limit of 1. The fourth request has an unreadable body again but now gets
// 429 where the first got 400, so the count comes before the parsing.
TEST_F(RequestLimitsTest, LoginsCountForTheirAddressBeforeTheirBodyIsRead) {
    ServerSettings settings = Settings();
    settings.loginLimits.perAddress = {3, 1};
    settings.signInLimits.perAddress = {1, 1};
    Open(settings);
    EXPECT_EQ(service->Post("players/login", "not json").status, 400);
    EXPECT_EQ(service->Post("players/login", TestServer::Envelope({{"FBID", "fb-1"}}), "Bearer x").status, 400);
    EXPECT_EQ(service->Post("players/login", TestServer::Envelope({{"FBID", "fb-1"}}), "Bearer y").status, 429)
        << "one sign-in a minute";
    ExpectLimited(service->Post("players/login", "not json"), "60",
                  "Too many logins from this address. Please try again later.");
}

TEST_F(RequestLimitsTest, AnIpv6ClientIsCountedByItsNetwork) {
    const std::pair<const char*, const char*> keys[] = {
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"::ffff:192.0.2.1", "192.0.2.1"},
        {"192.0.2.1", "192.0.2.1"},
        {"in-process", "in-process"},
    };
    // The key keeps the first four groups, which are 64 bits, and drops the rest. An IPv4 address
    // written in IPv6 form gets the key of the plain IPv4 address, so one client does not have two
    // shares, and a text that is no address is used as it stands.
    for (const auto& [address, key] : keys) EXPECT_EQ(RequestLimits::AddressKey(address), key) << address;

    ServerSettings settings = Settings();
    settings.registrationBurst = 2;
    Open(settings);
    EXPECT_GT(service->Register("2001:db8:1:2::1").id, 0);
    EXPECT_GT(service->Register("2001:db8:1:2::2").id, 0);
    // This address differs from the first two only in its second half, so it shares their key. An
    // ID of 0 is how the helper shows that the registration was refused.
    EXPECT_EQ(service->Register("2001:db8:1:2:ffff::3").id, 0) << "the same /64 has used its share";
    EXPECT_GT(service->Register("2001:db8:1:3::1").id, 0);
}

TEST_F(RequestLimitsTest, LoginsAndSignInsArePerAccount) {
    ServerSettings settings = Settings();
    settings.loginLimits.perAccount = {2, 1};
    settings.signInLimits.perAccount = {1, 1};
    Open(settings);
    TestService::Player player = service->Register();
    ASSERT_EQ(service
                  ->Sync(player, {{"FBID", "fb-1"}, {"LastSync", "2024-05-01T10:00:00Z"}},
                         {{"facebook", service->Token(SignInService::Facebook, "fb-1")}})
                  .status,
              200);

    // The address changes with each login, so only the count for the account can explain the
    // refusal of the third.
    EXPECT_EQ(service->LoginByID(player, "192.0.2.1").status, 200);
    EXPECT_EQ(service->LoginByID(player, "192.0.2.2").status, 200);
    ExpectLimited(service->LoginByID(player, "192.0.2.3"), "60",
                  "Too many logins for this account. Please try again later.");

    // The account's logins are used up at this point, yet the sign-in passes: the two kinds are
    // counted apart.
    EXPECT_EQ(service->FacebookLogin("fb-1", service->Token(SignInService::Facebook, "fb-1")).status, 200);
    ExpectLimited(service->FacebookLogin("fb-1", service->Token(SignInService::Facebook, "fb-1"), "192.0.2.4"), "60",
                  "Too many sign-ins for this account. Please try again later.");
    // At one a minute, 60 seconds give exactly one sign-in and one login back.
    clock.Advance(60);
    EXPECT_EQ(service->FacebookLogin("fb-1", service->Token(SignInService::Facebook, "fb-1")).status, 200);
    EXPECT_EQ(service->LoginByID(player).status, 200);
}

TEST_F(RequestLimitsTest, RequestsInAnotherPlayersNameDoNotUseUpTheirShare) {
    ServerSettings settings = Settings();
    settings.syncLimits.perAccount = {3, 1};
    settings.loginLimits.perAccount = {3, 1};
    Open(settings);
    TestService::Player victim = service->Register();
    TestService::Player forged = victim;
    // Same player ID, different credential. Twenty tries of each kind are far more than the share
    // of 3, and the clock stands still, so had they been counted against the account, the tries
    // from the fourth on and the real player's requests below would get 429.
    forged.credential = Credential::Issue();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Sync(forged, "198.51.100.66").status, 400);
        EXPECT_EQ(service->LoginByID(forged, "198.51.100.66").status, 400);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Sync(victim).status, 200) << i;
        EXPECT_EQ(service->LoginByID(victim).status, 200) << i;
    }
}

TEST_F(RequestLimitsTest, TheShippedLimitsLeaveTheGamesOwnCadenceRoom) {
    // The game syncs after every saved change: a burst of saves at the end of a run, a few a
    // second while playing; one player on the embedded backend comes from the loopback address.
    Open(ServerSettings::FromFile(std::string(DELVYN_SOURCE_DIR) + "/assets/server/settings.json"));
    TestService::Player player = service->Register("127.0.0.1");
    ASSERT_EQ(service->LoginByID(player, "127.0.0.1").status, 200);
    // One player behind one address draws on both the address and the account limit, so the
    // shipped numbers of both must have room for 60 syncs at once and then 3 a second for 300
    // seconds, 960 in all. A burst of 100 with 2 a second would fail: 40 are left after the first
    // 60, one is lost each second, and the 41st second runs short.
    for (int i = 0; i < 60; ++i) ASSERT_EQ(Sync(player, "127.0.0.1").status, 200) << "burst " << i;
    for (int second = 0; second < 300; ++second) {
        clock.Advance(1);
        for (int i = 0; i < 3; ++i) ASSERT_EQ(Sync(player, "127.0.0.1").status, 200) << "second " << second;
    }
    // Five logins without moving the clock, as when the game is started several times in a row.
    for (int start = 0; start < 5; ++start) ASSERT_EQ(service->LoginByID(player, "127.0.0.1").status, 200);
}

}  // namespace
}  // namespace delvyn::backend::test
