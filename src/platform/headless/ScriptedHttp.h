#pragma once
// HTTP for tests: answers come from what the test queued, per method and address, or from a handler
// function. Like the real client, nothing is answered inside Send(): every request sent before a
// Poll() is answered by that Poll(), and requests sent from a callback wait for the next one.
// Every request sent is recorded.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Http.h"

namespace delvyn {

class ScriptedHttp : public HttpClient {
public:
    using Handler = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    // An answer with this status and body (httpError set from 400 up).
    static HttpResponse Answer(long status, std::string body = "", std::map<std::string, std::string> headers = {});
    // A transport failure: nothing arrived.
    static HttpResponse NetworkFailure(std::string error = "Could not connect to server");

    void Send(HttpRequest request, HttpCallback done) override;
    void Poll() override;
    int PendingCount() const override { return static_cast<int>(pending.size()); }

    // One answer for the next request with this method and address; several queue in order.
    void Enqueue(HttpMethod method, const std::string& url, HttpResponse response);
    // Consulted when no queued answer matches; returning nullopt leaves the request unanswered.
    void SetHandler(Handler requestHandler) { handler = std::move(requestHandler); }
    // An unanswered request fails as a network error (the device is offline); in strict mode
    // Poll() throws std::logic_error instead, naming the request.
    void SetStrict(bool strictMode) { strict = strictMode; }
    // While held, Poll() answers nothing and requests stay pending (a slow network).
    void Hold(bool hold) { held = hold; }

    const std::vector<HttpRequest>& Requests() const { return sent; }
    void ClearRequests() { sent.clear(); }
    int UnansweredCount() const { return unanswered; }

private:
    struct Pending {
        HttpRequest request;
        HttpCallback done;
    };

    HttpResponse Resolve(const HttpRequest& request);

    std::map<std::pair<HttpMethod, std::string>, std::deque<HttpResponse>> queued;
    Handler handler;
    std::vector<Pending> pending;
    std::vector<HttpRequest> sent;
    bool strict = false;
    bool held = false;
    int unanswered = 0;
};

}  // namespace delvyn
