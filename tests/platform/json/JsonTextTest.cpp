/*
 * Pins down the JSON helpers: parsing that returns an empty optional where the text is
 * unacceptable, compact writing, and key lookup without regard to letter case. The nesting limit
 * gets the closest look, with cases on both sides of the boundary for arrays, objects and mixtures
 * of them.
 */
#include <gtest/gtest.h>

#include "platform/Json.h"

namespace delvyn {
namespace {

TEST(JsonText, ParseRefusesMalformedTextWithoutThrowing) {
    // The cases are empty text, an unclosed object, a missing value, a trailing comma, a cut-off
    // literal and text after a complete value.
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x"}) {
        EXPECT_FALSE(ParseJson(text).has_value()) << text;
    }
    std::optional<Json> parsed = ParseJson(R"({"a": [1, 2.5, "x", null]})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["a"][2], "x");
}

TEST(JsonText, ParseRefusesTreesTooDeepToHandleSafely) {
    // The brackets are balanced, so only the depth is at fault. Code that walks such a tree
    // recursively could run out of stack.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    EXPECT_FALSE(ParseJson(deep).has_value());
    std::string shallow = std::string(50, '[') + std::string(50, ']');
    EXPECT_TRUE(ParseJson(shallow).has_value());
}

// Every value and key may sit inside at most 256 arrays and objects; an empty container is not a
// value inside itself, so it may be the 257th. Brackets inside strings are text, not nesting.
TEST(JsonText, DepthLimitCountsTheContainersAroundEachValue) {
    // With 256 levels around "1" the number sits in 256 arrays and passes; one more is refused.
    // With nothing inside, 257 levels pass, because the innermost array is itself a value in 256
    // others.
    auto nested = [](int levels, std::string_view inside) {
        return std::string(levels, '[') + std::string(inside) + std::string(levels, ']');
    };
    auto objects = [](int levels, std::string_view inside) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += R"({"k":)";
        return text + std::string(inside) + std::string(levels, '}');
    };
    // Longer than the limit, so counting brackets inside strings would make the cases that use it
    // fail.
    const std::string brackets(300, '[');
    struct Case {
        std::string text;
        bool reads;
    };
    // An escaped quote does not end its string, while a quote after an escaped backslash does. In
    // the cases that begin with such a backslash, the outer array adds one level, so 255 inner
    // arrays pass and 256 do not.
    const Case cases[] = {
        {nested(256, "1"), true},
        {nested(257, "1"), false},
        {nested(257, ""), true},
        {nested(258, ""), false},
        {nested(256, "{}"), true},
        {nested(256, R"({"a":1})"), false},
        {objects(256, "true"), true},
        {objects(257, "true"), false},
        {objects(256, "{}"), true},
        {nested(255, R"({"k":[]})"), true},
        {nested(255, R"({"k":[0]})"), false},
        {nested(2, "\"" + brackets + "\""), true},
        {nested(2, R"("\"[[[[)" + brackets + "\""), true},
        {R"(["\\",)" + nested(255, "1") + "]", true},
        {R"(["\\",)" + nested(256, "1") + "]", false},
        {nested(256, R"("[")"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseJson(c.text).has_value(), c.reads) << c.text.substr(0, 40) << "... (" << c.text.size() << " chars)";
    }
}

TEST(JsonText, ReadsLongArraysOfObjectsWhole) {
    std::string text = "[";
    // Each element is shallow, but together they open thousands of containers, so this fails if
    // closing brackets do not bring the depth back down.
    for (int i = 0; i < 5000; ++i)
        text += (i ? "," : "") + std::string(R"({"ZoneID":)") + std::to_string(i) + R"(,"Stars":[1,2]})";
    text += "]";
    std::optional<Json> parsed = ParseJson(text);
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->size(), 5000u);
    EXPECT_EQ((*parsed)[4999]["ZoneID"], 4999);
    EXPECT_EQ((*parsed)[0]["Stars"], Json::array({1, 2}));
}

TEST(JsonText, WritesCompactTextAndReplacesBrokenUtf8) {
    OrderedJson value = {{"b", 1}, {"a", {1, 2}}};
    // OrderedJson keeps the order of insertion, so "b" stays before "a"; sorted keys would swap
    // them.
    EXPECT_EQ(ToJsonText(value), R"({"b":1,"a":[1,2]})");
    // The byte 0xff never occurs in valid UTF-8. It is written as U+FFFD, the three bytes EF BF
    // BD, and does not make the writer throw.
    Json broken = std::string("ok\xff");
    EXPECT_EQ(ToJsonText(broken), "\"ok\xEF\xBF\xBD\"");
}

TEST(JsonText, FindsKeysIgnoringCase) {
    Json object = Json::parse(R"({"cardType": 2, "Other": 1})");
    const Json* found = FindKeyIgnoreCase(object, "CARDTYPE");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, 2);
    // Only letter case is ignored: the beginning of a key does not match, and a value that is not
    // an object gives null.
    EXPECT_EQ(FindKeyIgnoreCase(object, "CardTyp"), nullptr);
    EXPECT_EQ(FindKeyIgnoreCase(Json::array({1}), "x"), nullptr);
}

}  // namespace
}  // namespace delvyn
