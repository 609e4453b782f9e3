/*
 * Drives the curl client against a real HTTP server on the loopback address. A test sends a
 * request with a callback, then alternates Poll and Wait until the callback has stored the answer,
 * and compares that answer with what the server recorded. The client makes progress only while the
 * test polls it, whereas the server answers from its own thread. Failures that produce no HTTP
 * answer are expected as a network error with status 0, apart from HTTP errors, which keep their
 * status and body.
 */
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "platform/desktop/CurlHttp.h"
#include "platform/io/LoopbackHttpServer.h"

namespace delvyn {
namespace {

using test::LoopbackHttpServer;

// Runs on the server's thread, so it works from the request alone and touches no test state. The
// two set-thing headers differ only in case, which lets a test see them joined under one name.
LoopbackHttpServer::Reply Route(const LoopbackHttpServer::Received& request) {
    if (request.target == "/assets")
        return {200, "{\"Version\":1}", {{"X-Delvyn-Test", "yes"}, {"Set-Thing", "a"}, {"set-thing", "b"}}};
    if (request.target == "/players/sync") return {200, "synced:" + request.body, {}};
    // The last field marks the reply as silent: the connection stays open and nothing is sent.
    if (request.target == "/silent") return {200, "", {}, true};
    return {404, "nope", {}};
}

HttpRequest Get(const std::string& url) {
    HttpRequest request;
    request.url = url;
    return request;
}

// Polls in a bounded loop, waiting briefly on the sockets between polls.
bool PollUntil(CurlHttp& http, const std::function<bool()>& done) {
    // The limit of 1000 rounds makes a lost callback fail the test instead of hanging it. The
    // condition is checked again after Poll so that a finished transfer does not cost one more
    // wait.
    for (int round = 0; round < 1000 && !done(); ++round) {
        http.Poll();
        if (!done()) http.Wait(10);
    }
    return done();
}

// The client is declared after the server and so is destroyed first, while the server is still
// there.
class CurlHttpTest : public ::testing::Test {
protected:
    // Turns the callback into a return value. If the rounds run out, the expectation fails and the
    // result is empty, which is why callers assert on it before reading it.
    std::optional<HttpResponse> Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http.Send(std::move(request), [&](const HttpResponse& r) { answer = r; });
        EXPECT_TRUE(PollUntil(http, [&] { return answer.has_value(); }));
        return answer;
    }

    LoopbackHttpServer server{Route};
    CurlHttp http;
};

TEST_F(CurlHttpTest, GetDeliversStatusBodyAndLowerCasedHeaders) {
    auto answer = Fetch(Get(server.Url("/assets")));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "{\"Version\":1}");
    EXPECT_FALSE(answer->httpError);
    EXPECT_FALSE(answer->networkError);
    EXPECT_EQ(answer->headers["x-delvyn-test"], "yes");
    EXPECT_EQ(answer->headers["set-thing"], "a, b");
    // The server works this out from the body: {"Version":1} is 13 bytes.
    EXPECT_EQ(answer->headers["content-length"], "13");
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].headers.count("content-type"), 0u);
}

TEST_F(CurlHttpTest, StatusFromFourHundredIsAnHttpError) {
    auto answer = Fetch(Get(server.Url("/players/nothing")));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404);
    EXPECT_TRUE(answer->httpError);
    EXPECT_FALSE(answer->networkError);
    EXPECT_EQ(answer->body, "nope");
}

TEST_F(CurlHttpTest, RefusedConnectionIsANetworkErrorWithCurlsText) {
    // A bound socket that never listens refuses every connection while we hold it.
    const int holder = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port lets the system pick a free one, and getsockname then tells which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(holder, reinterpret_cast<sockaddr*>(&address), &size), 0);

    auto answer = Fetch(Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/assets"));
    // Closed only after the fetch, so that nothing else can take the port and accept the
    // connection meanwhile.
    close(holder);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->networkError);
    EXPECT_FALSE(answer->httpError);
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error.find("connect"), std::string::npos) << answer->error;
}

