// The backend's routes over loopback HTTP, against SQLite and (when DELVYN_TEST_PG_URL is set)
// PostgreSQL.
#include <gtest/gtest.h>

#include "server/support/TestDatabase.h"
#include "server/support/TestServer.h"

namespace delvyn::backend::test {
namespace {

using nlohmann::json;

// What a registration handed back: the answered record, the credential that goes with it, and the
// player id read out of that record. The tests never refresh record after a sync, so it keeps
// describing the account as it was on creation.
struct Registered {
    json record;
    std::string credential;
    int id = 0;
};

// Each test gets a database and a server of its own, so player ids start again at 1. Several tests
// rely on that and write the ids 1 and 2, or 1 to 7, as plain numbers.
class BackendRoutesTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // GTEST_SKIP returns from SetUp at once and keeps the test body from running, so the server
    // pointer is never used while it is still null.
    void SetUp() override {
        database = TestDatabase::Create(GetParam());
        if (!database) GTEST_SKIP() << POSTGRES_SKIP_MESSAGE;
        server = std::make_unique<TestServer>(database->Url());
    }

    // Every call counts against the registration limit, which lets three through in a burst. A
    // test that needs more has to advance the server's clock in between. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    Registered Register() {
        auto answer = server->Register();
        EXPECT_EQ(answer.status, 200) << answer.body;
        Registered player{answer.Json(), answer.credential, 0};
        player.id = player.record["PlayerID"].get<int>();
        return player;
    }

    // The account's stored copy, read back through a login.
    json StoredCopy(const Registered& player) {
        // This works only while the player's credential is still accepted, so a test that has
        // caused it to be retired cannot read the copy back this way.
        auto answer = server->Post("players/login", TestServer::Envelope({{"PlayerID", player.id}}),
                                   TestServer::Bearer(player.credential));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return answer.Json()["player"];
    }

    // Syncs a copy of the player's record with the given changes.
    TestServer::Answer SyncWith(const Registered& player, const json& changes) {
        // Each call starts again from the registration record, so changes do not add up: a field
        // sent in one sync returns to its registered value in the next unless it is repeated. The
        // registered LastSync is the earliest date there is, so callers pass one of their own to
        // have the copy win. A null in changes stays in the record as null, since update
        // overwrites keys and does not remove them.
        json record = player.record;
        record.update(changes);
        return server->Sync(record, player.credential);
    }

    // The same with the sign-in services' proofs for the ids it links.
    TestServer::Answer LinkWith(const Registered& player, const json& changes, const json& proofs) {
        // The proofs are an object from service name to token, such as "facebook" with a token for
        // the same id that changes puts in FBID. They travel beside the record and do not become
        // part of it.
        json record = player.record;
        record.update(changes);
        return server->Sync(record, player.credential, proofs);
    }

    // The account a Facebook login with a good proof finds, or 0.
    int FacebookLoginFinds(const std::string& fbid) {
        // A new token is issued on each call because a proof is accepted once. Any refusal gives
        // 0, which cannot be mistaken for an account since ids start at 1. A successful call also
        // adds a device credential to the account, and with two kept per account a second success
        // retires the one from registration.
        auto login = server->Post("players/login", TestServer::Envelope({{"FBID", fbid}}),
                                  TestServer::Bearer(server->IssueToken(SignInService::Facebook, fbid)));
        return login.status == 200 ? login.Json()["player"]["PlayerID"].get<int>() : 0;
    }

    // Members are destroyed in reverse order, so the server declared below goes first, while its
    // database still exists.
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<TestServer> server;
};

