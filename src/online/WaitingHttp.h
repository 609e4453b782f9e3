#pragma once
// HTTP over the network for a game whose clock is manual (headless automation with --backend):
// the frame loop fast-forwards game time, but answers arrive in real time. While requests are in
// flight, each poll first waits up to WAIT_MILLISECONDS of real time for the network, so a
// fast-forwarded "advance" spends roughly real time on a pending request instead of racing
// through its whole limit before the answer can arrive. With nothing pending it never waits.
#include <memory>

#include "platform/Http.h"
#include "platform/desktop/CurlHttp.h"

namespace delvyn {

class WaitingHttp : public HttpClient {
public:
    static constexpr int WAIT_MILLISECONDS = 16;

    WaitingHttp() = default;

    void Send(HttpRequest request, HttpCallback done) override { curl.Send(std::move(request), std::move(done)); }
    void Poll() override;
    int PendingCount() const override { return curl.PendingCount(); }

private:
    CurlHttp curl;
};

}  // namespace delvyn
