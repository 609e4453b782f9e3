/*
 * Tests the conversion between lists and JSON array text in both directions, for ints and for
 * strings. Parsing gives either the whole list or no value, so one bad element spoils the entire
 * text.
 */
#include <gtest/gtest.h>

#include "platform/json/ListString.h"

namespace delvyn {
namespace {

TEST(ListString, CompactIntArrayHasNoSpaces) {
    EXPECT_EQ(CompactIntArray({}), "[]");
    EXPECT_EQ(CompactIntArray({3}), "[3]");
    EXPECT_EQ(CompactIntArray({1, 2, -3, 2147483647}), "[1,2,-3,2147483647]");
}

TEST(ListString, ParseIntArrayAcceptsEmptyAndSpacedText) {
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    // Blank text counts as an empty list, although it is not valid JSON. Numbers go by value and
    // not by spelling, so 4.0 reads as 4 and 1e2 as 100.
    for (const Case& c : {Case{"", {}}, Case{"   ", {}}, Case{"[]", {}}, Case{" [ ] ", {}}, Case{"[3,7]", {3, 7}},
                          Case{" [ 3 , 7 ,3 ] ", {3, 7, 3}}, Case{"[-2147483648]", {-2147483648}}, Case{"[4.0]", {4}},
                          Case{"[0,-0,10]", {0, 0, 10}}, Case{"[1e2]", {100}},
                          Case{"[2147483647,-2147483648]", {2147483647, -2147483648}}}) {
        std::optional<std::vector<int>> parsed = ParseIntArray(c.text);
        ASSERT_TRUE(parsed.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*parsed, c.values) << '"' << c.text << '"';
    }
}

TEST(ListString, ParseIntArrayRefusesAnythingElse) {
    // 2147483648 and -2147483649 lie one step outside the int range and are refused, not wrapped;
    // 1.5 is not rounded.
    for (const char* text : {"null",  "[1,",     "1,2",    "{\"a\":1}", "[\"1\"]",       "[1.5]", "[2147483648]",
                             "[[1]]", "[1] [2]", "[true]", "[null]",    "garbage",       "[01]",  "[-]",
                             "[1,]",  "[,1]",    "[1,,2]", "[+1]",      "[-2147483649]", "[1]]",  "[[1]"}) {
        EXPECT_FALSE(ParseIntArray(text).has_value()) << text;
    }
}

TEST(ListString, IntArrayRoundTrips) {
    std::vector<int> values{0, 12, 12, -40, 7};
    // Order and the repeated 12 must both survive.
    EXPECT_EQ(ParseIntArray(CompactIntArray(values)), values);
}

TEST(ListString, StringArraysAreQuotedAndEscaped) {
    EXPECT_EQ(CompactStringArray({}), "[]");
    EXPECT_EQ(CompactStringArray({"Spring Gift", "say \"hi\""}), R"(["Spring Gift","say \"hi\""])");
    std::vector<std::string> names{"a", "", "b\\c", "Zoë"};
    // Covers an empty string, a backslash that needs escaping and a letter outside ASCII.
    EXPECT_EQ(ParseStringArray(CompactStringArray(names)), names);
    EXPECT_EQ(ParseStringArray(""), std::vector<std::string>{});
    EXPECT_EQ(ParseStringArray(R"([ "x" , "y" ])"), (std::vector<std::string>{"x", "y"}));
    // A number is not turned into a string, and a lone string is not taken as a list of one.
    EXPECT_FALSE(ParseStringArray("[1]").has_value());
    EXPECT_FALSE(ParseStringArray("\"x\"").has_value());
}

}  // namespace
}  // namespace delvyn