// The posted record mixes a field the server decides, Coins, with one it takes over, Stats. The
// 999999 coins must come back as 250, while the Stats text must come back as it was sent.
TEST_P(BackendRoutesTest, RegistrationGivesStartingValuesZonesAndACredential) {
    auto first = server->Post("players/register", TestServer::Envelope({{"Coins", 999999}, {"Stats", "{}"}}));
    ASSERT_EQ(first.status, 200) << first.body;
    json record = first.Json();
    EXPECT_EQ(record["PlayerID"], 1);
    EXPECT_EQ(record["Level"], 1);
    EXPECT_EQ(record["Coins"], 250) << "starting values come from the settings, not the posted record";
    EXPECT_EQ(record["Gems"], 15);
    EXPECT_EQ(record["WeaponID"], 1);
    EXPECT_EQ(record["ArmorID"], 2);
    EXPECT_EQ(record["Stats"], "{}") << "other posted fields are kept";
    EXPECT_EQ(record["CreationDate"], "2025-01-01T00:00:00.000Z");
    EXPECT_EQ(record["LastSync"], IsoDate::Format(IsoDate::MIN_VALUE)) << "a device's first save always wins";
    ASSERT_EQ(record["PlayerZones"].size(), 3u);
    // The zones are compared by position, so their order matters as well as their ids: 11 comes
    // first and is the one with status 1, then 12 and 21 with status 0.
    const int zoneIDs[] = {11, 12, 21};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(record["PlayerZones"][i]["ZoneID"], zoneIDs[i]);
        EXPECT_EQ(record["PlayerZones"][i]["PlayerZoneStatus"], i == 0 ? 1 : 0) << "only the first zone is open";
        EXPECT_EQ(record["PlayerZones"][i]["Attempts"], 0);
    }
    EXPECT_EQ(first.credential.size(), 43u);

    // This falls within the burst of three, so the clock need not move. The next account gets the
    // next id and a credential different from the first.
    auto second = server->Register();
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(second.Json()["PlayerID"], 2);
    EXPECT_NE(second.credential, first.credential);
}

// The requests in the table share one body that names alice, so only the authorization can decide
// the outcome. Bob's credential is a real one, which shows that a credential must belong to the
// named player and not merely exist.
TEST_P(BackendRoutesTest, LoginByIdNeedsThatPlayersCredential) {
    Registered alice = Register();
    Registered bob = Register();
    std::string body = TestServer::Envelope({{"PlayerID", alice.id}});
    const std::pair<const char*, std::string> refused[] = {
        {"no credential", ""},
        {"a made-up credential", TestServer::Bearer("bm24KNKxlhHzgK5xgqDdGI04yPZy")},
        {"another player's credential", TestServer::Bearer(bob.credential)},
        {"the right credential under another scheme", "Basic " + alice.credential},
    };
    for (const auto& [what, authorization] : refused) {
        auto answer = server->Post("players/login", body, authorization);
        EXPECT_EQ(answer.status, 400) << what;
        EXPECT_FALSE(answer.body.empty()) << what;
        EXPECT_TRUE(answer.credential.empty()) << what;
    }
    // A valid credential does not help with an id that has no account; the answer is 400, as for a
    // wrong credential.
    auto unknown = server->Post("players/login", TestServer::Envelope({{"PlayerID", 999}}),
                                TestServer::Bearer(alice.credential));
    EXPECT_EQ(unknown.status, 400);

    auto answer = server->Post("players/login", body, TestServer::Bearer(alice.credential));
    ASSERT_EQ(answer.status, 200) << answer.body;
    // The whole record is compared, zones included, so login must return exactly what registration
    // answered, and the refused attempts before it must have changed nothing.
    EXPECT_EQ(answer.Json()["player"], alice.record);
    EXPECT_EQ(answer.Json()["forceUpdate"], false);
}

TEST_P(BackendRoutesTest, SyncForAnotherAccountIsRefusedAndStoresNothing) {
    Registered alice = Register();
    Registered bob = Register();
    // The forgery is bob's own record with a LastSync in 2030, later than his stored one. It would
    // win on date if it got that far, so coins still at 250 show that the credential check stopped
    // it.
    json forged = bob.record;
    forged["Coins"] = 1;
    forged["LastSync"] = "2030-01-01T00:00:00Z";
    auto answer = server->Sync(forged, alice.credential);
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(StoredCopy(bob)["Coins"], 250);

    auto noCredential = server->Post("players/sync", TestServer::Envelope(forged));
    EXPECT_EQ(noCredential.status, 400);
    EXPECT_EQ(StoredCopy(bob)["Coins"], 250);
}

