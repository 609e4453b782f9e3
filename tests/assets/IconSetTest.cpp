/*
 * Parses an icon set from JSON text and checks lookup, alias resolution and the SVG documents
 * built from the icons. An alias has no drawing of its own: a lookup follows its parents to a real
 * icon and gathers the transforms on the way, and the SVG builder then writes those into the
 * document. Input that is not an icon set gives an empty result and an error text.
 */
#include <gtest/gtest.h>

#include "assets/art/IconSet.h"

namespace delvyn {
namespace {

// "sword" takes the set's size and "wide" brings its own. The aliases cover a single step, a chain
// of two, and a pair that name each other.
const char* const SET = R"({
  "prefix": "game-icons", "width": 512, "height": 512,
  "icons": {
    "sword": {"body": "<path fill=\"currentColor\" d=\"M0 0h512v512z\"/>"},
    "wide": {"body": "<path d=\"M0 0h10v5z\"/>", "width": 640, "height": 480}
  },
  "aliases": {
    "sword-left": {"parent": "sword", "hFlip": true},
    "sword-left-turned": {"parent": "sword-left", "rotate": 1},
    "loop-a": {"parent": "loop-b"},
    "loop-b": {"parent": "loop-a"}
  }
})";

// On a failed parse this records the failure and returns an empty set, so the calling test goes on
// without dereferencing an empty optional.
IconSet Parse(const char* text) {
    std::string error;
    auto set = IconSet::Parse(text, error);
    EXPECT_TRUE(set) << error;
    return set ? *set : *IconSet::Parse(R"({"icons": {}})", error);
}

TEST(IconSetTest, ReadsIconsWithTheSetsDefaultSize) {
    const IconSet set = Parse(SET);
    EXPECT_EQ(set.Prefix(), "game-icons");
    // Aliases are not counted in the size.
    EXPECT_EQ(set.Size(), 2u);
    auto sword = set.Find("sword");
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->width, 512);
    EXPECT_EQ(sword->height, 512);
    auto wide = set.Find("wide");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->width, 640);
    EXPECT_FALSE(set.Has("axe"));
}

TEST(IconSetTest, AliasesResolveToTheirParentWithTheirTransforms) {
    const IconSet set = Parse(SET);
    auto left = set.Find("sword-left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->body, set.Find("sword")->body);
    EXPECT_TRUE(left->hFlip);
    auto turned = set.Find("sword-left-turned");
    ASSERT_TRUE(turned);
    // The flip comes from "sword-left" in the middle of the chain and the turn from the outer
    // alias, so both must survive.
    EXPECT_TRUE(turned->hFlip);
    EXPECT_EQ(turned->rotate, 1);
    EXPECT_FALSE(set.Find("loop-a"));  // a loop ends, finding nothing
}

TEST(IconSetTest, BuildsAStandaloneSvgDocumentInTheFillColour) {
    const IconSet set = Parse(SET);
    auto svg = set.BuildSvgDocument("sword", Color{1.0f, 0.5f, 0.0f, 1.0f}, 96);
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    // The width and height are the size asked for in pixels, while the viewBox stays in the icon's
    // own units; the renderer scales between them.
    EXPECT_NE(svg->find("width=\"96\" height=\"96\""), std::string::npos);
    EXPECT_NE(svg->find("viewBox=\"0 0 512 512\""), std::string::npos);
    // The green of 0.5 becomes 0.5 * 255 = 127.5, rounded up to 128, which is 80 in hex.
    EXPECT_NE(svg->find("fill=\"#FF8000\""), std::string::npos);
    EXPECT_EQ(svg->find("currentColor"), std::string::npos);  // the colour is written in
    EXPECT_NE(svg->find("<path fill=\"#FF8000\" d=\"M0 0h512v512z\"/>"), std::string::npos);
    EXPECT_EQ(svg->substr(svg->size() - 6), "</svg>");
    EXPECT_FALSE(set.BuildSvgDocument("axe", Color::White(), 96));

    auto flipped = set.BuildSvgDocument("sword-left", Color::White(), 64);
    ASSERT_TRUE(flipped);
    // Scaling x by -1 moves the drawing to the range -512 to 0; the shift by the width of 512
    // brings it back into the viewBox.
    EXPECT_NE(flipped->find("<g transform=\"translate(512 0) scale(-1 1)\">"), std::string::npos);
    EXPECT_NE(set.BuildSvgDocument("wide", Color::White(), 64)->find("viewBox=\"0 0 640 480\""), std::string::npos);
}

TEST(IconSetTest, RefusesWhatIsNotAnIconSet) {
    std::string error;
    EXPECT_FALSE(IconSet::Parse("not json", error));
    EXPECT_NE(error.find("not a JSON object"), std::string::npos);
    EXPECT_FALSE(IconSet::Parse(R"({"prefix": "x"})", error));
    EXPECT_NE(error.find("no \"icons\""), std::string::npos);
    EXPECT_FALSE(IconSet::Load("/nonexistent/icons.json", error));
    EXPECT_NE(error.find("install-deps.sh"), std::string::npos);
}

}  // namespace
}  // namespace delvyn
