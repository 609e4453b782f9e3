// The server's HTTP layer against clients that misbehave: slow bodies and headers, silent and idle
// connections, too many connections from one address, long keep-alive runs, and what is not HTTP.
// Deadlines are configured short, and every wait is for a condition with a bound, never a guess.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "PostgresConnection.h"
#include "server/support/RawConnection.h"
#include "server/support/TestDatabase.h"
#include "server/support/TempFolder.h"
#include "server/support/TestServer.h"

namespace delvyn::backend::test {
namespace {

using nlohmann::json;

// The fixture settings with `http` merged into their "http" object.
std::filesystem::path SettingsWith(const TempFolder& folder, const json& http) {
    std::ifstream in(FixturePath("settings.json"));
    json settings = json::parse(in);
    // StartWith({}) passes a null JSON value and not an empty object, and update accepts objects
    // only, so the fixture is then left as it is. Otherwise the named keys are replaced and the
    // rest of the "http" object stays.
    if (http.is_object()) settings["http"].update(http);
    auto path = folder.Path() / "settings.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a server reads the file.
    std::ofstream(path) << settings.dump();
    return path;
}

class HttpServerTest : public ::testing::Test {
protected:
    void StartWith(const json& http) {
        // The database path is the same on every call, so a second start in one test opens the
        // first one's accounts. The new server is built before the pointer lets go of an old one,
        // so a test that wants the old one gone first must reset it.
        server = std::make_unique<TestServer>("sqlite:" + (folder.Path() / "accounts.sqlite").string(),
                                              SettingsWith(folder, http));
    }
    int Port() const { return server->server->Port(); }
    BackendServer& Backend() { return *server->server; }
    uint64_t Closes(ServerMetrics::CloseReason reason) { return Backend().Metrics().Closes(reason); }

    // A player registered and synced once by a well-behaved client.
    void ExpectANormalClientIsServed() {
        // Each call registers another account. An ASSERT that fails in here ends this helper only,
        // and the test that called it goes on.
        auto registered = server->Register();
        ASSERT_EQ(registered.status, 200) << registered.body;
        json player = registered.Json();
        player["LastSync"] = "2024-05-01T10:00:00Z";
        player["Coins"] = 77;
        auto synced = server->Sync(player, registered.credential);
        ASSERT_EQ(synced.status, 200) << synced.body;
        EXPECT_EQ(synced.Json()["player"]["Coins"], 77);
    }

    TempFolder folder;
    // Declared after the folder and so destroyed before it, which keeps the database and settings
    // files in place for as long as the server runs.
    std::unique_ptr<TestServer> server;
};

TEST_F(HttpServerTest, ClientsTricklingBodiesByteByByteStarveNoOneAndAreCutAtTheBodyDeadline) {
    constexpr int SLOW = 60;
    // Fewer workers than slow clients: a slow body must hold no worker while it is read. The body
    // deadline leaves the normal client room to be served first on a loaded or sanitised build.
    StartWith({{"workerThreads", 2}, {"bodyTimeoutSeconds", 4.0}, {"connectionsPerAddress", 500}});
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < SLOW; ++i) {
        slow.push_back(std::make_unique<RawConnection>(Port()));
        // The body is announced as 8000 bytes, under the fixture's limit of 8192, and one byte is
        // sent. The request is therefore acceptable but unfinished, and the server can only wait
        // for the other 7999.
        ASSERT_TRUE(
            slow.back()->Send("POST /players/sync HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\n"
                              "Content-Length: 8000\r\n\r\n{"));
    }
    // A connect can succeed on the client's side before the server has accepted it, so the test
    // waits until the server itself counts all of them.
    ASSERT_TRUE(Eventually([&] { return Backend().OpenConnections() >= SLOW; }));

    ExpectANormalClientIsServed();
    EXPECT_GE(Backend().OpenConnections(), SLOW) << "the slow clients were still open while it was served";

