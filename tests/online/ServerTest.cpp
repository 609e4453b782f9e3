// The backend client against a scripted server: what it sends, how it classifies every answer and
// what each caller receives.
#include <gtest/gtest.h>

#include "common/DebugLog.h"
#include "online/CredentialStore.h"
#include "online/Server.h"
#include "platform/World.h"
#include "platform/headless/MemorySecureStore.h"
#include "platform/headless/ScriptedHttp.h"

namespace delvyn {
namespace {

// Ends in a slash so that Url can simply append a path. The fixture's server gets the same address
// without the slash, so its requests match the scripted answers only if the client adds it.
constexpr const char* BASE = "https://backend.test/api/";

// 321 is the mark later tests look for to see that the record was really read from the answer; a
// Player whose coins could not be read has 0.
std::string PlayerJson(int playerID, const std::string& name = "Ayla") {
    Player player;
    player.PlayerID = playerID;
    player.PlayerName = name;
    player.Coins = 321;
    return ToJsonText(WriteRecord(player));
}

// The player's JSON goes in without quotes, as a nested object. The form in which it is a string
// has its own test below.
std::string LoginBody(int playerID, bool forceUpdate) {
    return "{\"player\":" + PlayerJson(playerID) + ",\"forceUpdate\":" + (forceUpdate ? "true" : "false") + "}";
}

// A test queues an answer, makes a call on the server, then polls the scripted client, which
// delivers the answer to the callback before Poll returns. Nothing runs in the background, so
// results can be checked directly after the poll.
class ServerTest : public testing::Test {
protected:
    std::string Url(const char* path) const { return std::string(BASE) + path; }
    // Answers are queued by method and full URL, so one queued under another path does not serve
    // the call being tested. Queue it before the poll that should deliver it.
    void Answer(HttpMethod method, const char* path, HttpResponse response) {
        http.Enqueue(method, Url(path), std::move(response));
    }

    // The starting values are the opposite of what a failed login hands over, which is forceUpdate
    // false and an error text. A callback that left a field alone would therefore be noticed.
    struct Login {
        bool called = false;
        std::optional<Player> player;
        bool forceUpdate = true;
        std::string error = "unset";
    };
    // Posts a record that holds only the id. With an empty proof the login depends on whatever
    // credential is stored for that id. The callback writes to the local result by reference, so
    // the poll has to come before the return.
    Login LogIn(int playerID = 7, const std::string& proof = "") {
        Login result;
        Player posted;
        posted.PlayerID = playerID;
        server.PlayerLogin(
            Server::PlayerDict(posted),
            [&result](std::optional<Player> player, bool force, const std::string& error) {
                result = Login{true, std::move(player), force, error};
            },
            proof);
        http.Poll();
        return result;
    }

