#pragma once
// A bare manual clock for engine tests that must not depend on the headless platform.
#include "platform/Clock.h"

namespace delvyn::test {

class StepClock : public Clock {
public:
    DateTime UtcNow() const override { return DateTime(std::chrono::milliseconds(static_cast<long long>(now * 1000))); }
    DateTime LocalNow() const override { return UtcNow(); }
    double RealtimeSeconds() const override { return now; }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 1000.0;
};

}  // namespace delvyn::test
