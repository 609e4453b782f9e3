#pragma once
// Token buckets per client address, so one address cannot create accounts in bulk. Each address
// may register `burst` accounts at once and regains `perMinute` registrations a minute. Time comes
// from the injected clock's monotonic seconds, so tests advance it by hand. Safe to call from
// several server threads.
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/Clock.h"

namespace delvyn::backend {

class RegistrationLimiter {
public:
    // Addresses whose bucket has refilled are forgotten once this many are tracked.
    static constexpr size_t PRUNE_ABOVE = 10'000;

    RegistrationLimiter(double capacity, double perMinute, const Clock& time)
        : burst(capacity), perSecond(perMinute / 60.0), clock(time) {}

    // Takes one registration from the address's bucket; false when the bucket is empty.
    bool TryTake(const std::string& address);
    // Seconds until the address may register again (0 when it may now).
    double SecondsUntilNext(const std::string& address) const;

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
};

}  // namespace delvyn::backend
