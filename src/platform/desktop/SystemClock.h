#pragma once
// The operating system's clocks: universal time from the system clock, local time through the C
// library's time zone rules, and the steady clock for the frame loop.
#include <chrono>

#include "platform/Clock.h"

namespace delvyn {

class SystemClock : public Clock {
public:
    SystemClock();

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double RealtimeSeconds() const override;

    // Seconds east of UTC at `utc` in the local time zone (daylight saving included).
    static std::chrono::seconds LocalOffsetAt(DateTime utc);

private:
    std::chrono::steady_clock::time_point start;
};

}  // namespace delvyn
