#include "RateLimiter.h"

#include <algorithm>

namespace delvyn::backend {

double RateLimiter::Refilled(const Bucket& bucket, double now) const {
    return std::min(burst, bucket.tokens + std::max(0.0, now - bucket.updatedAt) * perSecond);
}

void RateLimiter::Prune(double now) {
    for (auto it = buckets.begin(); it != buckets.end();) {
        it = Refilled(it->second, now) >= burst ? buckets.erase(it) : std::next(it);
    }
    pruneAbove = std::max(PRUNE_ABOVE, 2 * buckets.size());
}

bool RateLimiter::TryTake(const std::string& key) {
    std::lock_guard lock(mutex);
    double now = clock.RealtimeSeconds();
    if (buckets.size() > pruneAbove) Prune(now);
    auto [it, added] = buckets.try_emplace(key, Bucket{burst, now});
    Bucket& bucket = it->second;
    bucket.tokens = Refilled(bucket, now);
    bucket.updatedAt = now;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

double RateLimiter::SecondsUntilNext(const std::string& key) const {
    std::lock_guard lock(mutex);
    auto it = buckets.find(key);
    if (it == buckets.end()) return 0.0;
    double tokens = Refilled(it->second, clock.RealtimeSeconds());
    if (tokens >= 1.0) return 0.0;
    return perSecond > 0 ? (1.0 - tokens) / perSecond : 24.0 * 3600.0;
}

size_t RateLimiter::Tracked() const {
    std::lock_guard lock(mutex);
    return buckets.size();
}

}  // namespace delvyn::backend