// The four syncs build on each other and cannot be reordered. The stored LastSync moves from the
// registration minimum to 1970, then to 10:00 on 1 May 2024, stays there when the 09:30 copy is
// turned down, and ends at 10:30. A forceUpdate of false means the posted copy was taken; true
// means the device has to adopt the copy in the answer.
TEST_P(BackendRoutesTest, SyncKeepsTheCopyWithTheLaterLastSync) {
    Registered player = Register();
    // The device's clock is far behind the server's (registered on 2025-01-01): its first save still wins.
    auto behind = SyncWith(player, {{"Coins", 120}, {"LastSync", "1970-01-01T00:10:00.000Z"}});
    ASSERT_EQ(behind.status, 200) << behind.body;
    EXPECT_EQ(behind.Json()["forceUpdate"], false);
    EXPECT_EQ(StoredCopy(player)["Coins"], 120);

    auto later = SyncWith(player, {{"Coins", 300}, {"LastSync", "2024-05-01T10:00:00.000Z"}});
    ASSERT_EQ(later.status, 200) << later.body;
    EXPECT_EQ(later.Json()["forceUpdate"], false);
    EXPECT_EQ(later.Json()["player"]["Coins"], 300);
    EXPECT_EQ(StoredCopy(player)["Coins"], 300);

    // 11:30 at +02:00 is 09:30 universal time: earlier, although its text sorts later.
    auto earlier = SyncWith(player, {{"Coins", 5}, {"LastSync", "2024-05-01T11:30:00+02:00"}});
    ASSERT_EQ(earlier.status, 200) << earlier.body;
    EXPECT_EQ(earlier.Json()["forceUpdate"], true);
    EXPECT_EQ(earlier.Json()["player"]["Coins"], 300) << "the server's copy comes back";
    EXPECT_EQ(StoredCopy(player)["Coins"], 300);

    // 09:30 at -01:00 is 10:30 universal time: later, although its text sorts earlier.
    auto laterWithOffset = SyncWith(player, {{"Coins", 400}, {"LastSync", "2024-05-01T09:30:00-01:00"}});
    ASSERT_EQ(laterWithOffset.status, 200);
    EXPECT_EQ(laterWithOffset.Json()["forceUpdate"], false);
    EXPECT_EQ(StoredCopy(player)["Coins"], 400);
}

TEST_P(BackendRoutesTest, SyncOfTheSameCopyAgainForcesNothing) {
    Registered player = Register();
    // The record is changed in place here, so that the second sync can send exactly the same
    // content as the first.
    json record = player.record;
    record["Coins"] = 321;
    record["LastSync"] = "2024-05-01T10:00:00.000Z";
    ASSERT_EQ(server->Sync(record, player.credential).status, 200);
    // An equal LastSync with equal content is what a device sends when it repeats a sync whose
    // answer was lost. It must not be told to replace its copy.
    auto again = server->Sync(record, player.credential);
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.Json()["forceUpdate"], false);

    record["Coins"] = 322;  // same instant, other content: the stored copy wins and is sent back
    auto conflicting = server->Sync(record, player.credential);
    EXPECT_EQ(conflicting.Json()["forceUpdate"], true);
    EXPECT_EQ(conflicting.Json()["player"]["Coins"], 321);
}

