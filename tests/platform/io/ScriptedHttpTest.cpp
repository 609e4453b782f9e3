/*
 * Exercises a scripted HTTP double: answers are prepared with Enqueue or a handler, Send only
 * takes in the request and its callback, and Poll delivers. Each test builds its own ScriptedHttp,
 * so no queue, handler or mode carries over to another test. The callbacks write to test locals
 * captured by reference, so those locals have to outlive the Poll that runs them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/headless/ScriptedHttp.h"

namespace delvyn {
namespace {

const std::string ASSETS = "http://backend.test/assets";
const std::string LOGIN = "http://backend.test/players/login";

HttpRequest Request(HttpMethod method, const std::string& url, const std::string& body = "") {
    HttpRequest request;
    request.method = method;
    request.url = url;
    request.body = body;
    return request;
}

TEST(ScriptedHttpTest, AnswersOnlyFromPollInQueuedOrder) {
    ScriptedHttp http;
    http.Enqueue(HttpMethod::Get, ASSETS, ScriptedHttp::Answer(200, "first"));
    http.Enqueue(HttpMethod::Get, ASSETS, ScriptedHttp::Answer(500, "second"));
    std::vector<HttpResponse> answers;
    auto record = [&](const HttpResponse& r) { answers.push_back(r); };

    // Both requests have the same method and address, so queue order alone decides who gets what:
    // the first sent gets 200, the second 500.
    http.Send(Request(HttpMethod::Get, ASSETS), record);
    http.Send(Request(HttpMethod::Get, ASSETS), record);
    // A callback run from inside Send would already have filled the list here.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(http.PendingCount(), 2);

    http.Poll();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_EQ(answers[0].body, "first");
    EXPECT_FALSE(answers[0].httpError);
    EXPECT_EQ(answers[1].status, 500);
    // A 500 still arrives as an ordinary answer with its status; httpError is what sets it apart
    // from the 200 above.
    EXPECT_TRUE(answers[1].httpError);
    EXPECT_EQ(http.PendingCount(), 0);
}

TEST(ScriptedHttpTest, MatchesMethodAndAddressAndRecordsRequests) {
    ScriptedHttp http;
    http.Enqueue(HttpMethod::Post, LOGIN, ScriptedHttp::Answer(200, "{}"));
    std::optional<HttpResponse> getAnswer;
    std::optional<HttpResponse> postAnswer;

    // The GET goes out first, to the very address scripted for POST, and must not use up that
    // answer.
    http.Send(Request(HttpMethod::Get, LOGIN), [&](const HttpResponse& r) { getAnswer = r; });
    http.Send(Request(HttpMethod::Post, LOGIN, "{\"player\":{}}"), [&](const HttpResponse& r) { postAnswer = r; });
    http.Poll();

    // An empty optional means the callback never ran, which a default response could not show; the
    // dereferences below rely on this check.
    ASSERT_TRUE(getAnswer && postAnswer);
    EXPECT_TRUE(getAnswer->networkError);  // nothing scripted for GET: as if offline
    EXPECT_EQ(postAnswer->status, 200);
    // Only the GET counts as unanswered, yet both requests are recorded in sending order, which
    // puts the POST at index 1.
    EXPECT_EQ(http.UnansweredCount(), 1);
    ASSERT_EQ(http.Requests().size(), 2u);
    EXPECT_EQ(http.Requests()[1].body, "{\"player\":{}}");
}

TEST(ScriptedHttpTest, HandlerAnswersWhatTheQueuesDoNot) {
    ScriptedHttp http;
    http.SetHandler([](const HttpRequest& request) -> std::optional<HttpResponse> {
        // Returning nullopt is how a handler declines a request.
        if (request.url != LOGIN) return std::nullopt;
        return ScriptedHttp::Answer(200, "echo:" + request.body);
    });
    std::string body;
    http.Send(Request(HttpMethod::Post, LOGIN, "x"), [&](const HttpResponse& r) { body = r.body; });
    http.Poll();
    EXPECT_EQ(body, "echo:x");
}

TEST(ScriptedHttpTest, RequestSentFromACallbackWaitsForTheNextPoll) {
    ScriptedHttp http;
    http.Enqueue(HttpMethod::Get, ASSETS, ScriptedHttp::Answer(200, "a"));
    http.Enqueue(HttpMethod::Get, ASSETS, ScriptedHttp::Answer(200, "b"));
    std::vector<std::string> bodies;
    // The inner callback runs in a later Poll, after the outer one has returned; it writes to the
    // test's own list, which is still alive then.
    http.Send(Request(HttpMethod::Get, ASSETS), [&](const HttpResponse& r) {
        bodies.push_back(r.body);
        http.Send(Request(HttpMethod::Get, ASSETS), [&](const HttpResponse& next) { bodies.push_back(next.body); });
    });
    http.Poll();
    // Had Poll kept going until nothing was pending, "b" would be here too, and a callback that
    // always sends again would never let it return.
    EXPECT_EQ(bodies, std::vector<std::string>{"a"});
    EXPECT_EQ(http.PendingCount(), 1);
    http.Poll();
    EXPECT_EQ(bodies, (std::vector<std::string>{"a", "b"}));
}

TEST(ScriptedHttpTest, HeldRequestsStayPending) {
    ScriptedHttp http;
    http.Enqueue(HttpMethod::Get, ASSETS, ScriptedHttp::Answer(200));
    bool answered = false;
    http.Hold(true);
    http.Send(Request(HttpMethod::Get, ASSETS), [&](const HttpResponse&) { answered = true; });
    // An answer is scripted, so the hold alone keeps this Poll from delivering it.
    http.Poll();
    EXPECT_FALSE(answered);
    EXPECT_EQ(http.PendingCount(), 1);
    http.Hold(false);
    http.Poll();
    EXPECT_TRUE(answered);
}

TEST(ScriptedHttpTest, StrictModeThrowsOnAnUnscriptedRequestAndKeepsItPending) {
    ScriptedHttp http;
    http.SetStrict(true);
    bool answered = false;
    http.Send(Request(HttpMethod::Get, ASSETS), [&](const HttpResponse&) { answered = true; });
    // Without strict mode the same unscripted request would reach its callback as a network error;
    // here Poll throws instead and the callback stays uncalled.
    EXPECT_THROW(http.Poll(), std::logic_error);
    EXPECT_FALSE(answered);
    EXPECT_EQ(http.PendingCount(), 1);
}

}  // namespace
}  // namespace delvyn
