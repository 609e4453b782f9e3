// List strings inside the player record.
#include <gtest/gtest.h>

#include "profile/ListStrings.h"

namespace delvyn {
namespace {

TEST(ProfileListStringsTest, NullAndEmptyTextAreEmptyLists) {
    for (const std::optional<std::string>& text : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        // Null and "" must give a present but empty vector, not nullopt, which is the answer for
        // unreadable text. The assertion guards the dereference on the next line.
        ASSERT_TRUE(ListStrings::ReadInts(text));
        EXPECT_TRUE(ListStrings::ReadInts(text)->empty());
        ASSERT_TRUE(ListStrings::ReadStrings(text));
        EXPECT_FALSE(ListStrings::ContainsInt(text, 0));
    }
}

TEST(ProfileListStringsTest, AppendWritesCompactTextWithoutSpaces) {
    // The space in the input shows that an edit rewrites the whole list instead of adding to the
    // end of the old text.
    std::optional<std::string> text = "[ 3, 7 ]";
    EXPECT_EQ(ListStrings::AppendInt(text, 9, false), ListStrings::Edit::Added);
    EXPECT_EQ(text, "[3,7,9]");

    std::optional<std::string> none;
    EXPECT_EQ(ListStrings::AppendInt(none, 4, true), ListStrings::Edit::Added);
    EXPECT_EQ(none, "[4]");

    std::optional<std::string> names = "[]";
    // The quotes are escaped when written, while the lookup below takes the plain name.
    EXPECT_EQ(ListStrings::AppendString(names, "Winter \"Gift\""), ListStrings::Edit::Added);
    EXPECT_EQ(names, R"(["Winter \"Gift\""])");
    EXPECT_TRUE(ListStrings::ContainsString(names, "Winter \"Gift\""));
}

TEST(ProfileListStringsTest, SetsNeverReceiveAnIdTwiceButPlainListsDo) {
    std::optional<std::string> text = "[3,7]";
    EXPECT_EQ(ListStrings::AppendInt(text, 7, true), ListStrings::Edit::AlreadyThere);
    EXPECT_EQ(text, "[3,7]");
    EXPECT_EQ(ListStrings::AppendInt(text, 7, false), ListStrings::Edit::Added);
    EXPECT_EQ(text, "[3,7,7]");
}

TEST(ProfileListStringsTest, UnreadableTextIsLeftAlone) {
    // The texts fail for different reasons: an object, a string element, a fraction, no JSON at
    // all, and 4294967296, which is 2^32 and does not fit a 32-bit int. Cut down to 32 bits it
    // would pass as id 0.
    for (const char* bad : {"{}", "[1,\"a\"]", "[1.5]", "nope", "[4294967296]"}) {
        std::optional<std::string> text = bad;
        EXPECT_FALSE(ListStrings::ReadInts(text)) << bad;
        EXPECT_EQ(ListStrings::AppendInt(text, 1, true), ListStrings::Edit::Unreadable) << bad;
        EXPECT_EQ(text, bad);
        EXPECT_FALSE(ListStrings::ContainsInt(text, 1));
    }
    // Numbers are a valid id list but not a valid name list, so the same text can be readable one
    // way and unreadable the other.
    std::optional<std::string> names = "[1,2]";
    EXPECT_EQ(ListStrings::AppendString(names, "x"), ListStrings::Edit::Unreadable);
}

}  // namespace
}  // namespace delvyn
