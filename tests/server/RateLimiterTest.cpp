// The token buckets of the rate limits, on a manual clock.
#include <gtest/gtest.h>

#include "RateLimiter.h"
#include "support/StepClock.h"

namespace delvyn::backend {
namespace {

TEST(RateLimiterTest, EachKeyHasItsOwnBucketThatRefillsWithTime) {
    delvyn::test::StepClock clock;
    RateLimiter limiter(2, 30, clock);  // two at once, then one every two seconds
    EXPECT_TRUE(limiter.TryTake("10.0.0.1"));
    EXPECT_TRUE(limiter.TryTake("10.0.0.1"));
    EXPECT_FALSE(limiter.TryTake("10.0.0.1"));
    EXPECT_DOUBLE_EQ(limiter.SecondsUntilNext("10.0.0.1"), 2.0);
    EXPECT_TRUE(limiter.TryTake("10.0.0.2")) << "another address is not affected";
    EXPECT_DOUBLE_EQ(limiter.SecondsUntilNext("10.0.0.3"), 0.0);

    clock.Advance(1.5);
    EXPECT_FALSE(limiter.TryTake("10.0.0.1"));
    EXPECT_NEAR(limiter.SecondsUntilNext("10.0.0.1"), 0.5, 1e-9) << "a refused attempt costs nothing";
    clock.Advance(0.5);
    EXPECT_TRUE(limiter.TryTake("10.0.0.1"));
    EXPECT_FALSE(limiter.TryTake("10.0.0.1"));

    clock.Advance(1000);
    EXPECT_TRUE(limiter.TryTake("10.0.0.1"));
    EXPECT_TRUE(limiter.TryTake("10.0.0.1"));
    EXPECT_FALSE(limiter.TryTake("10.0.0.1")) << "never more than the burst";
}

TEST(RateLimiterTest, PruningForgetsOnlyRefilledBuckets) {
    delvyn::test::StepClock clock;
    RateLimiter limiter(1, 60, clock);
    for (size_t i = 0; i <= RateLimiter::PRUNE_ABOVE; ++i) {
        ASSERT_TRUE(limiter.TryTake("address-" + std::to_string(i)));
    }
    EXPECT_TRUE(limiter.TryTake("address-new"));  // past the pruning size: empty buckets must stay
    EXPECT_FALSE(limiter.TryTake("address-0")) << "pruning forgot an address that had used its bucket";
    clock.Advance(1);
    EXPECT_TRUE(limiter.TryTake("address-0"));
    EXPECT_FALSE(limiter.TryTake("address-0"));

    // The next pruning waits for twice as many keys, then forgets the refilled ones.
    clock.Advance(1);
    size_t later = 0;
    while (true) {
        size_t before = limiter.Tracked();
        ASSERT_TRUE(limiter.TryTake("later-" + std::to_string(later++)));
        if (limiter.Tracked() < before) break;
        ASSERT_LT(later, 3 * RateLimiter::PRUNE_ABOVE) << "refilled buckets were never forgotten";
    }
    EXPECT_GT(later, RateLimiter::PRUNE_ABOVE) << "no pruning pass while too few keys were added";
    EXPECT_EQ(limiter.Tracked(), later) << "every refilled key forgotten, every used one kept";
}

}  // namespace
}  // namespace delvyn::backend