TEST_P(BackendRoutesTest, LeaderboardRanksByScoreWithTiesByPlayerId) {
    // Player i + 1 gets scores[i], so by id the scores are 1: 500, 2: 900, 3: 500, 4: 100, 5: 900,
    // 6: 0 and 7: 700. The two pairs of equal scores are there to test the tie rule.
    const int scores[] = {500, 900, 500, 100, 900, 0, 700};
    std::vector<Registered> players;
    for (size_t i = 0; i < std::size(scores); ++i) {
        if (i > 0) server->clock.Advance(60);  // stay within the registration limit
        players.push_back(Register());
        auto answer = SyncWith(players.back(), {{"EndlessHighScore", scores[i]},
                                                {"PlayerName", "P" + std::to_string(i + 1)},
                                                {"CardBackID", static_cast<int>(i)},
                                                {"LastSync", "2024-05-01T10:00:00Z"}});
        ASSERT_EQ(answer.status, 200) << answer.body;
    }
    // Index 2 is player 3, with 500 points. The rank counts from zero and is the number of players
    // with a higher score: 900, 900 and 700 make it 3.
    auto answer = server->Leaderboard(players[2].id);
    ASSERT_EQ(answer.status, 200) << answer.body;
    json board = answer.Json();
    // The fixture's settings list five; player ids are 1..7 in registration order.
    const int expectedOrder[] = {2, 5, 7, 1, 3};
    ASSERT_EQ(board["top50"].size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(board["top50"][i]["playerID"], expectedOrder[i]) << "place " << i;
    EXPECT_EQ(board["top50"][0]["name"], "P2");
    EXPECT_EQ(board["top50"][0]["score"], 900);
    EXPECT_EQ(board["top50"][0]["cardbackID"], 1);
    EXPECT_EQ(board["currentPlayerRank"], 3) << "three players score strictly more than 500";

    // Pairs of player id and expected rank. Equal scores share a rank, so 2 and 5 are both at 0.
    // Player 4 has five scores above its 100. The unknown id 9999 ranks like a score of 0, behind
    // the six players who have more.
    const std::pair<int, int> ranks[] = {{2, 0}, {5, 0}, {7, 2}, {1, 3}, {4, 5}, {6, 6}, {9999, 6}};
    for (const auto& [playerID, rank] : ranks) {
        EXPECT_EQ(server->Leaderboard(playerID).Json()["currentPlayerRank"], rank) << "player " << playerID;
    }

    // A raised score moves the player and everyone it passes.
    ASSERT_EQ(SyncWith(players[3], {{"EndlessHighScore", 1000}, {"LastSync", "2024-05-02T10:00:00Z"}}).status, 200);
    // Index 3 is player 4, which goes from 100 to 1000 and takes the lead. Player 2 now has one
    // score above its own and moves from rank 0 to 1.
    EXPECT_EQ(server->Leaderboard(4).Json()["currentPlayerRank"], 0);
    EXPECT_EQ(server->Leaderboard(2).Json()["currentPlayerRank"], 1);
    EXPECT_EQ(server->Leaderboard(4).Json()["top50"][0]["playerID"], 4);
}

TEST_P(BackendRoutesTest, MalformedAndWrongTypedBodiesAreRefusedAndStoreNothing) {
    Registered player = Register();
    json base = player.record;
    // Puts one bad value into a copy of a valid record, so a refusal can only come from that
    // field. The base record stays unchanged for the next case.
    auto withField = [&](const char* key, json value) {
        json record = base;
        record[key] = std::move(value);
        return TestServer::Envelope(record);
    };
    // Wraps the 1 in ten nested arrays. They sit inside the record, which itself sits inside the
    // envelope.
    std::string deep = "1";
    for (int i = 0; i < 10; ++i) deep.insert(0, "[").append("]");
    std::string duplicateKeys = TestServer::Envelope(base);
    // Two characters from the end is just before the braces that close the player and the
    // envelope, so the second key lands in the player object. It carries the same id as PlayerID,
    // so the refusal is about the key and not about conflicting values.
    duplicateKeys.insert(duplicateKeys.size() - 2, ",\"playerid\":" + std::to_string(player.id));

    // Each body goes to both routes and must get a 400 from each. The out-of-range id is 1 shifted
    // left by 40, or 1099511627776, which is a valid JSON integer but does not fit in 32 bits.
    const std::pair<const char*, std::string> bodies[] = {
        {"not JSON", "{\"player\": {"},
        {"not an object", "[1, 2]"},
        {"no player", "{\"record\": {}}"},
        {"player not an object", "{\"player\": \"{}\"}"},
        {"PlayerID as text", withField("PlayerID", std::to_string(player.id))},
        {"PlayerID out of range", withField("PlayerID", 1LL << 40)},
        {"LastSync as a number", withField("LastSync", 20240501)},
        {"LastSync not a date", withField("LastSync", "yesterday")},
        {"EndlessHighScore as a fraction", withField("EndlessHighScore", 1.5)},
        {"PlayerName as a number", withField("PlayerName", 7)},
        {"CardBackID as a boolean", withField("CardBackID", true)},
        {"FBID as an object", withField("FBID", json::object())},
        {"a key twice in different cases", duplicateKeys},
        {"nested too deeply", withField("Extra", json::parse(deep))},
        {"a text too long", withField("PlayerName", std::string(2000, 'x'))},
        {"a sign-in id too long", withField("FBID", std::string(100, 'f'))},
        {"larger than the limit", withField("Extra", std::string(900, 'x') + std::string(9000, ' '))},
    };
    for (const auto& [what, body] : bodies) {
        auto sync = server->Post("players/sync", body, TestServer::Bearer(player.credential));
        EXPECT_EQ(sync.status, 400) << what << ": " << sync.body;
        EXPECT_FALSE(sync.body.empty()) << what;
        // Seventeen bodies go to the registration route, far more than the burst of three. At six
        // registrations a minute, a minute's pause keeps the limit from answering 429 in place of
        // the 400 being tested.
        server->clock.Advance(60);
        auto registration = server->Post("players/register", body);
        EXPECT_EQ(registration.status, 400) << what << ": " << registration.body;
        EXPECT_TRUE(registration.credential.empty()) << what;
    }
    // Comparing the complete record shows that none of the refused syncs changed any field, not
    // just the one it had wrong.
    EXPECT_EQ(StoredCopy(player), player.record);
    server->clock.Advance(60);
    // Ids are given out in sequence, so an account left behind by a refused registration would
    // have pushed this id past 2.
    EXPECT_EQ(Register().id, 2) << "no refused registration created an account";
}

TEST_P(BackendRoutesTest, BodiesOverTheSizeLimitAreRefusedWith400) {
    Registered player = Register();
    for (size_t size : {8193u, 100000u}) {
        // The padding alone has the given size, so the body is larger still. PlayerID 1 is the
        // account registered above, so credential and id match and only the size is at fault.
        std::string body = "{\"player\": {\"PlayerID\": 1, \"Pad\": \"" + std::string(size, 'x') + "\"}}";
        auto answer = server->Post("players/sync", body, TestServer::Bearer(player.credential));
        EXPECT_EQ(answer.status, 400) << size;
        // Many faults answer 400, so the text is checked too, to show that it was the size that
        // caused this one.
        EXPECT_NE(answer.body.find("larger than"), std::string::npos) << answer.body;
    }
    EXPECT_EQ(StoredCopy(player), player.record);
}

// The calls come from one loopback address and share one allowance. It holds three registrations
// and regains one every ten seconds.
TEST_P(BackendRoutesTest, RegistrationIsRateLimitedPerAddress) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(server->Register().status, 200) << "registration " << i;
    auto limited = server->Register();
    EXPECT_EQ(limited.status, 429);
    EXPECT_TRUE(limited.credential.empty());
    server->clock.Advance(9.0);
    EXPECT_EQ(server->Register().status, 429) << "six a minute: the next one is due after ten seconds";
    // Nine seconds and one more make the ten that are needed. The refused attempt in between must
    // neither use up nor restart the wait. The single registration regained is spent at once, so
    // the next call is refused again.
    server->clock.Advance(1.0);
    EXPECT_EQ(server->Register().status, 200);
    EXPECT_EQ(server->Register().status, 429);
    // An hour at six a minute would be worth 360 registrations, but the allowance stops growing at
    // three.
    server->clock.Advance(3600);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(server->Register().status, 200) << "refilled to the burst, no more";
    EXPECT_EQ(server->Register().status, 429);
}

