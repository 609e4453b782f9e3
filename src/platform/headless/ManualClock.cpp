/*
 * Derives wall time from a base plus the seconds advanced since, and local time from that plus an
 * offset.
 */
#include "platform/headless/ManualClock.h"

#include <cmath>

namespace delvyn {

ManualClock::ManualClock() : ManualClock(DateTime(DEFAULT_DAY + DEFAULT_HOUR)) {}

ManualClock::ManualClock(DateTime utc, std::chrono::minutes offset) : utcBase(utc), localOffset(offset) {}

DateTime ManualClock::UtcNow() const {
    return utcBase + std::chrono::milliseconds(std::llround(secondsSinceBase * 1000.0));
}

DateTime ManualClock::LocalNow() const { return UtcNow() + localOffset; }

void ManualClock::Advance(double seconds) {
    // Written this way round, the test also turns away NaN.
    if (!(seconds > 0.0)) return;
    realtime += seconds;
    secondsSinceBase += seconds;
}

void ManualClock::SetUtc(DateTime utc) {
    utcBase = utc;
    // Otherwise seconds advanced earlier would be added to the new time.
    secondsSinceBase = 0.0;
}

}  // namespace delvyn