TEST_F(CurlHttpTest, PostSendsTheRawBodyAsJsonWithTheOneHeader) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = server.Url("/players/sync");
    // The escaped bytes are one two-byte UTF-8 letter, which shows that the body is passed on byte
    // for byte. The 5000 spaces make it longer than the 4096 bytes the server reads at a time, so
    // it has to be put together from several reads.
    request.body = "{\"player\":{\"Name\":\"\xc3\x89lodie\"}}" + std::string(5000, ' ');
    request.headerName = "Authorization";
    request.headerValue = "Bearer 0123abcd";
    auto answer = Fetch(request);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "synced:" + request.body);

    ASSERT_EQ(server.RequestCount(), 1u);
    const auto received = server.Requests()[0];
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.target, "/players/sync");
    EXPECT_EQ(received.body, request.body);
    EXPECT_EQ(received.headers.at("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(received.headers.at("authorization"), "Bearer 0123abcd");
    // The server never sends a 100 Continue, so a client that announced Expect would hold the body
    // back, waiting for it.
    EXPECT_EQ(received.headers.count("expect"), 0u);
}

// The flag is true only while Poll runs, and the callback copies it, so a call from Send or Wait
// would leave calledInsidePoll false. The extra Poll at the end checks that a finished request is
// not reported twice.
TEST_F(CurlHttpTest, CallsBackOnlyFromInsidePoll) {
    bool insidePoll = false;
    int calls = 0;
    bool calledInsidePoll = false;
    http.Send(Get(server.Url("/assets")), [&](const HttpResponse&) {
        ++calls;
        calledInsidePoll = insidePoll;
    });
    EXPECT_EQ(http.PendingCount(), 1);
    for (int i = 0; i < 5; ++i) http.Wait(5);  // waiting moves nothing on and calls nothing back
    EXPECT_EQ(calls, 0);

    for (int round = 0; round < 1000 && calls == 0; ++round) {
        insidePoll = true;
        http.Poll();
        insidePoll = false;
        if (calls == 0) http.Wait(10);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(calledInsidePoll);
    EXPECT_EQ(http.PendingCount(), 0);
    http.Poll();
    EXPECT_EQ(calls, 1);
}

// A line break in the value would end the header and start another one. The refusal still goes
// through the callback: the request counts as pending after Send, fails in the next Poll, and the
// server sees nothing.
TEST_F(CurlHttpTest, HeaderThatCouldSmuggleLinesIsRefusedAtTheNextPoll) {
    HttpRequest request = Get(server.Url("/assets"));
    request.headerName = "Authorization";
    request.headerValue = "Bearer x\r\nX-Evil: 1";
    bool called = false;
    HttpResponse answer;
    http.Send(request, [&](const HttpResponse& r) {
        called = true;
        answer = r;
    });
    EXPECT_FALSE(called);
    EXPECT_EQ(http.PendingCount(), 1);
    http.Poll();
    ASSERT_TRUE(called);
    EXPECT_TRUE(answer.networkError);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CurlHttpTest, UnansweredRequestTimesOut) {
    HttpRequest request = Get(server.Url("/silent"));
    request.timeoutSeconds = 0.3;
    auto answer = Fetch(request);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->networkError);
    EXPECT_EQ(answer->status, 0);
    // Leaving out the first letter matches the word with either a capital or a small t.
    EXPECT_NE(answer->error.find("imeout"), std::string::npos) << answer->error;
}

TEST_F(CurlHttpTest, DestroyingTheClientAbandonsPendingTransfersWithoutCallingBack) {
    auto client = std::make_unique<CurlHttp>();
    bool called = false;
    client->Send(Get(server.Url("/silent")), [&](const HttpResponse&) { called = true; });
    // The server records a request before it answers, so a count of 1 proves that the transfer is
    // under way when the client is destroyed.
    ASSERT_TRUE(PollUntil(*client, [&] { return server.RequestCount() == 1; }));
    EXPECT_EQ(client->PendingCount(), 1);
    client.reset();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace delvyn
