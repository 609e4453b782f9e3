/*
 * Converts between ISO date text and DateTime. Parse moves one DateCursor over the text, through
 * the date, then an optional clock time and zone, and gives up at the first step that fails.
 * Format goes the other way, splitting the value into a day and a time of day.
 */
#include "common/IsoDate.h"

#include <algorithm>
#include <cstdio>

namespace delvyn {

namespace {

// Reads the text left to right; every step fails softly.
class DateCursor {
public:
    explicit DateCursor(std::string_view source) : text(source) {}

    bool AtEnd() const { return position == text.size(); }
    // The '\0' at the end equals no character the parser asks for, so Eat and NextIsDigit simply
    // fail there without their own bounds check.
    char Peek() const { return AtEnd() ? '\0' : text[position]; }

    bool Eat(char expected) {
        if (Peek() != expected) return false;
        ++position;
        return true;
    }

    bool EatAny(std::string_view choices) {
        if (AtEnd() || choices.find(text[position]) == std::string_view::npos) return false;
        ++position;
        return true;
    }

    bool Digits(int count, int& out) {
        // Position and out change only after all the digits have been read, so a failed call
        // leaves both as they were.
        if (text.size() - position < static_cast<std::size_t>(count)) return false;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            char c = text[position + static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        position += static_cast<std::size_t>(count);
        out = value;
        return true;
    }

    bool NextIsDigit() const { return Peek() >= '0' && Peek() <= '9'; }

    // Digits after the decimal point, as milliseconds (digits past the third are cut off).
    bool Fraction(int& milliseconds) {
        if (!NextIsDigit()) return false;
        int value = 0;
        int taken = 0;
        while (NextIsDigit()) {
            if (taken < 3) {
                value = value * 10 + (text[position] - '0');
                ++taken;
            }
            ++position;
        }
        // Pads short fractions to thousandths: ".5" reads 5 with one digit taken and becomes 500,
        // while ".1239" stops adding at 123.
        for (; taken < 3; ++taken) value *= 10;
        milliseconds = value;
        return true;
    }

private:
    std::string_view text;
    std::size_t position = 0;
};

struct ClockTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

bool ReadClockTime(DateCursor& cursor, ClockTime& time) {
    if (!cursor.Digits(2, time.hours) || !cursor.Eat(':') || !cursor.Digits(2, time.minutes)) return false;
    if (cursor.Eat(':')) {
        if (!cursor.Digits(2, time.seconds)) return false;
        if (cursor.EatAny(".,") && !cursor.Fraction(time.milliseconds)) return false;
    }
    // Hour 24 and second 60 are refused, so "24:00" and a leap second do not parse.
    return time.hours < 24 && time.minutes < 60 && time.seconds < 60;
}

// "Z", "+HH:MM", "+HHMM", "+HH" (or with '-'); offsetMinutes is what to subtract for UTC.
bool ReadZone(DateCursor& cursor, int& offsetMinutes) {
    offsetMinutes = 0;
    if (cursor.AtEnd() || cursor.EatAny("Zz")) return true;
    int sign = 0;
    if (cursor.Eat('+')) sign = 1;
    else if (cursor.Eat('-')) sign = -1;
    else return false;
    int hours = 0;
    int minutes = 0;
    if (!cursor.Digits(2, hours)) return false;
    if (!cursor.AtEnd()) {
        // The colon is optional, so the result is ignored; minutes must still follow, and "+02:"
        // is refused.
        cursor.Eat(':');
        if (!cursor.Digits(2, minutes)) return false;
    }
    if (hours > 23 || minutes > 59) return false;
    // "+02:30" gives 150 and "-05" gives -300. Parse subtracts this, so 10:00+02:30 becomes 07:30
    // universal time.
    offsetMinutes = sign * (hours * 60 + minutes);
    return true;
}

}  // namespace

std::optional<DateTime> IsoDate::Parse(std::string_view text) {
    using namespace std::chrono;
    DateCursor cursor(text);
    int yearValue = 0;
    int monthValue = 0;
    int dayValue = 0;
    if (!cursor.Digits(4, yearValue) || !cursor.Eat('-') || !cursor.Digits(2, monthValue) || !cursor.Eat('-') ||
        !cursor.Digits(2, dayValue))
        return std::nullopt;
    year_month_day date{year{yearValue}, month{static_cast<unsigned>(monthValue)}, day{static_cast<unsigned>(dayValue)}};
    // ok() refuses days such as 30 February but accepts year 0, which needs its own test.
    if (yearValue < 1 || !date.ok()) return std::nullopt;

    ClockTime time;
    int offsetMinutes = 0;
    if (!cursor.AtEnd()) {
        if (!cursor.EatAny("Tt ") || !ReadClockTime(cursor, time) || !ReadZone(cursor, offsetMinutes)) return std::nullopt;
    }
    // Text left over after a complete date and zone, as in a "Z" followed by a space, makes the
    // whole input invalid.
    if (!cursor.AtEnd()) return std::nullopt;

    return DateTime{sys_days{date}} + hours{time.hours} + minutes{time.minutes} + seconds{time.seconds} +
           milliseconds{time.milliseconds} - minutes{offsetMinutes};
}

std::string IsoDate::Format(DateTime value) {
    using namespace std::chrono;
    // Keeps the year within the four digits of the format.
    value = std::clamp(value, MIN_VALUE, MAX_VALUE);
    // floor rounds towards the past, also before 1970: one millisecond before the epoch falls on
    // 1969-12-31 with 23:59:59.999 left over, where truncation would give a negative time of day.
    sys_days dayStart = floor<days>(value);
    year_month_day date{dayStart};
    hh_mm_ss<milliseconds> time{value - dayStart};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return buffer;
}

}  // namespace delvyn