TEST_P(BackendRoutesTest, SignInLoginFindsTheLinkedAccountAndIssuesADeviceCredential) {
    Registered player = Register();
    ASSERT_EQ(LinkWith(player, {{"FBID", "fb-1"}, {"LastSync", "2024-05-01T10:00:00Z"}},
                       {{"facebook", server->IssueToken(SignInService::Facebook, "fb-1")}})
                  .status,
              200);
    // A PlayerID of 0 counts as no id, so the account is looked up by its Facebook id.
    std::string login = TestServer::Envelope({{"PlayerID", 0}, {"FBID", "fb-1"}});

    auto first = server->Post("players/login", login,
                              TestServer::Bearer(server->IssueToken(SignInService::Facebook, "fb-1")));
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.Json()["player"]["PlayerID"], player.id);
    EXPECT_EQ(first.Json()["player"]["FBID"], "fb-1");
    ASSERT_FALSE(first.credential.empty());
    json record = first.Json()["player"];
    record["LastSync"] = "2024-05-02T10:00:00Z";
    // Both devices send the same record, and a repeated sync also answers 200, so these two lines
    // test only whether each credential is accepted.
    EXPECT_EQ(server->Sync(record, first.credential).status, 200) << "the new device can sync";
    EXPECT_EQ(server->Sync(record, player.credential).status, 200) << "and so can the first one";

    // The fixture keeps two credentials per account: a third device retires the oldest.
    auto second = server->Post("players/login", login,
                               TestServer::Bearer(server->IssueToken(SignInService::Facebook, "fb-1")));
    ASSERT_EQ(second.status, 200);
    record["LastSync"] = "2024-05-03T10:00:00Z";
    // The account has now been given three credentials: at registration, at the first login and at
    // the second. The one from registration is retired although it was used last, so age counts
    // from when a credential was issued and not from its latest use.
    EXPECT_EQ(server->Sync(record, player.credential).status, 400);
    EXPECT_EQ(server->Sync(record, first.credential).status, 200);
    EXPECT_EQ(server->Sync(record, second.credential).status, 200);
}

