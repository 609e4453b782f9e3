/*
 * Checks that text is wrapped in colour tags and that rich text tags are removed again.
 */
#include <gtest/gtest.h>

#include "common/RichTextColor.h"

namespace delvyn {
namespace {

TEST(RichTextColor, ColorizeWrapsTextInAColourTag) {
    EXPECT_EQ(Colorize("120", COIN_COLOR), "<color=#FFE400>120</color>");
    EXPECT_EQ(Colorize("+5", BONUS_COLOR), "<color=#00c942>+5</color>");
    // Empty text still gets its pair of tags.
    EXPECT_EQ(Colorize("", GEM_COLOR), "<color=#A4B5FF></color>");
    EXPECT_EQ(BLUE_COIN_COLOR, "#5FBDFF");
}

TEST(RichTextColor, StripRichTextLeavesThePlainText) {
    struct Case {
        const char* rich;
        const char* plain;
    };
    for (const Case& c : {
             // Known tags vanish and <br> turns into a line break. Unknown tags, a colour without
             // a value, an unclosed tag and a lone < stay as written. In
             // "<<color=#FFFFFF>x</color>" the first < is plain text and the second opens the tag.
             Case{"plain", "plain"},
             Case{"", ""},
             Case{"You found <color=#FFE400>1,200</color> coins!", "You found 1,200 coins!"},
             Case{"<size=80%><color=#00c942>+5</color></size> <voffset=4>up</voffset>", "+5 up"},
             Case{"<b>bold</b><i>it</i><br>next", "boldit\nnext"},
             Case{"a < b and c > d", "a < b and c > d"},
             Case{"<unknown>x</unknown>", "<unknown>x</unknown>"},
             Case{"<<color=#FFFFFF>x</color>", "<x"},
             Case{"<color=>x", "<color=>x"},
             Case{"open <color=#FFE400 never closed", "open <color=#FFE400 never closed"},
         }) {
        EXPECT_EQ(StripRichText(c.rich), c.plain) << c.rich;
    }
}

}  // namespace
}  // namespace delvyn
