#pragma once
// A plain RGBA picture in memory (8 bits a channel, straight alpha, rows top to bottom), with the
// few drawing operations the built-in pictures need: anti-aliased shapes given by a signed
// distance, gradient paints, pictures drawn over one another, silhouettes and a blur. It needs no
// window or renderer, so pictures are composed the same way in the game, in tools and in tests.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Rect.h"

namespace delvyn {

class PixelCanvas {
public:
    // Distance in pixels from a point to a shape's edge: negative inside, positive outside.
    using Distance = std::function<float(float x, float y)>;
    using Paint = std::function<Color(float x, float y)>;

    PixelCanvas() = default;
    PixelCanvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }
    const std::vector<uint8_t>& Bytes() const { return pixels; }
    std::vector<uint8_t>& Bytes() { return pixels; }

    Color At(int x, int y) const;
    // Source-over blending of `color` with its alpha times `coverage`.
    void Blend(int x, int y, Color color, float coverage);
    // Fills the shape within `bounds`, painting each pixel at its centre, with a one-pixel soft edge.
    void FillShape(const Distance& distance, const Paint& paint, Rect bounds);
    void Fill(const Distance& distance, Color color, Rect bounds);
    // Draws `source` with its top-left corner at (x, y).
    void Draw(const PixelCanvas& source, int x, int y, float opacity = 1.0f);
    // Draws the shape of `source` (its alpha) in one colour.
    void DrawSilhouette(const PixelCanvas& source, int x, int y, Color color);
    // Turns the picture upside down.
    void FlipVertically();
    // Box blur (three passes approximate a gaussian), edge pixels repeated.
    void Blur(int radius);

    static Color Mix(Color a, Color b, float t);
    static float RoundedRectDistance(float x, float y, Rect rect, float radius);
    static float CircleDistance(float x, float y, float cx, float cy, float radius);

private:
    void BoxBlurPass(int radius, bool horizontal);

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace delvyn