TEST_P(BackendRoutesTest, SignInLoginsWithoutGoodProofAreRefused) {
    Registered player = Register();
    // Only the Facebook id comes with a proof. The Play Games id is sent along so that the case
    // without a verifier names an id that is in the player's record.
    ASSERT_EQ(LinkWith(player, {{"FBID", "fb-1"}, {"PlayGamesID", "pg-1"}, {"LastSync", "2024-05-01T10:00:00Z"}},
                       {{"facebook", server->IssueToken(SignInService::Facebook, "fb-1")}})
                  .status,
              200);
    ASSERT_EQ(FacebookLoginFinds("fb-1"), player.id) << "the refusals below are the proofs' fault";
    auto otherKeys = SignInToken::NewKeyPair();
    int64_t now = UnixSeconds(server->clock);
    // Service, user and times are all valid; only the signing key differs, so just the signature
    // check can turn this token down.
    std::string forged = SignInToken::Issue({SignInService::Facebook, "fb-1", now, now + 600}, otherKeys.secretKey);
    std::string good = server->IssueToken(SignInService::Facebook, "fb-1");
    std::string tampered = good;
    // Swaps one character of the payload, choosing B where there was an A and A otherwise, so the
    // text is certain to differ from the signed one.
    tampered[5] = tampered[5] == 'A' ? 'B' : 'A';
    std::string fbLogin = TestServer::Envelope({{"FBID", "fb-1"}});

    // Each case departs from the working login above in its proof, its service or its identifiers.
    // The Play Games token is properly signed but has no verifier to accept it, and the fb-9 token
    // is good but belongs to no account.
    const struct {
        const char* what;
        std::string body;
        std::string authorization;
    } refused[] = {
        {"no proof", fbLogin, ""},
        {"signed with another key", fbLogin, TestServer::Bearer(forged)},
        {"payload changed after signing", fbLogin, TestServer::Bearer(tampered)},
        {"a token for another service", fbLogin, TestServer::Bearer(server->IssueToken(SignInService::Apple, "fb-1"))},
        {"a token for another user", fbLogin, TestServer::Bearer(server->IssueToken(SignInService::Facebook, "fb-2"))},
        {"a service without a verifier", TestServer::Envelope({{"PlayGamesID", "pg-1"}}),
         TestServer::Bearer(server->IssueToken(SignInService::PlayGames, "pg-1"))},
        {"two services at once", TestServer::Envelope({{"FBID", "fb-1"}, {"AppleUserID", "ap-1"}}),
         TestServer::Bearer(good)},
        {"no identifier at all", TestServer::Envelope(json::object()), TestServer::Bearer(good)},
        {"a good token for an unlinked id", TestServer::Envelope({{"FBID", "fb-9"}}),
         TestServer::Bearer(server->IssueToken(SignInService::Facebook, "fb-9"))},
    };
    for (const auto& request : refused) {
        auto answer = server->Post("players/login", request.body, request.authorization);
        EXPECT_EQ(answer.status, 400) << request.what;
        EXPECT_TRUE(answer.credential.empty()) << request.what;
        EXPECT_FALSE(answer.body.empty()) << request.what;
    }
    // A player whose proof is good but whose id is linked nowhere is told exactly that. The token
    // is a new one, because the proof in the table has already been sent.
    EXPECT_EQ(server
                  ->Post("players/login", TestServer::Envelope({{"FBID", "fb-9"}}),
                         TestServer::Bearer(server->IssueToken(SignInService::Facebook, "fb-9")))
                  .body,
              "No player is linked to this Facebook account.");

    // Moves the server's clock one second past the 600 seconds of validity given to the forged
    // token above.
    server->clock.Advance(601);
    EXPECT_EQ(server->Post("players/login", fbLogin, TestServer::Bearer(good)).status, 400) << "expired";
}

