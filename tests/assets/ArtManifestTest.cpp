/*
 * Parses small manifests held as JSON text and checks both halves of the outcome: the pictures
 * that were kept and the list of problems. A faulty entry is dropped whole and reported by its
 * path, while the good entries beside it stay usable. Text that cannot be parsed and a file that
 * cannot be read end the same way, as a manifest that carries problems, so a caller has to look at
 * Problems() to learn that something went wrong.
 */
#include <gtest/gtest.h>

#include "assets/art/ArtManifest.h"

namespace delvyn {
namespace {

// Puts the problems into one text, so a test can search for a message without depending on the
// order, and a failed check can print them together.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

TEST(ArtManifestTest, ReadsPictures) {
    const ArtManifest manifest = ArtManifest::Parse(R"({"pictures": {
        "weapon_rusty_shortsword": {"icon": "game-icons:rusty-sword", "fg": "#C8A27A", "bg": "#3A3A3A", "frame": "round"},
        "plate_town": {"icon": "game-icons:castle", "fg": "#FFFFFF", "bg": "#000000", "frame": "plate"}}})");
    EXPECT_TRUE(manifest.Problems().empty()) << Joined(manifest.Problems());
    ASSERT_EQ(manifest.Pictures().size(), 2u);
    const PictureLook* sword = manifest.Find("weapon_rusty_shortsword");
    // This must be an ASSERT, since Find gives null for an unknown name and the lines below
    // dereference the result.
    ASSERT_NE(sword, nullptr);
    // The icon is written set:name and split at the colon into these two fields.
    EXPECT_EQ(sword->iconSet, "game-icons");
    EXPECT_EQ(sword->iconName, "rusty-sword");
    EXPECT_EQ(sword->fg, *Color::FromHex("#C8A27A"));
    EXPECT_EQ(sword->bg, *Color::FromHex("#3A3A3A"));
    EXPECT_EQ(sword->frame, PictureFrame::Round);
    EXPECT_EQ(manifest.Find("plate_town")->frame, PictureFrame::Plate);
    EXPECT_EQ(manifest.Find("missing"), nullptr);
}

TEST(ArtManifestTest, LeavesOutBadEntriesAndSaysWhy) {
    const ArtManifest manifest = ArtManifest::Parse(R"({"pictures": {
        "good": {"icon": "game-icons:fire", "fg": "#FF0000", "bg": "#000000", "frame": "none"},
        "no_set": {"icon": "fire", "fg": "#FF0000", "bg": "#000000", "frame": "card"},
        "bad_fg": {"icon": "game-icons:fire", "fg": "red", "bg": "#000000", "frame": "card"},
        "bad_frame": {"icon": "game-icons:fire", "fg": "#FF0000", "bg": "#000000", "frame": "hexagon"},
        "no_bg": {"icon": "game-icons:fire", "fg": "#FF0000", "frame": "card"},
        "not_object": 5}})");
    // Five of the six entries have one fault each, so only "good" is left.
    EXPECT_EQ(manifest.Pictures().size(), 1u);
    EXPECT_NE(manifest.Find("good"), nullptr);
    const std::string all = Joined(manifest.Problems());
    for (const char* expected :
         {"pictures.no_set.icon: \"fire\" is not written set:name",
          "pictures.bad_fg.fg: \"red\" is not a colour like #RRGGBB",
          "pictures.bad_frame.frame: \"hexagon\" is not card, plate, round, none, face, border, backdrop or bar",
          "pictures.no_bg.bg: missing", "pictures.not_object: expected an object"}) {
        // A message starts with the path to the fault, down to the field where there is one, so
        // the author of a manifest can find the entry.
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n in " << all;
    }
}

TEST(ArtManifestTest, AFrameMayStandWithoutAnIconAndAnIconMayBeTurned) {
    const ArtManifest manifest = ArtManifest::Parse(R"({"pictures": {
        "frame_rare": {"fg": "#00C942", "bg": "#241C2E", "frame": "face"},
        "arrow_down": {"icon": "game-icons:upgrade", "fg": "#FF4A3D", "bg": "#000000", "frame": "none", "flip": "vertical"},
        "bad_flip": {"icon": "game-icons:upgrade", "fg": "#FF4A3D", "bg": "#000000", "frame": "none", "flip": "sideways"},
        "bad_icon": {"icon": 7, "fg": "#FF4A3D", "bg": "#000000", "frame": "bar"}}})");
    const PictureLook* rim = manifest.Find("frame_rare");
    ASSERT_NE(rim, nullptr);
    // Leaving out the icon is allowed and makes a picture of the frame alone. A missing bg, by
    // contrast, is a problem in the test above.
    EXPECT_FALSE(rim->HasIcon());
    EXPECT_EQ(rim->frame, PictureFrame::Face);
    const PictureLook* arrow = manifest.Find("arrow_down");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->flipVertical);
    // Without a "flip" entry the picture is not turned.
    EXPECT_FALSE(rim->flipVertical);
    // An unknown flip value drops the entry instead of being ignored, so the picture is never
    // shown the wrong way up.
    EXPECT_EQ(manifest.Find("bad_flip"), nullptr);
    EXPECT_EQ(manifest.Find("bad_icon"), nullptr);  // present but not a string is still a fault
    const std::string all = Joined(manifest.Problems());
    EXPECT_NE(all.find("pictures.bad_flip.flip: \"sideways\" is not vertical"), std::string::npos) << all;
    EXPECT_NE(all.find("pictures.bad_icon.icon: expected a string"), std::string::npos) << all;
}

TEST(ArtManifestTest, AnUnreadableManifestIsAProblemNotACrash) {
    EXPECT_TRUE(ArtManifest::Parse("{").Pictures().empty());
    EXPECT_FALSE(ArtManifest::Parse("{").Problems().empty());
    // This is valid JSON, but without "pictures" it is still reported rather than taken for an
    // empty manifest.
    EXPECT_FALSE(ArtManifest::Parse(R"({"pics": {}})").Problems().empty());
    const ArtManifest missing = ArtManifest::Load("/nonexistent/manifest.json");
    // Exactly one problem: an unreadable file must not also be reported as bad JSON.
    ASSERT_EQ(missing.Problems().size(), 1u);
    EXPECT_NE(missing.Problems()[0].find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace delvyn
