#include <gtest/gtest.h>

#include "assets/art/PictureBook.h"
#include "assets/art/PictureComposer.h"
#include "common/DebugLog.h"

namespace delvyn {
namespace {

const char* const ICONS = R"({"prefix": "game-icons", "width": 512, "height": 512, "icons": {
    "fire": {"body": "<path fill=\"currentColor\" d=\"M0 0h512v512H0z\"/>"}}})";

// One entry is good, one names an icon its set does not have, and one names a set the book is not
// given.
const char* const MANIFEST = R"({"pictures": {
    "status_burn": {"icon": "game-icons:fire", "fg": "#FF0000", "bg": "#202020", "frame": "card"},
    "status_typo": {"icon": "game-icons:firre", "fg": "#FF0000", "bg": "#202020", "frame": "card"},
    "other_set": {"icon": "lorc-icons:fire", "fg": "#FF0000", "bg": "#202020", "frame": "round"}}})";

class PictureBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugLog::SetDeveloperSink([this](const std::string& line) { logged.push_back(line); });
    }
    // The sink is global and its function holds this fixture, so it must be removed before the
    // fixture goes away.
    void TearDown() override { DebugLog::SetDeveloperSink(nullptr); }

    // The returned book keeps a function that points into this fixture, so it must not outlive the
    // test.
    PictureBook Book(bool rasterizerWorks = true) {
        std::string error;
        std::map<std::string, IconSet> sets;
        sets.emplace("game-icons", *IconSet::Parse(ICONS, error));
        // Stands in for SDL_image: a square in the colour the document asks for.
        auto rasterize = [this, rasterizerWorks](const std::string& svg, int size) -> std::optional<PixelCanvas> {
            // Recorded before the failure is simulated, so a failed drawing counts as an attempt
            // too.
            documents.push_back(svg);
            if (!rasterizerWorks) return std::nullopt;
            const size_t at = svg.find("fill=\"#");
            PixelCanvas canvas(size, size);
            // The search text ends in "#" at offset 6, so seven characters from there give a
            // colour such as #FF0000. The shape function returns -1, meaning inside, for any
            // point, which fills the whole square.
            canvas.Fill([](float, float) { return -1.0f; }, *Color::FromHex(svg.substr(at + 6, 7)),
                        {0, 0, static_cast<float>(size), static_cast<float>(size)});
            return canvas;
        };
        return PictureBook(ArtManifest::Parse(MANIFEST), std::move(sets), rasterize);
    }

    std::vector<std::string> logged;
    std::vector<std::string> documents;
};

TEST_F(PictureBookTest, ComposesAManifestPictureOnceForEachSize) {
    PictureBook book = Book();
    const PixelCanvas& picture = book.Picture("status_burn", 120, 160);
    EXPECT_EQ(picture.Width(), 120);
    EXPECT_EQ(picture.Height(), 160);
    EXPECT_NEAR(picture.At(60, 80).r, 1.0f, 0.02f);
    EXPECT_NEAR(picture.At(60, 80).g, 0.0f, 0.02f);
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_NE(documents[0].find("fill=\"#FF0000\""), std::string::npos);
    // Comparing addresses shows that the same stored canvas comes back, not an equal copy.
    EXPECT_EQ(&book.Picture("status_burn", 120, 160), &picture);  // cached
    EXPECT_EQ(documents.size(), 1u);
    book.Picture("status_burn", 60, 80);
    // The cache goes by size as well as name, so a smaller picture is drawn from the icon again
    // rather than scaled down.
    EXPECT_EQ(documents.size(), 2u);
    EXPECT_TRUE(logged.empty());
}

TEST_F(PictureBookTest, ComposeMakesThePictureAnewWithoutKeepingIt) {
    PictureBook book = Book();
    const PixelCanvas made = book.Compose("status_burn", 120, 160);
    const PixelCanvas again = book.Compose("status_burn", 120, 160);
    EXPECT_EQ(documents.size(), 2u);  // nothing kept between the two
    EXPECT_EQ(made.Bytes(), again.Bytes());
    // Both ways of getting a picture must give the same bytes.
    EXPECT_EQ(made.Bytes(), book.Picture("status_burn", 120, 160).Bytes());
    EXPECT_EQ(book.Compose("no_such_picture", 8, 8).Bytes(), PictureComposer::Placeholder(8, 8).Bytes());
}

TEST_F(PictureBookTest, MissingPicturesAndIconsGiveThePlaceholderAndAreLoggedOnce) {
    PictureBook book = Book();
    const std::pair<const char*, const char*> cases[] = {
        {"no_such_picture", "PICTURE no_such_picture DOES NOT EXIST"},
        {"status_typo", "PICTURE status_typo: icon game-icons:firre DOES NOT EXIST"},
        {"other_set", "PICTURE other_set: icon lorc-icons:fire DOES NOT EXIST"},
    };
    for (const auto& [name, line] : cases) {
        const PixelCanvas& first = book.Picture(name, 64, 64);
        // A second size misses the cache and fails again, but the line must still be logged only
        // once.
        book.Picture(name, 32, 32);
        const Color corner = first.At(0, 0);
        EXPECT_FLOAT_EQ(corner.a, 1.0f) << name;
        // The placeholder's corner may be magenta or dark, and either is accepted. It has to be
        // opaque, which sets it apart from a framed picture with clear corners.
        EXPECT_TRUE((corner.r > 0.9f && corner.b > 0.9f && corner.g < 0.1f) || (corner.r < 0.1f && corner.b < 0.1f))
            << name;
        EXPECT_EQ(std::count(logged.begin(), logged.end(), std::string("LOG: ") + line), 1) << name;
    }
    EXPECT_EQ(book.Reported().size(), 3u);
    // "no_such_picture" is not listed, as it has no manifest entry and so no icon to miss. The
    // order is by picture name, not the order in which they were asked for.
    EXPECT_EQ(book.MissingIcons(),
              (std::vector<std::string>{"other_set: lorc-icons:fire", "status_typo: game-icons:firre"}));
}

TEST_F(PictureBookTest, AnIconTheRasteriserCannotDrawGivesThePlaceholder) {
    PictureBook book = Book(false);
    const PixelCanvas& picture = book.Picture("status_burn", 64, 64);
    EXPECT_FLOAT_EQ(picture.At(0, 0).a, 1.0f);  // the card frame's corner would be clear
    ASSERT_EQ(book.Reported().size(), 1u);
    EXPECT_NE(book.Reported()[0].find("could not be drawn"), std::string::npos);
}

TEST_F(PictureBookTest, PreferredSizesFollowTheFrame) {
    PictureBook book = Book();
    int width = 0, height = 0;
    book.PreferredSize("status_burn", 150, width, height);
    // A card is three wide to four high, so 150 gives 150 * 4 / 3 = 200, while a round frame is
    // square.
    EXPECT_EQ(width, 150);
    EXPECT_EQ(height, 200);
    // The icon of this picture does not exist, yet the size is still known, because it depends on
    // the frame alone.
    book.PreferredSize("other_set", 150, width, height);
    EXPECT_EQ(height, 150);
    // Without a size, the default is taken as the width and the height follows from the frame.
    EXPECT_EQ(book.Picture("status_burn").Height(), PictureBook::DEFAULT_SIZE * 4 / 3);
}

}  // namespace
}  // namespace delvyn
