#include <gtest/gtest.h>

#include "platform/Json.h"

namespace delvyn {
namespace {

TEST(JsonText, ParseRefusesMalformedTextWithoutThrowing) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x"}) {
        EXPECT_FALSE(ParseJson(text).has_value()) << text;
    }
    std::optional<Json> parsed = ParseJson(R"({"a": [1, 2.5, "x", null]})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["a"][2], "x");
}

TEST(JsonText, ParseRefusesTreesTooDeepToHandleSafely) {
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    EXPECT_FALSE(ParseJson(deep).has_value());
    std::string shallow = std::string(50, '[') + std::string(50, ']');
    EXPECT_TRUE(ParseJson(shallow).has_value());
}

TEST(JsonText, WritesCompactTextAndReplacesBrokenUtf8) {
    OrderedJson value = {{"b", 1}, {"a", {1, 2}}};
    EXPECT_EQ(ToJsonText(value), R"({"b":1,"a":[1,2]})");
    Json broken = std::string("ok\xff");
    EXPECT_EQ(ToJsonText(broken), "\"ok\xEF\xBF\xBD\"");
}

TEST(JsonText, FindsKeysIgnoringCase) {
    Json object = Json::parse(R"({"cardType": 2, "Other": 1})");
    const Json* found = FindKeyIgnoreCase(object, "CARDTYPE");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, 2);
    EXPECT_EQ(FindKeyIgnoreCase(object, "CardTyp"), nullptr);
    EXPECT_EQ(FindKeyIgnoreCase(Json::array({1}), "x"), nullptr);
}

}  // namespace
}  // namespace delvyn
