#pragma once
// HTTP through libcurl's multi interface, without threads: Send() only queues a transfer, Poll()
// (once per frame) moves every transfer on without blocking and calls back, on the calling thread,
// for each one that finished. Destroying the client abandons pending transfers without calling back.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace delvyn {

class CurlHttp : public HttpClient {
public:
    // Larger answers are abandoned as a network error rather than filling memory.
    static constexpr size_t MAX_RESPONSE_BYTES = 32u * 1024u * 1024u;
    static constexpr double CONNECT_TIMEOUT_SECONDS = 10.0;

    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Send(HttpRequest request, HttpCallback done) override;
    void Poll() override;
    int PendingCount() const override;

    // Blocks for at most `milliseconds` until a transfer has something to do; for loops with
    // nothing else to do (tests, an idle headless game).
    void Wait(int milliseconds);

private:
    struct Transfer;
    struct Answer {
        HttpCallback done;
        HttpResponse response;
    };

    std::unique_ptr<Transfer> Prepare(HttpRequest request, HttpCallback done, std::string& error);
    static HttpResponse Finish(Transfer& transfer, int curlResult);

    std::string noProxy;
    void* multi = nullptr;                                 // CURLM*
    std::map<void*, std::unique_ptr<Transfer>> transfers;  // by easy handle
    std::vector<Answer> refused;                           // requests refused before sending, answered at the next Poll
};

}  // namespace delvyn
