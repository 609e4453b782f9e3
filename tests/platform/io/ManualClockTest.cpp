/*
 * Checks a clock that moves only when told to, with a running count of seconds and a wall time
 * that Advance moves together and SetUtc pulls apart.
 */
#include <gtest/gtest.h>

#include "platform/headless/ManualClock.h"

namespace delvyn {
namespace {

using namespace std::chrono;

TEST(ManualClockTest, AdvanceMovesRealtimeAndWallTimeTogether) {
    // The clock starts at 23:00 UTC, so an hour and half a second later it is past midnight.
    ManualClock clock(DateTime(sys_days{year{2024} / 3 / 10} + hours{23}), minutes{90});
    const DateTime utcBefore = clock.UtcNow();
    const double realBefore = clock.RealtimeSeconds();

    clock.Advance(3600.5);

    EXPECT_DOUBLE_EQ(clock.RealtimeSeconds() - realBefore, 3600.5);
    EXPECT_EQ(clock.UtcNow() - utcBefore, milliseconds{3600500});
    EXPECT_EQ(clock.LocalNow() - clock.UtcNow(), minutes{90});
    // 00:00:00.5 UTC plus 90 minutes: the local day has rolled over too.
    EXPECT_EQ(floor<days>(clock.LocalNow()), sys_days{year{2024} / 3 / 11});
}

TEST(ManualClockTest, ManySmallStepsDoNotDrift) {
    ManualClock clock;
    const DateTime start = clock.UtcNow();
    // A sixtieth of a second is about 16.67 ms. Rounding each step to 17 ms would end at 1020
    // seconds and cutting it to 16 ms at 960, so the fractions have to be carried along.
    for (int i = 0; i < 60000; ++i) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.UtcNow() - start, seconds{1000});
    EXPECT_NEAR(clock.RealtimeSeconds(), 1000.0, 1e-6);
}

TEST(ManualClockTest, SetUtcChangesWallTimeOnlyAndTimeNeverRunsBack) {
    ManualClock clock;
    clock.Advance(10.0);
    const DateTime later = DateTime(sys_days{year{2025} / 1 / 1});
    clock.SetUtc(later);
    EXPECT_EQ(clock.UtcNow(), later);
    EXPECT_DOUBLE_EQ(clock.RealtimeSeconds(), 10.0);

    // A negative step is ignored by both times, not just by the running one.
    clock.Advance(-5.0);
    EXPECT_EQ(clock.UtcNow(), later);
    EXPECT_DOUBLE_EQ(clock.RealtimeSeconds(), 10.0);

    clock.SetLocalOffset(minutes{-300});
    EXPECT_EQ(clock.LocalNow(), later - hours{5});
}

TEST(ManualClockTest, StartsOnAFixedDay) {
    EXPECT_EQ(ManualClock().UtcNow(), ManualClock::DEFAULT_DAY + ManualClock::DEFAULT_HOUR);
}

}  // namespace
}  // namespace delvyn
