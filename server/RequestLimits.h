#pragma once
// The rate limits of the backend's routes, owned by BackendService: registrations per client
// address; logins by player id, sign-ins (logins through a sign-in service) and syncs per client
// address and per account. The address share is taken when a request arrives; the account share
// once the request has proven whose account it is, so that no one can use up another player's share
// by sending requests in that player's name. Over a limit, the request is refused with status 429,
// a sentence and the seconds to wait (RequestError). Safe to call from many threads.
//
// An IPv6 client is counted by its /64 network: one subscriber commonly holds a whole /64 and could
// otherwise take a fresh share with every address in it.
#include <cstdint>
#include <string>

#include "RateLimiter.h"
#include "ServerSettings.h"
#include "platform/Clock.h"

namespace delvyn::backend {

enum class LimitedRequest { Login, SignIn, Sync };

class RequestLimits {
public:
    // `clock` must outlive the limits.
    RequestLimits(const ServerSettings& settings, const Clock& clock);

    // Each throws RequestError (429) when the share is used up.
    void TakeRegistration(const std::string& address);
    void TakeForAddress(LimitedRequest kind, const std::string& address);
    void TakeForAccount(LimitedRequest kind, int32_t playerID);

    // The key an address is counted under: an IPv6 address's /64 network ("2001:db8:1:2::/64"), an
    // IPv4 address (also one written as IPv6, "::ffff:192.0.2.1") as itself; anything else as given.
    static std::string AddressKey(const std::string& address);

private:
    struct Limiters {
        Limiters(const ServerSettings::RouteLimits& limits, const Clock& clock)
            : perAccount(limits.perAccount, clock), perAddress(limits.perAddress, clock) {}
        RateLimiter perAccount;
        RateLimiter perAddress;
    };

    Limiters& For(LimitedRequest kind);
    static void Take(RateLimiter& limiter, const std::string& key, const std::string& sentence);

    RateLimiter registrations;
    Limiters logins;
    Limiters signIns;
    Limiters syncs;
};

}  // namespace delvyn::backend