TEST_P(BackendRoutesTest, ASignInIdLinkedToOneAccountIsNotTakenByAnother) {
    Registered alice = Register();
    Registered bob = Register();
    // Each link brings a fresh proof: a proof is taken once.
    auto proof = [&] { return json{{"facebook", server->IssueToken(SignInService::Facebook, "fb-1")}}; };
    ASSERT_EQ(LinkWith(alice, {{"FBID", "fb-1"}, {"LastSync", "2024-05-01T10:00:00Z"}}, proof()).status, 200);
    // Bob's sync succeeds and his proof is good, yet the id stays with alice: a link that is
    // already held costs the newcomer the link, not the sync.
    ASSERT_EQ(LinkWith(bob, {{"FBID", "fb-1"}, {"LastSync", "2024-05-01T10:00:00Z"}}, proof()).status, 200);
    EXPECT_EQ(FacebookLoginFinds("fb-1"), alice.id);

    // Once alice unlinks it (no proof needed), the id is free for the next account that links it.
    ASSERT_EQ(SyncWith(alice, {{"FBID", nullptr}, {"LastSync", "2024-05-02T10:00:00Z"}}).status, 200);
    // Bob has to sync again with a date after his stored copy of 1 May, and bring a proof again,
    // for the link to be made.
    ASSERT_EQ(LinkWith(bob, {{"FBID", "fb-1"}, {"LastSync", "2024-05-02T10:00:00Z"}}, proof()).status, 200);
    EXPECT_EQ(FacebookLoginFinds("fb-1"), bob.id);
}

TEST_P(BackendRoutesTest, ALinkNeedsTheServicesProofThatThePlayerOwnsTheId) {
    Registered player = Register();
    auto otherKeys = SignInToken::NewKeyPair();
    int64_t now = UnixSeconds(server->clock);
    // What these cases have in common is that the sync itself goes through. The posted id is
    // stored as a plain field of the record, while the lookup that sign-in logins use must not
    // learn of it.
    const struct {
        const char* what;
        json proofs;
    } unproven[] = {
        {"no proof", nullptr},
        {"a proof for another user", {{"facebook", server->IssueToken(SignInService::Facebook, "fb-2")}}},
        {"another service's proof", {{"facebook", server->IssueToken(SignInService::Apple, "fb-1")}}},
        {"the proof under another service", {{"apple", server->IssueToken(SignInService::Facebook, "fb-1")}}},
        {"signed with another key",
         {{"facebook", SignInToken::Issue({SignInService::Facebook, "fb-1", now, now + 600}, otherKeys.secretKey)}}},
    };
    int minute = 0;
    for (const auto& link : unproven) {
        // The minutes run from 10:10 to 10:14, so each case is later than the one before and its
        // copy is the one stored.
        json changes = {{"FBID", "fb-1"}, {"LastSync", "2024-05-01T10:" + std::to_string(10 + minute++) + ":00Z"}};
        // A null entry stands for sending no proofs at all, which is why it goes through the plain
        // sync.
        auto answer = link.proofs.is_null() ? SyncWith(player, changes) : LinkWith(player, changes, link.proofs);
        ASSERT_EQ(answer.status, 200) << link.what << ": the record itself is stored";
        EXPECT_EQ(StoredCopy(player)["FBID"], "fb-1") << link.what;
        EXPECT_EQ(FacebookLoginFinds("fb-1"), 0) << link.what << ": but the id is not linked";
    }

    // A token that does not prove the id only costs the link, but proofs of the wrong shape refuse
    // the whole sync. The 10:59 date is later than those used above, so the copy would have been
    // stored had the request been accepted.
    for (const json& malformed : {json("token"), json{{"facebook", 5}}, json::array()}) {
        auto answer = LinkWith(player, {{"LastSync", "2024-05-01T10:59:00Z"}}, malformed);
        EXPECT_EQ(answer.status, 400) << malformed.dump();
        EXPECT_NE(StoredCopy(player)["LastSync"], "2024-05-01T10:59:00Z") << "refused before anything is stored";
    }

    // A registration posting someone's id links nothing either.
    auto squatter = server->Post("players/register", TestServer::Envelope({{"FBID", "fb-1"}}));
    ASSERT_EQ(squatter.status, 200);
    EXPECT_EQ(FacebookLoginFinds("fb-1"), 0);

    ASSERT_EQ(LinkWith(player, {{"FBID", "fb-1"}, {"LastSync", "2024-05-01T11:00:00Z"}},
                       {{"facebook", server->IssueToken(SignInService::Facebook, "fb-1")}})
                  .status,
              200);
    EXPECT_EQ(FacebookLoginFinds("fb-1"), player.id);
    // Later syncs keep the link without sending the proof again.
    ASSERT_EQ(SyncWith(player, {{"FBID", "fb-1"}, {"LastSync", "2024-05-01T12:00:00Z"}}).status, 200);
    EXPECT_EQ(FacebookLoginFinds("fb-1"), player.id);
}

