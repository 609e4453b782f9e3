/*
 * Draws small pictures in memory and checks single pixels of them, so no reference images are
 * needed. The canvas tests pin down blending, shape distances, blur and flipping, on which the
 * composer tests then lean. A composer test builds a look, usually asks IconBox where the icon
 * goes, hands Compose an icon of that size, and reads back pixels whose colour tells icon, frame
 * and empty space apart. No state is shared between the tests.
 */
#include <gtest/gtest.h>

#include <utility>

#include "assets/art/PictureComposer.h"

namespace delvyn {
namespace {

// The shape callback answers -1 at each point, and a negative distance means inside, so the whole
// square is filled with full coverage and has no soft edge.
PixelCanvas SolidIcon(int size, Color color) {
    PixelCanvas icon(size, size);
    icon.Fill([](float, float) { return -1.0f; }, color, {0, 0, static_cast<float>(size), static_cast<float>(size)});
    return icon;
}

// Pure red in front and pure blue behind let a test tell which of the two it sees by comparing the
// r and b channels. The look names no icon, because Compose is given the icon as a separate
// canvas.
PictureLook Look(PictureFrame frame) {
    PictureLook look;
    look.name = "test";
    look.fg = {1.0f, 0.0f, 0.0f, 1.0f};
    look.bg = {0.0f, 0.0f, 0.6f, 1.0f};
    look.frame = frame;
    return look;
}

TEST(PixelCanvasTest, BlendsSourceOverWithStraightAlpha) {
    PixelCanvas canvas(2, 1);
    canvas.Blend(0, 0, {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f);
    // Half-opaque blue over opaque red gives 0.5 * 1 + 0.5 * 0 = 0.5 in both channels, while alpha
    // becomes 0.5 + 1 * (1 - 0.5) = 1.
    canvas.Blend(0, 0, {0.0f, 0.0f, 1.0f, 0.5f}, 1.0f);
    const Color mixed = canvas.At(0, 0);
    EXPECT_NEAR(mixed.r, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(mixed.a, 1.0f);
    // The last argument is coverage and scales the alpha: 1 * 0.25 = 0.25. Green must still read
    // 1, not 0.25, since the stored colour is not multiplied by alpha.
    canvas.Blend(1, 0, {0.0f, 1.0f, 0.0f, 1.0f}, 0.25f);  // over transparency keeps its colour
    EXPECT_NEAR(canvas.At(1, 0).g, 1.0f, 0.01f);
    EXPECT_NEAR(canvas.At(1, 0).a, 0.25f, 0.01f);
    canvas.Blend(5, 5, Color::White(), 1.0f);  // outside: ignored
    // Reading outside the canvas must work as well as writing there, and gives a clear pixel.
    EXPECT_EQ(canvas.At(5, 5).a, 0.0f);
}

TEST(PixelCanvasTest, ShapeDistancesAreNegativeInsideAndPositiveOutside) {
    const Rect box{0, 0, 100, 50};
    // Distances here are in pixels. The corner point (1, 1) is about 12.7 from the arc's centre at
    // (10, 10), so with radius 10 it lies some 2.7 outside, though it is within the plain
    // rectangle.
    EXPECT_LT(PixelCanvas::RoundedRectDistance(50, 25, box, 10), 0.0f);
    EXPECT_NEAR(PixelCanvas::RoundedRectDistance(50, 0, box, 10), 0.0f, 1e-4f);
    EXPECT_GT(PixelCanvas::RoundedRectDistance(1, 1, box, 10), 0.0f);  // the rounded-off corner
    // The point is 3 from the centre of a circle of radius 5, hence 3 - 5 = -2.
    EXPECT_NEAR(PixelCanvas::CircleDistance(13, 10, 10, 10, 5), -2.0f, 1e-5f);
}

TEST(PixelCanvasTest, BlurSpreadsButKeepsTheTotal) {
    PixelCanvas canvas(21, 21);
    // The one opaque pixel sits ten pixels from each edge, so little of the blur can fall off the
    // canvas and the alpha sum should stay near 1.
    canvas.Blend(10, 10, Color::Black(), 1.0f);
    canvas.Blur(2);
    EXPECT_GT(canvas.At(12, 10).a, 0.0f);
    EXPECT_LT(canvas.At(10, 10).a, 0.5f);
    float total = 0.0f;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) total += canvas.At(x, y).a;
    EXPECT_NEAR(total, 1.0f, 0.15f);
}

TEST(PictureComposerTest, FramesCoverTheirShapeAndLeaveTheRestClear) {
    struct Case {
        PictureFrame frame;
        int width, height;
        bool cornerClear;
        bool edgeMiddleCovered;
    };
    const Case cases[] = {
        {PictureFrame::Card, 120, 160, true, true},
        {PictureFrame::Plate, 200, 80, true, true},
        {PictureFrame::Round, 100, 100, true, true},
        {PictureFrame::None, 100, 100, true, false},
    };
    for (const auto& c : cases) {
        const PictureLook look = Look(c.frame);
        // The icon must be made to fit the box the composer reserves for this frame, so the box is
        // asked for first and its width, cut to whole pixels, becomes the icon's size.
        const Rect box = PictureComposer::IconBox(c.frame, c.width, c.height);
        const PixelCanvas picture = PictureComposer::Compose(look, SolidIcon(static_cast<int>(box.w), look.fg), c.width,
                                                             c.height);
        ASSERT_EQ(picture.Width(), c.width);
        ASSERT_EQ(picture.Height(), c.height);
        const char* name = PictureLook::FrameName(c.frame);
        EXPECT_EQ(picture.At(0, 0).a == 0.0f, c.cornerClear) << name;
        // Three pixels below the top edge lies inside a frame but above the icon. With
        // PictureFrame::None nothing is drawn there, so the comparison must come out false.
        EXPECT_EQ(picture.At(c.width / 2, 3).a > 0.9f, c.edgeMiddleCovered) << name;
        // The icon sits in the middle, in its own colour.
        const Color middle = picture.At(c.width / 2, c.height / 2);
        EXPECT_NEAR(middle.r, 1.0f, 0.02f) << name;
        // The background has blue 0.6, so blue near 0 proves that the icon covers the face here.
        EXPECT_NEAR(middle.b, 0.0f, 0.02f) << name;
        EXPECT_GE(box.x, 0.0f);
        EXPECT_LE(box.x + box.w, static_cast<float>(c.width));
        EXPECT_LE(box.y + box.h, static_cast<float>(c.height));
    }
}

TEST(PixelCanvasTest, FlipsUpsideDown) {
    PixelCanvas canvas(2, 3);
    canvas.Blend(1, 0, {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f);
    canvas.Blend(0, 1, {0.0f, 1.0f, 0.0f, 1.0f}, 1.0f);
    // Row y moves to row 2 - y in this canvas of height 3, so the red pixel goes from row 0 to row
    // 2 and leaves row 0 clear.
    canvas.FlipVertically();
    EXPECT_FLOAT_EQ(canvas.At(1, 2).r, 1.0f);
    EXPECT_FLOAT_EQ(canvas.At(1, 0).a, 0.0f);
    EXPECT_FLOAT_EQ(canvas.At(0, 1).g, 1.0f);  // the middle row stays
}

TEST(PictureComposerTest, CardRimsFrameWhatLiesUnderThemOrCarryTheirOwnFace) {
    // A border keeps its middle clear so the card's picture shows through; a face fills it.
    for (const PictureFrame frame : {PictureFrame::Border, PictureFrame::Face}) {
        const PictureLook look = Look(frame);
        // An empty canvas stands for no icon, so whatever shows up was drawn by the frame itself.
        const PixelCanvas picture = PictureComposer::Compose(look, PixelCanvas(), 120, 160);
        const char* name = PictureLook::FrameName(frame);
        EXPECT_EQ(picture.At(0, 0).a, 0.0f) << name;                  // rounded corner
        EXPECT_GT(picture.At(60, 5).a, 0.9f) << name;                 // the rim
        EXPECT_GT(picture.At(60, 5).r, picture.At(60, 5).b) << name;  // in the icon colour
        const Color middle = picture.At(60, 80);
        if (frame == PictureFrame::Border) {
            EXPECT_EQ(middle.a, 0.0f) << name;
        } else {
            EXPECT_GT(middle.a, 0.9f) << name;
            EXPECT_GT(middle.b, middle.r) << name;  // in the background colour
        }
    }
}

TEST(PictureComposerTest, BackdropsFillTheScreenAndKeepTheirIconFaint) {
    const PictureLook look = Look(PictureFrame::Backdrop);
    const Rect box = PictureComposer::IconBox(PictureFrame::Backdrop, 90, 160);
    EXPECT_GT(box.y, 160.0f * 0.3f);  // low, like a landmark
    // The two pictures differ in nothing but the icon, so subtracting one from the other below
    // leaves the icon's share alone.
    const PixelCanvas plain = PictureComposer::Compose(look, PixelCanvas(), 90, 160);
    const PixelCanvas withIcon = PictureComposer::Compose(look, SolidIcon(static_cast<int>(box.w), look.fg), 90, 160);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{45, 80}, std::pair{89, 159}})
        EXPECT_FLOAT_EQ(plain.At(x, y).a, 1.0f);
    EXPECT_GT(plain.At(45, 10).b, plain.At(45, 150).b);  // lighter at the top
    const int lowY = static_cast<int>(box.y + box.h) - 2;
    // Blending red 1 at opacity o over a red value r adds o * (1 - r), which cannot exceed o. The
    // upper bound is therefore the opacity constant plus a little slack for rounding and soft
    // edges.
    const float tinge = withIcon.At(45, lowY).r - plain.At(45, lowY).r;
    EXPECT_GT(tinge, 0.02f);
    EXPECT_LT(tinge, PictureComposer::BACKDROP_ICON_OPACITY + 0.02f);
}

TEST(PictureComposerTest, BarsArePillsInTheirColour) {
    const PictureLook look = Look(PictureFrame::Bar);
    // A white icon would lift blue to 1 if it were drawn, which the check on blue below would
    // notice.
    const PixelCanvas bar = PictureComposer::Compose(look, SolidIcon(8, Color::White()), 200, 24);
    EXPECT_EQ(bar.At(0, 0).a, 0.0f);
    const Color middle = bar.At(100, 14);
    EXPECT_GT(middle.a, 0.9f);
    EXPECT_GT(middle.r, 0.6f);
    EXPECT_LT(middle.b, 0.3f);  // no icon drawn on a bar
}

TEST(PictureComposerTest, FrameShadesComeFromTheBackgroundColour) {
    const PictureLook look = Look(PictureFrame::Card);
    PixelCanvas canvas(120, 160);
    // Calling PaintFrame directly on a clear canvas leaves the icon out, so the sampled face shows
    // the frame's shading alone.
    PictureComposer::PaintFrame(canvas, look);
    const Color face = canvas.At(20, 80);
    EXPECT_GT(face.b, face.r + 0.2f);
    EXPECT_GT(face.b, face.g + 0.2f);
}

TEST(PictureComposerTest, PlaceholderIsOpaqueMagentaAndBlack) {
    const PixelCanvas placeholder = PictureComposer::Placeholder(64, 64);
    bool magenta = false, black = false;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color c = placeholder.At(x, y);
            // A fatal check stops at the first pixel that is not opaque instead of reporting up to
            // 4096 failures.
            ASSERT_FLOAT_EQ(c.a, 1.0f);
            magenta |= c.r > 0.9f && c.g < 0.1f && c.b > 0.9f;
            black |= c.r < 0.1f && c.g < 0.1f && c.b < 0.1f;
        }
    }
    EXPECT_TRUE(magenta);
    EXPECT_TRUE(black);
}

}  // namespace
}  // namespace delvyn
