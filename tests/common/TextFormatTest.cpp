/*
 * Checks number formatting: thousands separators for integers, and the shortest decimal text that
 * still reads back as the same float.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/TextFormat.h"

namespace delvyn {
namespace {

TEST(TextFormat, GroupsThousands) {
    struct Case {
        long long value;
        const char* text;
    };
    // The smallest long long has no positive counterpart, so grouping cannot simply negate the
    // value first.
    for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"}, Case{12345, "12,345"},
                          Case{1234567, "1,234,567"}, Case{100000, "100,000"}, Case{-1, "-1"}, Case{-1234, "-1,234"},
                          Case{-999999, "-999,999"}, Case{2147483647, "2,147,483,647"},
                          Case{std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(WithThousands(c.value), c.text) << c.value;
    }
}

TEST(TextFormat, ShortestFloatText) {
    struct Case {
        float value;
        const char* text;
    };
    // Negative zero loses its sign, and 1e10 is written out in full. A third needs eight digits
    // before it differs from its neighbouring floats.
    for (const Case& c :
         {Case{0.1f, "0.1"}, Case{2.0f, "2"}, Case{1.5f, "1.5"}, Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{-2.25f, "-2.25"},
          Case{1.1f, "1.1"}, Case{0.3f, "0.3"}, Case{100.0f, "100"}, Case{1e10f, "10000000000"}, Case{0.0001f, "0.0001"},
          Case{16777216.0f, "16777216"}, Case{1.0f / 3.0f, "0.33333334"}}) {
        EXPECT_EQ(ShortestFloat(c.value), c.text) << c.text;
    }
}

TEST(TextFormat, ShortestFloatReadsBackAsTheSameFloat) {
    for (float value : {0.1f, 1.0f / 3.0f, 123456.79f, std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::denorm_min(), -7.0e-20f}) {
        std::string text = ShortestFloat(value);
        // Even the largest and the smallest positive float must be written without an exponent.
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        float back = 0.0f;
        auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(result.ec, std::errc{}) << text;
        EXPECT_EQ(back, value) << text;
    }
    // NaN is unequal to itself and cannot pass the round trip, so its text is checked directly.
    EXPECT_EQ(ShortestFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(ShortestFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
}

}  // namespace
}  // namespace delvyn
