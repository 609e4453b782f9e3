#pragma once
// The game's only source of time. Logic never reads the system clock itself:
// desktop builds use SystemClock, tests and the simulator a ManualClock they advance by hand.
#include <chrono>
#include <cstdint>

namespace delvyn {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class Clock {
public:
    virtual ~Clock() = default;
    // Universal time.
    virtual DateTime UtcNow() const = 0;
    // Local wall-clock time, expressed as a DateTime shifted by the local offset.
    virtual DateTime LocalNow() const = 0;
    // Monotonic seconds since an arbitrary start; drives the frame loop.
    virtual double RealtimeSeconds() const = 0;
};

}  // namespace delvyn
