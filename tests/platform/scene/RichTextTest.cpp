/*
 * Covers rich text in two stages: the parser, which turns tagged text into runs with a style each,
 * and the layout, which breaks those runs into lines. The parser tests need no scene and compare
 * runs directly. The layout tests use a text on a node in a scene, because the scene supplies the
 * measurer that gives characters their width. Sizes are chosen so that widths can be counted in
 * characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/scene/RichTextParser.h"

namespace delvyn {
namespace {

// The result is dereferenced during static initialisation, before any test runs, so these must
// remain well-formed colours.
const Color GOLD = *Color::FromHex("#FFE400");
const Color GEMS = *Color::FromHex("#A4B5FF");

// The base size of 40 is what relative sizes start from: 50% gives 20 and +10 gives 50.
std::vector<TextRun> Parse(const std::string& text) {
    TextStyle base;
    base.size = 40.0f;
    return RichTextParser::Parse(text, base);
}

// Text between tags forms a run of its own, spaces included. The last run is back at size 40,
// which shows that closing the size tag restored the base.
TEST(RichTextParserTest, ColourSizeAndOffsetTagsMakeStyledRuns) {
    const auto runs = Parse("Costs <color=#FFE400>100</color> coins <size=20>small</size><voffset=8>up</voffset>");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Costs ");
    EXPECT_EQ(runs[0].style.color, Color::White());
    EXPECT_EQ(runs[1].text, "100");
    EXPECT_EQ(runs[1].style.color, GOLD);
    EXPECT_EQ(runs[2].text, " coins ");
    EXPECT_EQ(runs[3].text, "small");
    EXPECT_EQ(runs[3].style.size, 20.0f);
    EXPECT_EQ(runs[4].text, "up");
    EXPECT_EQ(runs[4].style.voffset, 8.0f);
    EXPECT_EQ(runs[4].style.size, 40.0f);
}

// Closing a tag goes back to the style around it, not to the base: "d" returns to the outer
// colour, and just "e", outside both tags, is white again.
TEST(RichTextParserTest, NestedTagsRestoreTheOuterStyleWhenClosed) {
    const auto runs = Parse("<color=#A4B5FF>a<color=#FFE400>b<size=50%>c</size></color>d</color>e");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].style.color, GEMS);
    EXPECT_EQ(runs[1].style.color, GOLD);
    EXPECT_EQ(runs[2].style.size, 20.0f);
    EXPECT_EQ(runs[2].style.color, GOLD);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].style.color, GEMS);
    EXPECT_EQ(runs[4].style.color, Color::White());
}

// An opening tag that is not understood is kept as text and opens nothing. Its closing tag is then
// a stray: for colour and size it is dropped, while for an unknown name it is kept as well.
TEST(RichTextParserTest, MalformedAndUnknownTagsStayAsText) {
    const struct {
        const char* source;
        const char* plain;
    } cases[] = {
        {"a <color=#FFE40>b</color>", "a <color=#FFE40>b"},  // five digits: not a colour
        {"<color=red>x", "<color=red>x"},                    // names are not understood
        {"5 < 6 and <b>bold</b>", "5 < 6 and bold"},
        {"<size=big>x</size>", "<size=big>x"},
        {"open <color=#FFE400", "open <color=#FFE400"},  // never closed
        {"<<color=#FFE400>x</color>", "<x"},
        {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
        {"stray </color>close", "stray close"},  // nothing open: dropped
        {"line<br>break", "line\nbreak"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        std::string plain;
        // Joining the runs makes the check independent of how the text was split up.
        for (const auto& run : Parse(c.source)) plain += run.text;
        EXPECT_EQ(plain, c.plain);
    }
}

// An em is the size in force at the tag: 0.5 * 50 = 25, where the base size of 40 would have given
// 20.
TEST(RichTextParserTest, BoldAndRelativeSizesAndEmOffsets) {
    const auto runs = Parse("<b>a</b><size=+10>b<voffset=0.5em>c</voffset></size>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].style.bold);
    EXPECT_FALSE(runs[1].style.bold);
    EXPECT_EQ(runs[1].style.size, 50.0f);
    EXPECT_EQ(runs[2].style.voffset, 25.0f);
}

class RichTextLayoutTest : public ::testing::Test {
protected:
    Scene scene;
    Node& label = scene.Root().AddChild("label");
    // 10 px per character at size 20 with the default measurer.
    RichText& text = label.AddText();
    void SetUp() override { text.SetFontSize(20.0f); }

    // Joins the runs of each line, so tests compare line breaks without regard to style changes.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& line : text.Layout().lines) {
            std::string s;
            for (const auto& run : line.runs) s += run.text;
            lines.push_back(s);
        }
        return lines;
    }
};

TEST_F(RichTextLayoutTest, PlainTextDropsTheTags) {
    text.SetText("Got <color=#FFE400>1,000</color> coins!");
    EXPECT_EQ(text.PlainText(), "Got 1,000 coins!");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 160.0f);  // 16 characters, the tags measure nothing
}

// "the quick" has nine characters, and adding " brown" would make 15, so the break comes before
// "brown". The space at the break belongs to neither line, which is why the widest line is 90 and
// not 100. A line is 24 high at size 20.
TEST_F(RichTextLayoutTest, WrapsAtSpacesBeforeTheWordThatOverflows) {
    text.SetText("the quick <color=#FFE400>brown</color> fox jumps");
    text.SetWrapWidth(100.0f);  // ten characters a line
    EXPECT_EQ(Lines(), (std::vector<std::string>{"the quick", "brown fox", "jumps"}));
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 90.0f);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 3 * 24.0f);
    // The colour survives the wrap.
    EXPECT_EQ(text.Layout().lines[1].runs[0].style.color, GOLD);
    EXPECT_EQ(text.Layout().lines[1].runs[0].text, "brown");
}

// At five characters a line the 16 letters split into 5, 5, 5 and 1, and the last letter shares
// its line with the next word. A wrap width of zero turns wrapping off, but the explicit line
// break stays.
TEST_F(RichTextLayoutTest, LineBreaksAlwaysBreakAndLongWordsBreakBetweenLetters) {
    text.SetText("ab\nabcdefghijklmnop x");
    text.SetWrapWidth(50.0f);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ab", "abcde", "fghij", "klmno", "p x"}));
    text.SetWrapWidth(0.0f);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ab", "abcdefghijklmnop x"}));
}

TEST_F(RichTextLayoutTest, MultiByteCharactersCountOnce) {
    // The accented letter takes two bytes in UTF-8. Counting bytes would give five characters and
    // a width of 50.
    text.SetText("caf\xC3\xA9");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 40.0f);
}

TEST_F(RichTextLayoutTest, APluggedMeasurerIsUsedAndChangesTheLayout) {
    text.SetText("abcd");
    const float before = text.PreferredWidth();
    FixedAdvanceMeasurer wide(1.0f);
    // Changing the measurer must also outdate a layout that was already measured. The local
    // measurer is taken out again before it goes out of scope, as the scene lives longer, and null
    // brings the default back.
    scene.SetMeasurer(&wide);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 2.0f * before);
    scene.SetMeasurer(nullptr);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), before);
}

}  // namespace
}  // namespace delvyn
