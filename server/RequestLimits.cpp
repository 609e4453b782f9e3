#include "RequestLimits.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "RequestError.h"

namespace delvyn::backend {
namespace {

const char* Noun(LimitedRequest kind) {
    switch (kind) {
        case LimitedRequest::Login: return "logins";
        case LimitedRequest::SignIn: return "sign-ins";
        case LimitedRequest::Sync: return "saves";
    }
    return "requests";
}

}  // namespace

RequestLimits::RequestLimits(const ServerSettings& settings, const Clock& clock)
    : registrations(settings.registrationBurst, settings.registrationsPerMinute, clock),
      logins(settings.loginLimits, clock),
      signIns(settings.signInLimits, clock),
      syncs(settings.syncLimits, clock) {}

RequestLimits::Limiters& RequestLimits::For(LimitedRequest kind) {
    switch (kind) {
        case LimitedRequest::Login: return logins;
        case LimitedRequest::SignIn: return signIns;
        case LimitedRequest::Sync: return syncs;
    }
    return syncs;
}

void RequestLimits::Take(RateLimiter& limiter, const std::string& key, const std::string& sentence) {
    if (limiter.TryTake(key)) return;
    // Whole seconds, rounded up: a client that waits as told finds a request in the bucket.
    auto wait = static_cast<long>(std::ceil(limiter.SecondsUntilNext(key)));
    throw RequestError(sentence, 429, std::max(1L, wait));
}

std::string RequestLimits::AddressKey(const std::string& address) {
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) return address;
    constexpr std::array<unsigned char, 12> V4_MAPPED = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::equal(V4_MAPPED.begin(), V4_MAPPED.end(), bytes.begin())) {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, bytes.data() + 12, text, sizeof text);
        return text;
    }
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, bytes.data(), text, sizeof text);
    return std::string(text) + "/64";
}

void RequestLimits::TakeRegistration(const std::string& address) {
    Take(registrations, AddressKey(address), "Too many new accounts from this address. Please try again later.");
}

void RequestLimits::TakeForAddress(LimitedRequest kind, const std::string& address) {
    Take(For(kind).perAddress, AddressKey(address),
         std::string("Too many ") + Noun(kind) + " from this address. Please try again later.");
}

void RequestLimits::TakeForAccount(LimitedRequest kind, int32_t playerID) {
    Take(For(kind).perAccount, std::to_string(playerID),
         std::string("Too many ") + Noun(kind) + " for this account. Please try again later.");
}

}  // namespace delvyn::backend
