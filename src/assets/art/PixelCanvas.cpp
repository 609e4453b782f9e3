/*
 * Blends shapes, pictures and silhouettes into a byte buffer and blurs it. Shape fills, picture
 * draws and silhouettes all end in Blend, which clips to the canvas and does the alpha arithmetic,
 * so callers may pass positions that lie partly or wholly outside. The static distance functions
 * supply the signed distances that FillShape turns into edge coverage.
 */
#include "assets/art/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace delvyn {

namespace {
// Clamps before rounding, so overshoot cannot wrap round in the byte: 1.2 gives 255 and 0.5 gives
// 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
float FromByte(uint8_t v) { return static_cast<float>(v) / 255.0f; }
}  // namespace

// Negative sizes become 0. The buffer size reads the members width and height, so they must stay
// declared before pixels. Every pixel starts as transparent black.
PixelCanvas::PixelCanvas(int w, int h)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(static_cast<size_t>(width) * height * 4, 0) {}

Color PixelCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
}

void PixelCanvas::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const float sourceAlpha = std::clamp(color.a * coverage, 0.0f, 1.0f);
    // Besides saving work, this keeps outAlpha above zero for the division below.
    if (sourceAlpha <= 0.0f) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    const float destAlpha = FromByte(p[3]);
    const float outAlpha = sourceAlpha + destAlpha * (1.0f - sourceAlpha);
    // Weights both colours by their alpha, then divides by the resulting alpha because the canvas
    // stores straight colour. White at half alpha over opaque black gives 0.5, stored as 128; over
    // an empty pixel it stays full white and only the alpha is 0.5.
    auto channel = [&](float source, uint8_t dest) {
        return (source * sourceAlpha + FromByte(dest) * destAlpha * (1.0f - sourceAlpha)) / outAlpha;
    };
    p[0] = ToByte(channel(color.r, p[0]));
    p[1] = ToByte(channel(color.g, p[1]));
    p[2] = ToByte(channel(color.b, p[2]));
    p[3] = ToByte(outAlpha);
}

void PixelCanvas::FillShape(const Distance& distance, const Paint& paint, Rect bounds) {
    // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel
    // beyond the shape; the limits are then cut to the canvas.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
    const int x1 = std::min(width, static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1);
    const int y1 = std::min(height, static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // A pixel centre exactly on the edge gets coverage 0.5; half a pixel inside it is
            // fully covered, and half a pixel outside it gets nothing.
            const float coverage = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x, y, paint(px, py), coverage);
        }
    }
}

void PixelCanvas::Fill(const Distance& distance, Color color, Rect bounds) {
    FillShape(
        distance, [color](float, float) { return color; }, bounds);
}

void PixelCanvas::FlipVertically() {
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(width) * 4;
    // Swaps rows from both ends inwards; with an odd height the middle row stays where it is.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        const auto upper = pixels.begin() + top * row;
        std::swap_ranges(upper, upper + row, pixels.begin() + bottom * row);
    }
}

void PixelCanvas::Draw(const PixelCanvas& source, int x, int y, float opacity) {
    for (int sy = 0; sy < source.height; ++sy) {
        for (int sx = 0; sx < source.width; ++sx) Blend(x + sx, y + sy, source.At(sx, sy), opacity);
    }
}

void PixelCanvas::DrawSilhouette(const PixelCanvas& source, int x, int y, Color color) {
    for (int sy = 0; sy < source.height; ++sy) {
        for (int sx = 0; sx < source.width; ++sx) {
            const float alpha = FromByte(source.pixels[(static_cast<size_t>(sy) * source.width + sx) * 4 + 3]);
            if (alpha > 0.0f) Blend(x + sx, y + sy, color, alpha);
        }
    }
}

// Blurs each row or column with a running sum, so the cost per pixel does not grow with the
// radius.
void PixelCanvas::BoxBlurPass(int radius, bool horizontal) {
    const int length = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    // A copy of the line, because results are written back to pixels while later windows still
    // need the old values.
    std::vector<float> line(static_cast<size_t>(length) * 4);
    for (int l = 0; l < lines; ++l) {
        auto index = [&](int i) {
            const int clamped = std::clamp(i, 0, length - 1);
            return (horizontal ? static_cast<size_t>(l) * width + clamped : static_cast<size_t>(clamped) * width + l) * 4;
        };
        // Premultiplied, so transparent pixels do not darken the colours beside them.
        for (int i = 0; i < length; ++i) {
            const size_t at = index(i);
            const float alpha = FromByte(pixels[at + 3]);
            for (int c = 0; c < 3; ++c) line[i * 4 + c] = FromByte(pixels[at + c]) * alpha;
            line[i * 4 + 3] = alpha;
        }
        float sum[4] = {0, 0, 0, 0};
        auto sample = [&](int i, int c) { return line[static_cast<size_t>(std::clamp(i, 0, length - 1)) * 4 + c]; };
        for (int c = 0; c < 4; ++c) {
            for (int i = -radius; i <= radius; ++i) sum[c] += sample(i, c);
        }
        const float span = static_cast<float>(2 * radius + 1);
        for (int i = 0; i < length; ++i) {
            const size_t at = index(i);
            const float alpha = sum[3] / span;
            // Turns the averaged premultiplied colour back into straight colour; a window with no
            // alpha becomes black instead of dividing by zero.
            for (int c = 0; c < 3; ++c) pixels[at + c] = ToByte(alpha > 0.0f ? sum[c] / span / alpha : 0.0f);
            pixels[at + 3] = ToByte(alpha);
            // Slides the window to the next pixel. With radius 1 at i = 0, sample 2 enters and
            // sample -1, which repeats sample 0, leaves.
            for (int c = 0; c < 4; ++c) sum[c] += sample(i + radius + 1, c) - sample(i - radius, c);
        }
    }
}

void PixelCanvas::Blur(int radius) {
    // An empty canvas must stop here, since the clamps in BoxBlurPass need at least one pixel in a
    // line.
    if (radius <= 0 || Empty()) return;
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlurPass(radius, true);
        BoxBlurPass(radius, false);
    }
}

// t is not clamped, so values outside 0 to 1 extrapolate beyond a and b.
Color PixelCanvas::Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float PixelCanvas::RoundedRectDistance(float x, float y, Rect rect, float radius) {
    const float halfW = rect.w * 0.5f;
    const float halfH = rect.h * 0.5f;
    // Limits the radius to half the shorter side; a larger one simply gives fully rounded ends.
    radius = std::clamp(radius, 0.0f, std::min(halfW, halfH));
    const float qx = std::abs(x - (rect.x + halfW)) - (halfW - radius);
    const float qy = std::abs(y - (rect.y + halfH)) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // For a 10 by 10 rectangle at the origin with radius 2, the centre gives -3 - 2 = -5, and the
    // corner point (10, 10) gives about 2.83 - 2 = 0.83, just outside the rounding.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float PixelCanvas::CircleDistance(float x, float y, float cx, float cy, float radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

}  // namespace delvyn