    // Members are built in the order declared, and each one here uses those above it: the log
    // lives in the world, the credentials use the secure store, and the server uses the HTTP
    // client and the credentials. Moving one up would hand over something not yet built.
    World world;
    DebugLog& log = world.Add<DebugLog>();
    MemorySecureStore secure;
    CredentialStore credentials{secure};
    ScriptedHttp http;
    Server server{http, credentials, "https://backend.test/api"};
};

TEST_F(ServerTest, RequestBuildersAppendThePathToTheBaseUrl) {
    // The body is compared as text, so the keys must come out in the order they were given:
    // playerID before name, where sorted keys would swap them.
    HttpRequest post = server.Post("players/sync", Server::Dict{{"playerID", 7}, {"name", "Ayla"}});
    EXPECT_EQ(post.method, HttpMethod::Post);
    EXPECT_EQ(post.url, "https://backend.test/api/players/sync");  // the missing "/" was added
    EXPECT_EQ(post.body, R"({"playerID":7,"name":"Ayla"})");
    HttpRequest get = server.Get("assets");
    EXPECT_EQ(get.method, HttpMethod::Get);
    EXPECT_EQ(get.url, "https://backend.test/api/assets");
    EXPECT_TRUE(get.body.empty());
    EXPECT_TRUE(get.headerName.empty());
    // Text that is not UTF-8 never throws; it is replaced.
    HttpRequest odd = server.Post("x", Server::Dict{{"name", std::string("\xff\xfe")}});
    // The bytes FF and FE never occur in valid UTF-8. Only the key is looked for, which leaves
    // open what the replaced value looks like.
    EXPECT_NE(odd.body.find("name"), std::string::npos);
}

TEST_F(ServerTest, AnswersFallIntoOneClassInOrder) {
    struct Case {
        HttpResponse response;
        Server::AnswerClass expected;
    };
    HttpResponse refusedOnTheWay = ScriptedHttp::Answer(500, "x");
    refusedOnTheWay.networkError = true;  // still a refusal: the status is tested first
    // Only 400 and 500 count as refusals; other codes from the 4xx and 5xx ranges, such as 404 and
    // 503, are failures. A 302 counts as success, and a response with no status at all is a
    // failure.
    const Case cases[] = {
        {ScriptedHttp::Answer(200, "{}"), Server::AnswerClass::Succeeded},
        {ScriptedHttp::Answer(204), Server::AnswerClass::Succeeded},
        {ScriptedHttp::Answer(302), Server::AnswerClass::Succeeded},
        {ScriptedHttp::Answer(400, "no"), Server::AnswerClass::Refused},
        {ScriptedHttp::Answer(500, "no"), Server::AnswerClass::Refused},
        {refusedOnTheWay, Server::AnswerClass::Refused},
        {ScriptedHttp::Answer(401), Server::AnswerClass::Failed},
        {ScriptedHttp::Answer(404), Server::AnswerClass::Failed},
        {ScriptedHttp::Answer(429), Server::AnswerClass::Failed},
        {ScriptedHttp::Answer(503), Server::AnswerClass::Failed},
        {ScriptedHttp::NetworkFailure("Connection refused"), Server::AnswerClass::Failed},
        {HttpResponse{}, Server::AnswerClass::Failed},  // nothing arrived
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Server::Classify(c.response), c.expected) << "status " << c.response.status;
    }
}

TEST_F(ServerTest, LoginAnswersReachTheCallerAsTheTableSays) {
    // The coins field comes last with a default so that rows can leave it out. It matters only
    // where a player is expected: 321 from PlayerJson, or 0 in the row whose Coins is the text
    // "lots".
    struct Case {
        const char* what;
        HttpResponse response;
        bool player;
        bool forceUpdate;
        std::string error;
        int coins = 321;
    };
    // The error text has three sources. A refusal passes on the response body unchanged, even its
    // trailing space or its HTML. A failure, or an answer whose outer JSON or forceUpdate is
    // unusable, gives "NETWORK ERROR". A sound outer object around an unreadable player gives
    // RECORD_UNREADABLE_ERROR. One bad field such as Coins does not spoil the record, but a bad
    // PlayerID does.
    const Case cases[] = {
        {"succeeded", ScriptedHttp::Answer(200, LoginBody(7, true)), true, true, ""},
        {"a field of the wrong type goes back to its starting value",
         ScriptedHttp::Answer(200, R"({"player":{"PlayerID":7,"Coins":"lots"},"forceUpdate":false})"), true, false, "", 0},
        {"succeeded, not forced", ScriptedHttp::Answer(200, LoginBody(7, false)), true, false, ""},
        {"refused 400", ScriptedHttp::Answer(400, "No player is linked to this account. "), false, false,
         "No player is linked to this account. "},
        {"refused 500", ScriptedHttp::Answer(500, "<html>oops</html>"), false, false, "<html>oops</html>"},
        {"404", ScriptedHttp::Answer(404, "Not found"), false, false, "NETWORK ERROR"},
        {"503", ScriptedHttp::Answer(503, "Busy"), false, false, "NETWORK ERROR"},
        {"connection refused", ScriptedHttp::NetworkFailure("Connection refused"), false, false, "NETWORK ERROR"},
        {"not JSON", ScriptedHttp::Answer(200, "<html>"), false, false, "NETWORK ERROR"},
        {"no forceUpdate", ScriptedHttp::Answer(200, "{\"player\":" + PlayerJson(7) + "}"), false, false, "NETWORK ERROR"},
        {"forceUpdate not a boolean", ScriptedHttp::Answer(200, "{\"player\":" + PlayerJson(7) + ",\"forceUpdate\":1}"),
         false, false, "NETWORK ERROR"},
        // The answer came: a record that cannot be read is no network error.
        {"player id of the wrong type",
         ScriptedHttp::Answer(200, R"({"player":{"PlayerID":"seven"},"forceUpdate":false})"), false, false,
         Server::RECORD_UNREADABLE_ERROR},
        {"player neither an object nor its text", ScriptedHttp::Answer(200, R"({"player":5,"forceUpdate":false})"), false,
         false, Server::RECORD_UNREADABLE_ERROR},
    };
    // Each row queues one answer and uses it up with one login, so the rows can share the
    // fixture's server.
    for (const Case& c : cases) {
        Answer(HttpMethod::Post, Server::LOGIN_PATH, c.response);
        Login result = LogIn();
        ASSERT_TRUE(result.called) << c.what;
        EXPECT_EQ(result.player.has_value(), c.player) << c.what;
        EXPECT_EQ(result.forceUpdate, c.forceUpdate) << c.what;
        EXPECT_EQ(result.error, c.error) << c.what;
        // Rows that expect no player have an empty optional, so there is nothing to look into.
        if (c.player) {
            EXPECT_EQ(result.player->PlayerID, 7) << c.what;
            EXPECT_EQ(result.player->Coins, c.coins) << c.what;
        }
    }
}

TEST_F(ServerTest, ANestedPlayerAndAStringHoldingItGiveTheSamePlayer) {
    Answer(HttpMethod::Post, Server::LOGIN_PATH, ScriptedHttp::Answer(200, LoginBody(9, false)));
    Login nested = LogIn();
    // PlayerJson returns a std::string, so the JSON library stores it as a string value and dump
    // escapes its inner quotes. The client has to parse twice to reach the record.
    Json asString = {{"player", PlayerJson(9)}, {"forceUpdate", false}};
    Answer(HttpMethod::Post, Server::LOGIN_PATH, ScriptedHttp::Answer(200, asString.dump()));
    Login quoted = LogIn();
    // Both must hold a player before the comparison dereferences them.
    ASSERT_TRUE(nested.player && quoted.player);
    EXPECT_EQ(*nested.player, *quoted.player);
    EXPECT_EQ(quoted.player->PlayerName, "Ayla");
}

TEST_F(ServerTest, LoginsCarryTheAccountsCredentialOrTheSignInProof) {
    // Stored under id 7 before the login, which passes no proof, so the header can only come from
    // the store.
    ASSERT_TRUE(credentials.Keep(7, "cred-of-seven"));
    Answer(HttpMethod::Post, Server::LOGIN_PATH, ScriptedHttp::Answer(200, LoginBody(7, false)));
    LogIn(7);
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_EQ(http.Requests()[0].headerName, "Authorization");
    EXPECT_EQ(http.Requests()[0].headerValue, "Bearer cred-of-seven");
    Json body = Json::parse(http.Requests()[0].body);
    EXPECT_EQ(body["player"]["PlayerID"], 7);

    // Another account's login never carries this credential.
    http.ClearRequests();
    // No answer is queued for this login because only the request it sent matters. The list was
    // cleared just before, so index 0 is this request and not the earlier one for account 7.
    LogIn(8);
    EXPECT_TRUE(http.Requests()[0].headerName.empty());

    // A sign-in login carries the service's proof, and keeps the credential it is handed.
    http.ClearRequests();
    std::map<std::string, std::string> headers{{"delvyn-credential", "cred-for-device"}};
    Answer(HttpMethod::Post, Server::LOGIN_PATH, ScriptedHttp::Answer(200, LoginBody(12, false), headers));
    // The posted id is 0, since the account is known only from the answer. The credential in the
    // response header is therefore kept under the answer's id, 12. The store still holds account
    // 7's credential at this point, yet the proof is what gets sent.
    Login result = LogIn(0, "signed.proof");
    EXPECT_EQ(http.Requests()[0].headerValue, "Bearer signed.proof");
    ASSERT_TRUE(result.player);
    EXPECT_EQ(credentials.For(12), "cred-for-device");
    EXPECT_FALSE(credentials.For(7).has_value());  // one account's credential per device

    // Neither secret ever reaches the log.
    for (const std::string& line : log.Lines()) {
        // The prefix "cred-" covers both credentials used above, the stored cred-of-seven and the
        // received cred-for-device.
        EXPECT_EQ(line.find("cred-"), std::string::npos) << line;
        EXPECT_EQ(line.find("signed.proof"), std::string::npos) << line;
    }
}

TEST_F(ServerTest, RegistrationGivesTheNewPlayerOrTheFlagOrTheError) {
    // usernameTaken has three states: false along with a player, true for a refusal, and empty
    // when there is an error text instead. In each row the caller gets exactly one of player, flag
    // set to true, or error.
    struct Case {
        const char* what;
        HttpResponse response;
        std::optional<bool> usernameTaken;
        bool player;
        std::optional<std::string> error;
    };
    // A 500 sets the flag just as a 400 does, and the response body is not passed on as an error.
    // A record that can be read but has PlayerID 0 counts as an error, because 0 is no account.
    const Case cases[] = {
        {"succeeded", ScriptedHttp::Answer(200, PlayerJson(31), {{"delvyn-credential", "new-cred"}}), false, true,
         std::nullopt},
        {"refused 500", ScriptedHttp::Answer(500, "fault"), true, false, std::nullopt},
        {"refused 400", ScriptedHttp::Answer(400, "bad"), true, false, std::nullopt},
        {"connection refused", ScriptedHttp::NetworkFailure(), std::nullopt, false, "Network error"},
        {"429", ScriptedHttp::Answer(429, "Too many"), std::nullopt, false, "Network error"},
        {"not a record", ScriptedHttp::Answer(200, "[1,2]"), std::nullopt, false, "Network error"},
        {"no PlayerID", ScriptedHttp::Answer(200, PlayerJson(0)), std::nullopt, false, "Network error"},
    };
    for (const Case& c : cases) {
        Answer(HttpMethod::Post, Server::REGISTER_PATH, c.response);
        std::optional<RegisterPlayerAnswer> answer;
        // The answer is held in an optional so that a callback that never ran differs from one
        // that delivered empty fields.
        server.RegisterPlayer(Server::PlayerDict(Player{}), [&](const RegisterPlayerAnswer& a) { answer = a; });
        http.Poll();
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(answer->usernameTaken, c.usernameTaken) << c.what;
        EXPECT_EQ(answer->player.has_value(), c.player) << c.what;
        EXPECT_EQ(answer->error, c.error) << c.what;
    }
    // Only the first row handed out a credential. It is still there after the six unsuccessful
    // registrations that followed in the same store.
    EXPECT_EQ(credentials.For(31), "new-cred");
    EXPECT_TRUE(http.Requests()[0].headerName.empty());  // registration carries no credential
}

TEST_F(ServerTest, SyncCallsBackOnlyForAReadableSucceededAnswer) {
    ASSERT_TRUE(credentials.Keep(7, "cred-of-seven"));
    // One or more of each kind that must stay silent: refusals, failures, and a success whose body
    // cannot be read. The sync callback has no error parameter, so the caller learns of none of
    // them.
    const HttpResponse silent[] = {ScriptedHttp::Answer(400, "bad"), ScriptedHttp::Answer(500, "x"),
                                   ScriptedHttp::Answer(404), ScriptedHttp::NetworkFailure(),
                                   ScriptedHttp::Answer(200, "not json")};
    int calls = 0;
    Player saved;
    saved.PlayerID = 7;
    for (const HttpResponse& response : silent) {
        Answer(HttpMethod::Post, Server::SYNC_PATH, response);
        server.SendPlayer(saved, [&](const Player&, bool) { ++calls; });
        http.Poll();
    }
    EXPECT_EQ(calls, 0);
    Answer(HttpMethod::Post, Server::SYNC_PATH, ScriptedHttp::Answer(200, LoginBody(7, true)));
    bool forced = false;
    // SyncPlayer takes the record as a dictionary where SendPlayer above took the Player itself.
    // Both post to the same path and hand over a player and the force flag.
    server.SyncPlayer(Server::PlayerDict(saved), [&](const Player& player, bool force) {
        ++calls;
        forced = force;
        EXPECT_EQ(player.Coins, 321);
    });
    http.Poll();
    // The counter runs through the whole test, so 1 means that the five silent answers added
    // nothing and the good one called back once. It also proves that the check inside the callback
    // was reached.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(forced);
    EXPECT_EQ(http.Requests().back().headerValue, "Bearer cred-of-seven");
    EXPECT_EQ(Json::parse(http.Requests().back().body)["player"]["PlayerID"], 7);
}

TEST_F(ServerTest, ASyncCarriesTheProofOfANewLinkUntilTheBackendHasAnsweredIt) {
    // Each proof is offered together with the id it vouches for. A sync attaches it only when the
    // record holds that same id, in FBID for Facebook or AppleUserID for Apple.
    LinkProofs proofs;
    server.SetLinkProofs(&proofs);
    proofs.Offer(LinkProofs::FACEBOOK, "fb-1", "fb-proof");
    proofs.Offer(LinkProofs::APPLE, "ap-1", "ap-proof");
    Player saved;
    saved.PlayerID = 7;
    // Reads the most recent request. A body without linkProofs yields a null value, so null means
    // that no proof was sent.
    auto sentProofs = [&] { return Json::parse(http.Requests().back().body).value("linkProofs", Json()); };

    // This sync succeeds without sending a proof, and the Facebook proof must survive it: an
    // answer settles only the proofs its own request carried. The next step shows it is still
    // held. The empty callback shows that a sync can be sent with nobody listening.
    saved.FBID = "fb-other";
    Answer(HttpMethod::Post, Server::SYNC_PATH, ScriptedHttp::Answer(200, LoginBody(7, false)));
    server.SendPlayer(saved, {});
    http.Poll();
    EXPECT_TRUE(sentProofs().is_null()) << "no proof for an id the record does not hold";

    saved.FBID = "fb-1";
    // The id now matches, so the proof goes out, but the send fails. The Apple proof stays behind
    // because the record has no matching Apple id yet.
    Answer(HttpMethod::Post, Server::SYNC_PATH, ScriptedHttp::NetworkFailure());
    server.SendPlayer(saved, {});
    http.Poll();
    EXPECT_EQ(sentProofs(), Json({{"facebook", "fb-proof"}}));
    EXPECT_EQ(Json::parse(http.Requests().back().body)["player"]["FBID"], "fb-1");

    // A failed send keeps it for the next; an answered one drops it.
    Answer(HttpMethod::Post, Server::SYNC_PATH, ScriptedHttp::Answer(200, LoginBody(7, false)));
    server.SendPlayer(saved, {});
    http.Poll();
    EXPECT_EQ(sentProofs(), Json({{"facebook", "fb-proof"}}));
    Answer(HttpMethod::Post, Server::SYNC_PATH, ScriptedHttp::Answer(200, LoginBody(7, false)));
    // The record still holds fb-1, but the previous sync was answered and its proof dropped, so
    // only the newly matching Apple proof is sent. Once this one is answered too, nothing is left.
    saved.AppleUserID = "ap-1";
    server.SendPlayer(saved, {});
    http.Poll();
    EXPECT_EQ(sentProofs(), Json({{"apple", "ap-proof"}}));
    EXPECT_TRUE(proofs.Empty());
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("-proof"), std::string::npos) << line;
    }
}

