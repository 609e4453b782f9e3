#pragma once
// ISO 8601 date-time text <-> DateTime (milliseconds of universal time).
//
// Parse accepts the common forms: "2024-05-01", "2024-05-01T10:20", "2024-05-01T10:20:30",
// a space (or lower-case t) for the T, fractional seconds of any length (kept to the
// millisecond, extra digits cut off), and a zone of "Z", "+02:00", "+0200", "+02" or their
// negatives; text with an offset is converted to universal time, text without one is taken
// as it stands. Years 0001..9999 only. Anything else is refused with nullopt.
//
// Format always writes one form: "YYYY-MM-DDTHH:MM:SS.fffZ".
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace delvyn {

class IsoDate {
public:
    // The smallest and largest date the text form holds ("0001-01-01T00:00:00.000Z" is also
    // what a record that never had the date set carries).
    static constexpr DateTime MIN_VALUE{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};
    static constexpr DateTime MAX_VALUE{std::chrono::sys_days{std::chrono::year{9999} / 12 / 31} +
                                        std::chrono::milliseconds{86'399'999}};

    static std::optional<DateTime> Parse(std::string_view text);
    // Dates outside MIN_VALUE..MAX_VALUE are written as the nearest of the two.
    static std::string Format(DateTime value);
};

}  // namespace delvyn
