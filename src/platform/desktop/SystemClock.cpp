/*
 * Wall time is read in milliseconds and shifted by the zone's offset for local time, while elapsed
 * seconds count from construction on a clock that cannot jump.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace delvyn {

SystemClock::SystemClock() : start(std::chrono::steady_clock::now()) {
    // localtime_r need not read the time zone itself.
    tzset();
}

DateTime SystemClock::UtcNow() const {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// One reading serves both terms: 12:00 UTC with an offset of 7200 seconds gives 14:00.
DateTime SystemClock::LocalNow() const {
    const DateTime utc = UtcNow();
    return utc + LocalOffsetAt(utc);
}

double SystemClock::RealtimeSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::chrono::seconds SystemClock::LocalOffsetAt(DateTime utc) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    // When the conversion fails, local time equals UTC.
    if (!localtime_r(&seconds, &local)) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace delvyn
