/*
 * Checks the reading and writing of ISO dates. The parameterized test parses many accepted
 * spellings and compares them through Format, so each case is stated as its universal time with
 * milliseconds. The plain tests cover text that must be refused, round trips at the ends of the
 * range and around 1970, and the clamping of dates that the four-digit year cannot express.
 */
#include <gtest/gtest.h>

#include "common/IsoDate.h"

namespace delvyn {
namespace {

// text is the input and universal is what Format must print for the instant it names.
struct DateCase {
    const char* text;
    const char* universal;
};

class IsoDateParse : public ::testing::TestWithParam<DateCase> {};

TEST_P(IsoDateParse, ReadsCommonForms) {
    // The check for a value has to be fatal, because the next line dereferences the result.
    std::optional<DateTime> parsed = IsoDate::Parse(GetParam().text);
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(IsoDate::Format(*parsed), GetParam().universal) << GetParam().text;
}

// Text without a zone is read as universal time. An offset is subtracted: 12:20:30+02:00 becomes
// 10:20:30, 04:50:30-0530 becomes 10:20:30, and 23:30 at -01:00 moves on to the next day.
// Fractions are padded or cut to three digits, not rounded: .5 gives 500 and .1239999 gives 123.
// Cutting also keeps the last case within the year 9999.
INSTANTIATE_TEST_SUITE_P(Forms, IsoDateParse,
                         ::testing::Values(DateCase{"2024-05-01", "2024-05-01T00:00:00.000Z"},
                                           DateCase{"2024-05-01T10:20", "2024-05-01T10:20:00.000Z"},
                                           DateCase{"2024-05-01T10:20:30", "2024-05-01T10:20:30.000Z"},
                                           DateCase{"2024-05-01 10:20:30", "2024-05-01T10:20:30.000Z"},
                                           DateCase{"2024-05-01t10:20:30z", "2024-05-01T10:20:30.000Z"},
                                           DateCase{"2024-05-01T10:20:30Z", "2024-05-01T10:20:30.000Z"},
                                           DateCase{"2024-05-01T10:20:30.5", "2024-05-01T10:20:30.500Z"},
                                           DateCase{"2024-05-01T10:20:30.12", "2024-05-01T10:20:30.120Z"},
                                           DateCase{"2024-05-01T10:20:30.123Z", "2024-05-01T10:20:30.123Z"},
                                           DateCase{"2024-05-01T10:20:30.1239999Z", "2024-05-01T10:20:30.123Z"},
                                           DateCase{"2024-05-01T10:20:30,25", "2024-05-01T10:20:30.250Z"},
                                           DateCase{"2024-05-01T12:20:30+02:00", "2024-05-01T10:20:30.000Z"},
                                           DateCase{"2024-05-01T12:20:30+0200", "2024-05-01T10:20:30.000Z"},
                                           DateCase{"2024-05-01T12:20:30+02", "2024-05-01T10:20:30.000Z"},
                                           DateCase{"2024-05-01T04:50:30-0530", "2024-05-01T10:20:30.000Z"},
                                           DateCase{"2024-05-01T23:30:00.0000000-01:00", "2024-05-02T00:30:00.000Z"},
                                           DateCase{"2024-02-29T00:00:00", "2024-02-29T00:00:00.000Z"},
                                           DateCase{"0001-01-01T00:00:00", "0001-01-01T00:00:00.000Z"},
                                           DateCase{"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.999Z"},
                                           DateCase{"1969-12-31T23:59:59.999Z", "1969-12-31T23:59:59.999Z"}));

TEST(IsoDate, RefusesBadText) {
    // The list covers missing or short fields, wrong separators, days that the month lacks (2023
    // is no leap year, April has 30 days), hour 24, minute or second 60, incomplete or too large
    // offsets, and text left over at either end. A zone after a bare date is refused too.
    for (const char* text : {"",
                             "2024",
                             "2024-05",
                             "2024-5-1",
                             "24-05-01",
                             "2024/05/01",
                             "2024-13-01",
                             "2024-00-10",
                             "2023-02-29",
                             "2024-04-31",
                             "0000-01-01",
                             "2024-05-01T",
                             "2024-05-01T10",
                             "2024-05-01T24:00:00",
                             "2024-05-01T10:60:00",
                             "2024-05-01T10:20:60",
                             "2024-05-01T10:20:30.",
                             "2024-05-01T10:20:30.5x",
                             "2024-05-01T10:20:30+2",
                             "2024-05-01T10:20:30+02:0",
                             "2024-05-01T10:20:30+24:00",
                             "2024-05-01T10:20:30 Z",
                             " 2024-05-01",
                             "2024-05-01 ",
                             "2024-05-01Z",
                             "2024-05-01X10:20:30",
                             "yesterday",
                             "2024-05-01T10:20:30Z+01:00"}) {
        // The quotes make leading and trailing spaces visible in a failure message.
        EXPECT_FALSE(IsoDate::Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(IsoDate, FormatRoundTripsToTheMillisecond) {
    using namespace std::chrono;
    // 59'001 ms is 59 s and 1 ms, so the fourth value is 23:59:59.001 on a leap day. The last lies
    // 1 ms before 1970, where a negative count must still split into a date and a positive time of
    // day.
    for (DateTime value : {IsoDate::MIN_VALUE, IsoDate::MAX_VALUE, DateTime{},
                           DateTime{sys_days{year{2024} / 2 / 29}} + hours{23} + minutes{59} + milliseconds{59'001},
                           DateTime{milliseconds{-1}}}) {
        std::string text = IsoDate::Format(value);
        // An empty optional equals no value, so refused text fails here as well.
        EXPECT_EQ(IsoDate::Parse(text), value) << text;
    }
    EXPECT_EQ(IsoDate::Format(DateTime{}), "1970-01-01T00:00:00.000Z");
}

TEST(IsoDate, FormatClampsDatesOutsideTheTextRange) {
    using namespace std::chrono;
    // One day before the first representable date prints as that first date, and the year 12000,
    // which would need five digits, prints as the last millisecond of 9999.
    EXPECT_EQ(IsoDate::Format(IsoDate::MIN_VALUE - days{1}), "0001-01-01T00:00:00.000Z");
    EXPECT_EQ(IsoDate::Format(DateTime{sys_days{year{12000} / 1 / 1}}), "9999-12-31T23:59:59.999Z");
}

}  // namespace
}  // namespace delvyn
