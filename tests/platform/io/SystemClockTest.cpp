#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/desktop/SystemClock.h"

namespace delvyn {
namespace {

using namespace std::chrono;

// Sets the process time zone for one test and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous) setenv("TZ", previous->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

TEST(SystemClockTest, LocalTimeIsUniversalTimeShiftedByTheZoneOffset) {
    TimeZone zone("XYZ-3");  // POSIX zones count west: three hours east of UTC
    SystemClock clock;
    EXPECT_EQ(SystemClock::LocalOffsetAt(DateTime{}), hours{3});
    const DateTime utc = clock.UtcNow();
    const auto shift = clock.LocalNow() - utc;
    EXPECT_GE(shift, hours{3});
    EXPECT_LT(shift, hours{3} + minutes{1});
}

TEST(SystemClockTest, OffsetFollowsDaylightSavingRules) {
    TimeZone zone("AAA+5BBB,M3.2.0,M11.1.0");  // five hours west, one less in summer
    EXPECT_EQ(SystemClock::LocalOffsetAt(DateTime(sys_days{year{2024} / 1 / 15})), hours{-5});
    EXPECT_EQ(SystemClock::LocalOffsetAt(DateTime(sys_days{year{2024} / 7 / 15})), hours{-4});
}

}  // namespace
}  // namespace delvyn