TEST_F(ServerTest, ALeaderboardThatFailsShowsItsMessageThenHandsOverNothing) {
    // The message handler and the callback write to the same list, so the comparison at the end
    // also checks their order: the message comes first, then the empty result.
    std::vector<std::string> events;
    server.SetMessageHandler([&](const std::string& text) { events.push_back("message: " + text); });
    auto ask = [&] {
        server.GetEndlessLeaderboard(Server::Dict{{"playerID", 7}}, [&](std::optional<Json> dict) {
            events.push_back(dict ? "rank " + std::to_string((*dict)["currentPlayerRank"].get<int>()) : "null");
        });
        http.Poll();
    };
    Answer(HttpMethod::Post, Server::LEADERBOARD_PATH,
           ScriptedHttp::Answer(
               200, R"({"top50":[{"playerID":7,"name":"A","score":9,"cardbackID":1}],"currentPlayerRank":0})"));
    ask();
    // The dictionary is posted as the whole body, without the outer "player" object that logins
    // and syncs use.
    EXPECT_EQ(Json::parse(http.Requests().back().body), Json::parse(R"({"playerID":7})"));
    // A refusal, a failure, a broken connection and a body that is an array instead of an object
    // all end the same way.
    for (const HttpResponse& failure : {ScriptedHttp::Answer(400), ScriptedHttp::Answer(503),
                                        ScriptedHttp::NetworkFailure(), ScriptedHttp::Answer(200, "[]")}) {
        Answer(HttpMethod::Post, Server::LEADERBOARD_PATH, failure);
        ask();
    }
    const std::string message = "message: UNABLE TO GET LEADERBOARD.\n PLEASE CHECK INTERNET CONNECTION.";
    // Nine events in all: one for the good answer and two for each of the four failures. Rank 0
    // appears as a number, so it is an answer in its own right and not taken for a missing one.
    EXPECT_EQ(events,
              (std::vector<std::string>{"rank 0", message, "null", message, "null", message, "null", message, "null"}));
}

