/*
 * Cuts an icon set down to the icons that are named and checks that the smaller set still works.
 * One half collects the icon names a manifest uses from a given set; the other takes such names
 * and writes a new JSON text with those icons, the aliases among them and whatever parents they
 * need. The result is read back twice, as raw JSON to count what it holds and as an IconSet to
 * compare its drawings with those of the whole set.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assets/art/ArtManifest.h"
#include "assets/art/IconSet.h"
#include "assets/art/IconSubset.h"

namespace delvyn {
namespace {

// A small set in the icon package's form: plain icons, one with its own size, an alias that turns
// its parent and an alias of that alias.
constexpr const char* SET = R"({
  "prefix": "game-icons", "lastModified": 1, "width": 512, "height": 512,
  "info": {"license": {"spdx": "CC-BY-3.0"}},
  "icons": {
    "rusty-sword": {"body": "<path d=\"M1 1\"/>"},
    "castle": {"body": "<path d=\"M2 2\"/>", "width": 24},
    "unused": {"body": "<path d=\"M3 3\"/>"}
  },
  "aliases": {
    "turned-castle": {"parent": "castle", "rotate": 1},
    "turned-twice": {"parent": "turned-castle", "hFlip": true},
    "other-alias": {"parent": "unused"}
  }
})";

TEST(IconSubsetTest, UsedByNamesTheIconsOfOneSet) {
    const ArtManifest manifest = ArtManifest::Parse(R"({"pictures": {
        "a": {"icon": "game-icons:rusty-sword", "fg": "#FFFFFF", "bg": "#000000", "frame": "round"},
        "b": {"icon": "game-icons:rusty-sword", "fg": "#FFFFFF", "bg": "#000000", "frame": "card"},
        "c": {"icon": "other-set:castle", "fg": "#FFFFFF", "bg": "#000000", "frame": "round"},
        "d": {"fg": "#FFFFFF", "bg": "#000000", "frame": "border"}}})");
    ASSERT_TRUE(manifest.Problems().empty());
    // Two pictures share this icon and the result is a set, so the name appears once. Picture "d"
    // has no icon and must add nothing, not even an empty name.
    EXPECT_EQ(IconSubset::UsedBy(manifest, "game-icons"), (std::set<std::string>{"rusty-sword"}));
    EXPECT_EQ(IconSubset::UsedBy(manifest, "other-set"), (std::set<std::string>{"castle"}));
}

// The cut set draws every named icon exactly as the whole set does, and holds nothing else.
TEST(IconSubsetTest, KeepsTheNamedIconsWithTheIconsTheirAliasesName) {
    std::string error;
    // "turned-twice" needs "turned-castle", which needs "castle", so naming one alias must bring
    // in two more entries.
    const auto text = IconSubset::Extract(SET, {"rusty-sword", "turned-twice"}, error);
    ASSERT_TRUE(text) << error;
    const nlohmann::json cut = nlohmann::json::parse(*text);
    EXPECT_EQ(cut["icons"].size(), 2u);  // rusty-sword and castle
    EXPECT_FALSE(cut["icons"].contains("unused"));
    EXPECT_EQ(cut["aliases"].size(), 2u);  // turned-twice and turned-castle
    EXPECT_EQ(cut["prefix"], "game-icons");
    EXPECT_EQ(cut["width"], 512);
    // The licence details have to travel with the icons, since the cut text stands in for the
    // whole set.
    EXPECT_EQ(cut["info"]["license"]["spdx"], "CC-BY-3.0");

    const auto whole = IconSet::Parse(SET, error);
    const auto part = IconSet::Parse(*text, error);
    ASSERT_TRUE(whole && part) << error;
    for (const char* name : {"rusty-sword", "turned-twice"}) {
        SCOPED_TRACE(name);
        const auto expected = whole->Find(name);
        const auto got = part->Find(name);
        ASSERT_TRUE(expected && got);
        EXPECT_EQ(got->body, expected->body);
        // "castle" has a width of 24 instead of the set's 512, so this also shows that an icon's
        // own size is kept when it is reached through aliases.
        EXPECT_EQ(got->width, expected->width);
        EXPECT_EQ(got->rotate, expected->rotate);
        EXPECT_EQ(got->hFlip, expected->hFlip);
    }
    EXPECT_FALSE(part->Has("unused"));
    // An alias that was not asked for is left out together with its parent; kept alone, it would
    // point at nothing.
    EXPECT_FALSE(part->Has("other-alias"));
}

TEST(IconSubsetTest, RefusesMissingIconsAndTextThatIsNoIconSet) {
    std::string error;
    // One missing name fails the whole cut, and the error lists the missing names together instead
    // of stopping at the first. "castle" exists, so it must not be mentioned.
    EXPECT_FALSE(IconSubset::Extract(SET, {"castle", "no-such-icon", "also-missing"}, error));
    EXPECT_NE(error.find("no-such-icon"), std::string::npos) << error;
    EXPECT_NE(error.find("also-missing"), std::string::npos) << error;
    EXPECT_EQ(error.find("castle"), std::string::npos) << error;

    for (const char* bad : {"", "[]", R"({"icons": []})", "{\"icons\": {"}) {
        // Clearing first makes the check below prove that this very input set an error, not an
        // earlier one.
        error.clear();
        EXPECT_FALSE(IconSubset::Extract(bad, {"castle"}, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // An empty list gives an empty set, not an error.
    const auto none = IconSubset::Extract(SET, {}, error);
    ASSERT_TRUE(none);
    EXPECT_TRUE(nlohmann::json::parse(*none)["icons"].empty());
}

}  // namespace
}  // namespace delvyn
