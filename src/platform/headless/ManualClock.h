#pragma once
// A clock that only moves when told to. Tests, the simulator and headless automation advance it by
// hand; Advance moves the monotonic time and the wall clock together, as real time would.
#include <chrono>

#include "platform/Clock.h"

namespace delvyn {

class ManualClock : public Clock {
public:
    // 2024-01-01 12:00:00 UTC: a fixed, ordinary day, so that results do not depend on when a test runs.
    static constexpr std::chrono::sys_days DEFAULT_DAY{std::chrono::year{2024} / 1 / 1};
    static constexpr std::chrono::hours DEFAULT_HOUR{12};

    ManualClock();
    explicit ManualClock(DateTime utc, std::chrono::minutes localOffset = std::chrono::minutes{0});

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double RealtimeSeconds() const override { return realtime; }

    // Moves realtime and wall time forward together. Negative values are ignored: time never runs back.
    void Advance(double seconds);
    // Sets the wall clock (a day change, a user changing the device clock); realtime is unaffected.
    void SetUtc(DateTime utc);
    void SetLocalOffset(std::chrono::minutes offset) { localOffset = offset; }
    std::chrono::minutes LocalOffset() const { return localOffset; }

private:
    DateTime utcBase;
    double secondsSinceBase = 0.0;  // kept in seconds so that many small steps do not drift
    double realtime = 0.0;
    std::chrono::minutes localOffset{0};
};

}  // namespace delvyn