TEST_F(ServerTest, TheContentDocumentArrivesOnlyAsAJsonObject) {
    // The error rows carry a valid JSON object on purpose, so only their status can keep the
    // document from arriving. The last two rows succeed by status and fail on the body: an array,
    // and text cut off in the middle.
    const std::pair<HttpResponse, bool> cases[] = {
        {ScriptedHttp::Answer(200, R"({"loot":[]})"), true},
        {ScriptedHttp::Answer(500, "{}"), false},
        {ScriptedHttp::Answer(400, "{}"), false},
        {ScriptedHttp::Answer(404, "{}"), false},
        {ScriptedHttp::NetworkFailure(), false},
        {ScriptedHttp::Answer(200, "[1]"), false},
        {ScriptedHttp::Answer(200, "{\"truncated\":"), false},
    };
    for (const auto& [response, arrives] : cases) {
        Answer(HttpMethod::Get, Server::ASSETS_PATH, response);
        // Tracked apart from the document, because here a failure still calls back, with an empty
        // optional, where a sync stays silent.
        bool called = false;
        std::optional<Json> document;
        server.GetAssets([&](std::optional<Json> doc) {
            called = true;
            document = std::move(doc);
        });
        http.Poll();
        EXPECT_TRUE(called);
        EXPECT_EQ(document.has_value(), arrives) << response.status << " " << response.body;
    }
    EXPECT_EQ(http.Requests()[0].method, HttpMethod::Get);
    EXPECT_EQ(http.Requests()[0].url, "https://backend.test/api/assets");
}