TEST_P(BackendRoutesTest, TheLogHoldsNoSecretsAndNoForgedLines) {
    Registered player = Register();
    // The link and the login each need a token of their own, as a proof is accepted once. Both are
    // searched for in the log further down.
    std::string linkToken = server->IssueToken(SignInService::Apple, "ap-1");
    ASSERT_EQ(
        LinkWith(player, {{"AppleUserID", "ap-1"}, {"LastSync", "2024-05-01T10:00:00Z"}}, {{"apple", linkToken}}).status,
        200);
    std::string token = server->IssueToken(SignInService::Apple, "ap-1");
    auto login = server->Post("players/login", TestServer::Envelope({{"AppleUserID", "ap-1"}}), TestServer::Bearer(token));
    ASSERT_EQ(login.status, 200);
    // These two logins fail, but what they send still contains the real token and the real
    // credential in full, so the log lines for refusals are tested as well.
    server->Post("players/login", TestServer::Envelope({{"AppleUserID", "ap-1"}}), TestServer::Bearer(token + "x"));
    server->Post("players/login", TestServer::Envelope({{"PlayerID", player.id}}),
                 TestServer::Bearer(player.credential + "x"));
    // A refusal quotes the key; a key with a line break must not start a line of its own.
    auto forged = server->Post("players/sync",
                               R"({"player": {"a\nPOST players/sync 200": 1, "A\nPOST players/sync 200": 2}})",
                               TestServer::Bearer(player.credential));
    EXPECT_EQ(forged.status, 400);

    auto log = server->Log();
    for (const auto& line : log) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // Without enough entries the search below would pass with nothing to look through.
    ASSERT_GE(log.size(), 5u);
    // The signature is what follows the dot in a token. It and the first 40 characters are
    // searched for separately, so a log line that quotes only part of the token is caught too.
    std::string signature = token.substr(token.find('.') + 1);
    for (const auto& line : log) {
        for (const std::string& secret : {player.credential, login.credential, signature, token.substr(0, 40),
                                          linkToken.substr(linkToken.find('.') + 1)}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    // The second entry must be the registration, with its fields in this order. The player id is 1
    // because the database is new, and the duration after ms= is left open because it varies.
    EXPECT_NE(log[1].find("method=POST route=players/register status=200 player=1 ms="), std::string::npos) << log[1];
}

TEST_P(BackendRoutesTest, AssetsServesTheContentAndUnknownRoutesAreRefused) {
    auto assets = server->Get("assets");
    ASSERT_EQ(assets.status, 200);
    json content = assets.Json();
    EXPECT_EQ(content["version"]["VersionNum"], "1.0.0");
    EXPECT_EQ(content["dungeons"].size(), 2u);

    // A known route called with the wrong method answers 405, while a path that is no route at all
    // answers 404.
    EXPECT_EQ(server->Get("players/sync").status, 405);
    EXPECT_EQ(server->Post("assets", "{}").status, 405);
    EXPECT_EQ(server->Post("players/delete", "{}").status, 404);
}

// Runs every test above once per store, so both must behave alike. The PostgreSQL runs are skipped
// in SetUp when there is no database for them.
INSTANTIATE_TEST_SUITE_P(Stores, BackendRoutesTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreKindNamer());

}  // namespace
}  // namespace delvyn::backend::test