    // Sending on, a byte at a time, does not move the deadline.
    bool allClosed = Eventually([&] {
        // Counted afresh on every poll. Connections still open get one more byte, and a failed
        // send counts as closed just like a close that was noticed.
        int closed = 0;
        for (auto& connection : slow) {
            if (connection->ClosedByServer() || !connection->Send(" ")) ++closed;
        }
        return closed == SLOW;
    });
    EXPECT_TRUE(allClosed);
    // A client can see its connection close a moment before the server has counted why.
    EXPECT_TRUE(Eventually([&] { return Closes(ServerMetrics::CloseReason::BodyTimeout) == static_cast<uint64_t>(SLOW); }))
        << Closes(ServerMetrics::CloseReason::BodyTimeout);
    // Closing the slow connections must also give back their places in the open count, and the
    // server must still serve afterwards.
    EXPECT_TRUE(Eventually([&] { return Backend().OpenConnections() == 0; }));
    ExpectANormalClientIsServed();
}

TEST_F(HttpServerTest, SlowHeadersAndSilentConnectionsAreCutAtTheHeaderDeadline) {
    // The idle deadline is set far beyond the header deadline, so that only the latter can be what
    // cuts these two.
    StartWith({{"headerTimeoutSeconds", 1.0}, {"idleTimeoutSeconds", 60}});
    RawConnection silent(Port());
    RawConnection trickling(Port());
    ASSERT_TRUE(trickling.Send("G"));
    // Checked for exactly two, and so before the normal client adds a connection of its own.
    ASSERT_TRUE(Eventually([&] { return Backend().OpenConnections() == 2; }));
    ExpectANormalClientIsServed();
    // Continues the "G" already sent, so together they would make a valid request for healthz.
    const std::string rest = "ET /healthz HTTP/1.1\r\nHost: test\r\n\r\n";
    size_t next = 0;
    EXPECT_TRUE(Eventually([&] {
        // The last two characters are the blank line that ends the headers. Holding them back
        // keeps the request unfinished however long the polling goes on, and the position moves
        // only when a byte was really sent.
        if (next < rest.size() - 2 && trickling.Send(rest.substr(next, 1))) ++next;  // never the final line
        return silent.ClosedByServer() && trickling.ClosedByServer();
    }));
    // Exactly two, the silent one and the trickling one. The normal client served in between must
    // not be counted.
    EXPECT_TRUE(Eventually([&] { return Closes(ServerMetrics::CloseReason::HeaderTimeout) == 2u; }))
        << Closes(ServerMetrics::CloseReason::HeaderTimeout);
}

TEST_F(HttpServerTest, AKeptAliveConnectionIsClosedWhenIdleForTheIdleDeadline) {
    StartWith({{"idleTimeoutSeconds", 0.5}});
    RawConnection connection(Port());
    ASSERT_TRUE(connection.Send("GET /healthz HTTP/1.1\r\nHost: test\r\n\r\n"));
    // Reading to the end of the body makes sure the request is finished, so the connection is
    // resting between requests when the wait begins.
    EXPECT_NE(connection.ReadUntil("ok\n").find("HTTP/1.1 200"), std::string::npos);
    EXPECT_TRUE(Eventually([&] { return connection.ClosedByServer(); }));
    EXPECT_EQ(Closes(ServerMetrics::CloseReason::HeaderTimeout), 0u) << "resting is no fault";
}

TEST_F(HttpServerTest, AConnectionServesAtMostTheConfiguredNumberOfRequests) {
    StartWith({{"requestsPerConnection", 3}});
    RawConnection connection(Port());
    std::string request = "GET /healthz HTTP/1.1\r\nHost: test\r\n\r\n";
    // All four requests go out in one piece, so the fourth is already sent when the limit of 3 is
    // reached and must be left unanswered.
    ASSERT_TRUE(connection.Send(request + request + request + request));
    std::string answers = connection.ReadUntilClosed();
    size_t count = 0;
    // Each search starts one character after the last hit, so every status line is counted once.
    for (size_t at = answers.find("HTTP/1.1 200"); at != std::string::npos; at = answers.find("HTTP/1.1 200", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 3u) << answers;
    // Searching from the last status line on keeps a Connection header of an earlier answer from
    // satisfying the check.
    size_t last = answers.rfind("HTTP/1.1 200");
    EXPECT_NE(answers.find("Connection: close", last), std::string::npos) << "the third answer says it is the last";
}

TEST_F(HttpServerTest, ConnectionsFromOneAddressAreCappedAndFreedWhenTheyClose) {
    StartWith({{"connectionsPerAddress", 3}});
    std::vector<std::unique_ptr<RawConnection>> held;
    held.reserve(3);
    for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<RawConnection>(Port()));
    // Waits for the server's own count. Otherwise the fourth connection could arrive while fewer
    // than three are registered and be let in.
    ASSERT_TRUE(Eventually([&] { return Backend().OpenConnectionsFrom("127.0.0.1") == 3; }));

    RawConnection fourth(Port());
    std::string refusal = fourth.ReadUntilClosed();
    // Searching backwards from position 0 can match only at the very start, so this tests what the
    // answer begins with.
    EXPECT_EQ(refusal.rfind("HTTP/1.1 429", 0), 0u) << refusal;
    EXPECT_NE(refusal.find("Too many connections from this address."), std::string::npos);
    // Turned away at once; a client that has already sent its request may see the refusal or a reset.
    EXPECT_NE(server->Get("healthz").status, 200) << "nothing more from this address while three are open";
    // The two are the fourth raw connection and the healthz request after it. The three held ones
    // were within the cap.
    EXPECT_TRUE(Eventually([&] { return Closes(ServerMetrics::CloseReason::TooManyFromAddress) == 2u; }))
        << Closes(ServerMetrics::CloseReason::TooManyFromAddress);

    // Destroying the last connection closes it, but the place is free only once the server has
    // noticed, hence the wait before trying again.
    held.pop_back();
    ASSERT_TRUE(Eventually([&] { return Backend().OpenConnectionsFrom("127.0.0.1") == 2; }));
    EXPECT_EQ(server->Get("healthz").status, 200);
}

TEST_F(HttpServerTest, TheTotalCapRefusesWithBusy) {
    StartWith({{"maxConnections", 2}});
    RawConnection first(Port());
    RawConnection second(Port());
    ASSERT_TRUE(Eventually([&] { return Backend().OpenConnections() == 2; }));
    // Sends nothing at all, so the refusal must come from the connection itself and not from a
    // request.
    RawConnection third(Port());
    std::string refusal = third.ReadUntilClosed();
    EXPECT_EQ(refusal.rfind("HTTP/1.1 503", 0), 0u) << refusal;
    EXPECT_NE(refusal.find("Retry-After: 5"), std::string::npos);
}

TEST_F(HttpServerTest, ATrustedProxyNamesTheClientAndOthersCannot) {
    // The fixture allows 3 registrations per address at once.
    auto registerAs = [&](const std::string& client) {
        return server->Post("players/register", TestServer::Envelope(json::object()), "", "application/json",
                            {{"X-Forwarded-For", "203.0.113.9, " + client}});
    };
    StartWith({{"trustedProxies", {"127.0.0.1"}}, {"connectionsPerAddress", 1}});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(registerAs("198.51.100.1").status, 200);
    EXPECT_EQ(registerAs("198.51.100.1").status, 429) << "the limit counts the client the proxy named";
    EXPECT_EQ(registerAs("198.51.100.2").status, 200) << "another client behind the same proxy";
    // With these two held open, the healthz request is a third connection from an address capped
    // at 1.
    RawConnection one(Port());
    RawConnection two(Port());
    ASSERT_TRUE(Eventually([&] { return Backend().OpenConnections() == 2; }));
    EXPECT_EQ(server->Get("healthz").status, 200) << "a proxy is exempt from the per-address cap";

    // Shuts the first server down before the second opens the same database file. The lambda
    // captures by reference, so it then posts to the new server.
    server.reset();
    StartWith({});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(registerAs(std::to_string(i) + ".0.0.1").status, 200);
    EXPECT_EQ(registerAs("198.51.100.3").status, 429) << "an untrusted peer's header is ignored";
}

TEST_F(HttpServerTest, RequestsThatAreNotPlainHttpGetASentence) {
    StartWith({});
    // The expected text is looked for anywhere in the answer, so a case can name a status line or
    // a sentence of the body.
    struct Case {
        const char* what;
        std::string sent;
        const char* expected;
    };
    const Case cases[] = {
        {"not HTTP", "HELLO THERE\r\n\r\n", "HTTP/1.1 400"},
        {"a body over the limit", "POST /players/sync HTTP/1.1\r\nHost: t\r\nContent-Length: 100000\r\n\r\n{",
         "larger than 8192 bytes"},
        {"headers over the limit", "GET /assets HTTP/1.1\r\nHost: t\r\nX-Filler: " + std::string(20000, 'x') + "\r\n\r\n",
         "The request headers are larger than"},
        {"a route by an unknown method", "DELETE /players/sync HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n",
         "Use POST for players/sync."},
        {"an operator route by POST",
         "POST /metrics HTTP/1.1\r\nHost: t\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", "HTTP/1.1 405"},
    };
    for (const auto& testCase : cases) {
        // A fresh connection for each case, as the answer is read until the server closes. The two
        // well-formed requests ask for that with Connection: close. The oversized body is only
        // announced and one byte of it sent, so the refusal has to come from the declared length.
        RawConnection connection(Port());
        connection.Send(testCase.sent);
        std::string answer = connection.ReadUntilClosed();
        EXPECT_NE(answer.find(testCase.expected), std::string::npos) << testCase.what << ": " << answer;
    }
}

TEST_F(HttpServerTest, AClientThatAsksToContinueIsToldToSendItsBody) {
    StartWith({});
    RawConnection connection(Port());
    // Built beforehand because its exact size goes into the headers, which are sent without it.
    std::string body = TestServer::Envelope(json::object());
    ASSERT_TRUE(
        connection.Send("POST /players/register HTTP/1.1\r\nHost: t\r\nExpect: 100-continue\r\n"
                        "Content-Type: application/json\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\n\r\n"));
    // The interim answer is headers only and ends with a blank line. The body is held back until
    // it has arrived, which shows that the server does not wait for the body first.
    EXPECT_NE(connection.ReadUntil("\r\n\r\n").find("HTTP/1.1 100 Continue"), std::string::npos);
    ASSERT_TRUE(connection.Send(body));
    // The credential header belongs to the final answer, so reading as far as its name is enough
    // to have the status line before it.
    EXPECT_NE(connection.ReadUntil("Delvyn-Credential").find("HTTP/1.1 200"), std::string::npos);
}

TEST_F(HttpServerTest, OperatorRoutesTellHealthReadinessAndCounts) {
    StartWith({});
    EXPECT_EQ(server->Get("healthz").body, "ok\n");
    EXPECT_EQ(server->Get("readyz").status, 200);
    ExpectANormalClientIsServed();
    // An unfinished JSON object, so this is the second sync request and the failed one. With the
    // successful sync before it, the route has one 200, one 400 and a duration count of 2.
    EXPECT_EQ(server->Post("players/sync", "{").status, 400);
    // No route has this path, so it is counted under "other". The odd name is there to be looked
    // for in the metrics page at the end.
    EXPECT_EQ(server->Get("secret-token-in-a-path").status, 404);

    // The counts of a request are taken as its answer goes out, and a closed connection is counted
    // when the server sees it close: read the page until it has caught up with the client.
    const std::vector<const char*> wanted = {
        "delvyn_http_requests_total{route=\"players/register\",status=\"200\"} 1\n",
        "delvyn_http_requests_total{route=\"players/sync\",status=\"200\"} 1\n",
        "delvyn_http_requests_total{route=\"players/sync\",status=\"400\"} 1\n",
        "delvyn_http_requests_total{route=\"other\",status=\"404\"} 1\n",
        "delvyn_http_request_errors_total{route=\"players/sync\",kind=\"client\"} 1\n",
        "delvyn_http_request_duration_seconds_count{route=\"players/sync\"} 2\n",
        "delvyn_http_request_duration_seconds_bucket{route=\"players/sync\",le=\"+Inf\"} 2\n",
        "delvyn_syncs_total 1\n",
        "delvyn_registrations_total 1\n",
        "delvyn_store_duration_seconds_count{operation=\"create_account\"} 1\n",
        "delvyn_store_duration_seconds_count{operation=\"store_if_newer\"} 1\n",
        "# TYPE delvyn_store_duration_seconds histogram\n",
        "delvyn_http_open_connections 1\n",
    };
    // Gives the first wanted line that the page lacks, or null when all are there, so it serves
    // both as the loop's condition and as the failure message.
    auto missing = [&](const std::string& page) {
        for (const char* expected : wanted) {
            if (page.find(expected) == std::string::npos) return expected;
        }
        // The cast is needed because a lambda with a deduced return type must return the same type
        // everywhere, and a bare nullptr is not a const char*.
        return static_cast<const char*>(nullptr);
    };
    std::string text = server->Get("metrics").body;
    // At most 500 further pages are read, so a count that never arrives ends in a failure and not
    // in an endless loop.
    for (int attempt = 0; attempt < 500 && missing(text); ++attempt) {
        std::this_thread::yield();
        text = server->Get("metrics").body;
    }
    const char* absent = missing(text);
    // The null case is replaced before streaming, since writing a null character pointer to a
    // stream is undefined.
    EXPECT_EQ(absent, nullptr) << (absent ? absent : "") << "\nin:\n" << text;
    EXPECT_EQ(text.find("secret-token"), std::string::npos) << "paths are never labels";
}

TEST_F(HttpServerTest, EachRequestIsOneKeyValueLineWithoutSecrets) {
    StartWith({});
    auto registered = server->Register();
    ASSERT_EQ(registered.status, 200);
    json player = registered.Json();
    player["LastSync"] = "2024-05-01T10:00:00Z";
    ASSERT_EQ(server->Sync(player, registered.credential).status, 200);
    std::vector<std::string> lines;
    for (const auto& line : server->Log()) {
        // Keeps the sync's lines only, as the registration before it is logged too.
        if (line.find("route=players/sync") != std::string::npos) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 1u);
    // The compared text stops at "ms=" because the duration differs from run to run. The player is
    // 1 as the first account in a new database.
    EXPECT_EQ(lines[0].rfind("method=POST route=players/sync status=200 player=1 ms=", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" client=127.0.0.1"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find(registered.credential), std::string::npos);
    EXPECT_EQ(lines[0].find("LastSync"), std::string::npos) << "no body";
}

TEST(ReadinessTest, ReadyzAnswers503WhileTheDatabaseFailsAndHealthzStillAnswers) {
    auto database = TestDatabase::Create(StoreKind::Postgres);
    if (!database) GTEST_SKIP() << POSTGRES_SKIP_MESSAGE;
    TestServer server(database->Url());
    // Ready beforehand, so that the 503 further down can be put down to the dropped schema.
    EXPECT_EQ(server.Get("readyz").status, 200);

    // The test database's schema is named in its URL; without it every query of the store fails.
    const std::string& url = database->Url();
    const std::string marker = "options=-csearch_path%3D";
    size_t at = url.find(marker);
    ASSERT_NE(at, std::string::npos) << url;
    PostgresConnection(url.substr(0, at - 1))
        .Execute(("DROP SCHEMA " + url.substr(at + marker.size()) + " CASCADE").c_str());

    // The server was not restarted, so readyz must ask the database anew and not repeat its
    // earlier answer.
    auto readiness = server.Get("readyz");
    EXPECT_EQ(readiness.status, 503);
    EXPECT_EQ(readiness.body, "The database cannot be reached.\n");
    EXPECT_EQ(server.Get("healthz").status, 200) << "the process itself is up";
}

}  // namespace
}  // namespace delvyn::backend::test