TEST_F(ServerTest, AnswersArrivingAfterTheClientIsGoneCallNothing) {
    // On the heap so that the test can destroy it while its request is still open. The HTTP client
    // and the credentials belong to the fixture and outlive it.
    auto client = std::make_unique<Server>(http, credentials, BASE);
    bool called = false;
    client->GetAssets([&](const std::optional<Json>&) { called = true; });
    client.reset();
    // Queued only after the client is gone, so the poll delivers an answer to a request whose
    // owner no longer exists. The callback must be dropped without touching the destroyed client.
    Answer(HttpMethod::Get, Server::ASSETS_PATH, ScriptedHttp::Answer(200, "{}"));
    http.Poll();
    EXPECT_FALSE(called);
}

TEST(CredentialStoreTest, KeepsOneWellFormedCredentialForOneAccount) {
    MemorySecureStore secure;
    CredentialStore store(secure);
    // Refused in turn are account id 0, an empty text, a space, a line break and a text one
    // character over the limit. The credential is sent in an Authorization header, where a line
    // break would end the header and begin another.
    EXPECT_FALSE(store.Keep(0, "abc"));
    EXPECT_FALSE(store.Keep(5, ""));
    EXPECT_FALSE(store.Keep(5, "two words"));
    EXPECT_FALSE(store.Keep(5, "line\r\nX-Injected: 1"));
    EXPECT_FALSE(store.Keep(5, std::string(CredentialStore::MAX_CREDENTIAL_LENGTH + 1, 'a')));
    // None of the refused attempts left anything behind for account 5.
    EXPECT_FALSE(store.For(5).has_value());
    EXPECT_TRUE(store.Keep(5, "good-Credential_1"));
    EXPECT_EQ(store.For(5), "good-Credential_1");
    EXPECT_FALSE(store.For(6).has_value());
    // Overwrites the stored entry with text the store did not write. Reading it gives no
    // credential instead of passing the text on.
    secure.Set(CredentialStore::PLAYER_CREDENTIAL, "garbage");
    EXPECT_FALSE(store.For(5).has_value());
    // The credential is well formed this time, so the false result comes from the write alone; a
    // caller can tell from it that nothing new was kept.
    secure.SetFailWrites(true);
    EXPECT_FALSE(store.Keep(5, "another"));
}

}  // namespace
}  // namespace delvyn
