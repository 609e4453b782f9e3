#pragma once
// Token buckets per key (a client address, an account), so that no one client can send one kind of
// request in bulk. Each key may make `burst` requests at once and regains `perMinute` a minute.
// Time comes from the injected clock's monotonic seconds, so tests advance it by hand. Safe to call
// from several server threads. RequestLimits holds one per limited route and kind of key.
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/Clock.h"

namespace delvyn::backend {

// One limit: `burst` requests at once, then `perMinute` a minute.
struct RateLimit {
    double burst = 1;
    double perMinute = 60;
};

class RateLimiter {
public:
    // Keys whose bucket has refilled are forgotten once this many are tracked; the next pruning waits
    // until twice as many as are left, so that many busy keys do not make every request scan them.
    static constexpr size_t PRUNE_ABOVE = 10'000;

    RateLimiter(double capacity, double perMinute, const Clock& time)
        : burst(capacity), perSecond(perMinute / 60.0), clock(time) {}
    RateLimiter(RateLimit limit, const Clock& time) : RateLimiter(limit.burst, limit.perMinute, time) {}

    // Takes one request from the key's bucket; false when the bucket is empty.
    bool TryTake(const std::string& key);
    // Seconds until the key may make a request again (0 when it may now).
    double SecondsUntilNext(const std::string& key) const;
    // How many keys are tracked.
    size_t Tracked() const;

private:
    struct Bucket {
        double tokens = 0;
        double updatedAt = 0;
    };

    double Refilled(const Bucket& bucket, double now) const;
    void Prune(double now);

    double burst;
    double perSecond;
    const Clock& clock;
    mutable std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
    size_t pruneAbove = PRUNE_ABOVE;
};

}  // namespace delvyn::backend
