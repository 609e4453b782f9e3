#include "assets/art/PictureComposer.h"

#include <algorithm>
#include <cmath>

namespace delvyn {

namespace {

constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

Color Shade(Color c, float amount) {  // below 0 darkens, above 0 lightens
    return amount < 0.0f ? PixelCanvas::Mix(c, BLACK, -amount) : PixelCanvas::Mix(c, WHITE, amount);
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

PixelCanvas::Paint VerticalGradient(Color top, Color bottom, float y0, float y1) {
    return [=](float, float y) { return PixelCanvas::Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

// A bordered, bevelled rounded rectangle: dark rim, gradient face, light inner line.
void PaintPanel(PixelCanvas& canvas, const PictureSpec& look, Rect outer, float radius, float rim) {
    const Color dark = Shade(look.bg, -0.6f);
    canvas.Fill([=](float x, float y) { return PixelCanvas::RoundedRectDistance(x, y, outer, radius); }, dark, outer);
    const Rect face{outer.x + rim, outer.y + rim, outer.w - 2 * rim, outer.h - 2 * rim};
    const float faceRadius = std::max(radius - rim, 1.0f);
    canvas.FillShape([=](float x, float y) { return PixelCanvas::RoundedRectDistance(x, y, face, faceRadius); },
                     VerticalGradient(Shade(look.bg, 0.16f), Shade(look.bg, -0.28f), face.y, face.y + face.h), face);
    const float inset = rim * 0.9f;
    const float line = std::max(1.0f, rim * 0.35f);
    const Rect inner{face.x + inset, face.y + inset, face.w - 2 * inset, face.h - 2 * inset};
    const float innerRadius = std::max(faceRadius - inset, 1.0f);
    const Color trim = WithAlpha(PixelCanvas::Mix(look.bg, look.fg, 0.55f), 0.85f);
    canvas.Fill([=](float x, float y) {
        return std::abs(PixelCanvas::RoundedRectDistance(x, y, inner, innerRadius)) - line * 0.5f;
    }, trim, inner);
}

void PaintRound(PixelCanvas& canvas, const PictureSpec& look) {
    const float size = static_cast<float>(std::min(canvas.Width(), canvas.Height()));
    const float cx = canvas.Width() * 0.5f;
    const float cy = canvas.Height() * 0.5f;
    const float radius = size * 0.5f - 1.0f;
    const float rim = std::max(2.0f, size * 0.05f);
    const Rect bounds{cx - radius, cy - radius, radius * 2, radius * 2};
    canvas.Fill([=](float x, float y) { return PixelCanvas::CircleDistance(x, y, cx, cy, radius); }, Shade(look.bg, -0.6f), bounds);
    const Color light = Shade(look.bg, 0.2f);
    const Color deep = Shade(look.bg, -0.3f);
    const float face = radius - rim;
    canvas.FillShape([=](float x, float y) { return PixelCanvas::CircleDistance(x, y, cx, cy, face); },
                     [=](float x, float y) {
                         // Lit from above: lighter towards the upper middle.
                         const float d = std::hypot(x - cx, y - (cy - face * 0.35f)) / (face * 1.5f);
                         return PixelCanvas::Mix(light, deep, std::clamp(d, 0.0f, 1.0f));
                     }, bounds);
    const float ring = face - rim * 0.8f;
    const float line = std::max(1.0f, rim * 0.3f);
    const Color trim = WithAlpha(PixelCanvas::Mix(look.bg, look.fg, 0.55f), 0.85f);
    canvas.Fill([=](float x, float y) { return std::abs(PixelCanvas::CircleDistance(x, y, cx, cy, ring)) - line * 0.5f; }, trim, bounds);
}

void PaintGlow(PixelCanvas& canvas, const PictureSpec& look, Rect box) {
    const Vec2 c = box.Center();
    const float radius = box.w * 0.62f;
    const Color glow = look.fg;
    const Rect bounds{c.x - radius, c.y - radius, radius * 2, radius * 2};
    canvas.FillShape([=](float x, float y) { return PixelCanvas::CircleDistance(x, y, c.x, c.y, radius); },
                     [=](float x, float y) {
                         const float t = std::clamp(std::hypot(x - c.x, y - c.y) / radius, 0.0f, 1.0f);
                         return WithAlpha(glow, 0.22f * (1.0f - t) * (1.0f - t));
                     }, bounds);
}

}  // namespace

Rect PictureComposer::IconBox(PictureFrame frame, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    float side = 0.0f;
    switch (frame) {
        case PictureFrame::Card: side = std::min(w * 0.72f, h * 0.62f); break;
        case PictureFrame::Plate: side = std::min(h * 0.76f, w * 0.8f); break;
        case PictureFrame::Round: side = std::min(w, h) * 0.6f; break;
        case PictureFrame::None: side = std::min(w, h) * 0.86f; break;
    }
    side = std::floor(side);
    return {std::floor((w - side) * 0.5f), std::floor((h - side) * 0.5f), side, side};
}

void PictureComposer::PreferredSize(PictureFrame frame, int size, int& width, int& height) {
    width = size;
    switch (frame) {
        case PictureFrame::Card: height = size * 4 / 3; break;
        case PictureFrame::Plate: height = size / 2; break;
        case PictureFrame::Round:
        case PictureFrame::None: height = size; break;
    }
}

void PictureComposer::PaintFrame(PixelCanvas& canvas, const PictureSpec& look) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    switch (look.frame) {
        case PictureFrame::Card:
            PaintPanel(canvas, look, {1, 1, w - 2, h - 2}, w * 0.09f, std::max(2.0f, w * 0.045f));
            break;
        case PictureFrame::Plate:
            PaintPanel(canvas, look, {1, 1, w - 2, h - 2}, h * 0.22f, std::max(2.0f, h * 0.07f));
            break;
        case PictureFrame::Round: PaintRound(canvas, look); break;
        case PictureFrame::None: break;
    }
}

void PictureComposer::PaintIcon(PixelCanvas& canvas, const PictureSpec& look, const PixelCanvas& icon) {
    const Rect box = IconBox(look.frame, canvas.Width(), canvas.Height());
    const int x = static_cast<int>(box.x + (box.w - static_cast<float>(icon.Width())) * 0.5f);
    const int y = static_cast<int>(box.y + (box.h - static_cast<float>(icon.Height())) * 0.5f);
    if (look.frame != PictureFrame::None) PaintGlow(canvas, look, box);
    const int size = std::max(icon.Width(), icon.Height());
    // Soft drop shadow.
    const int pad = std::max(2, size / 12);
    PixelCanvas shadow(icon.Width() + 2 * pad, icon.Height() + 2 * pad);
    shadow.DrawSilhouette(icon, pad, pad, BLACK);
    shadow.Blur(std::max(1, size / 48));
    canvas.Draw(shadow, x - pad, y - pad + std::max(1, size / 40), 0.55f);
    // Outline: the silhouette nudged around the icon in a deep shade of the background.
    const int stroke = std::max(1, size / 64);
    const Color outline = Shade(look.bg, -0.7f);
    for (int dy = -stroke; dy <= stroke; ++dy) {
        for (int dx = -stroke; dx <= stroke; ++dx) {
            if ((dx || dy) && dx * dx + dy * dy <= stroke * stroke + 1) canvas.DrawSilhouette(icon, x + dx, y + dy, outline);
        }
    }
    canvas.Draw(icon, x, y);
}

PixelCanvas PictureComposer::Compose(const PictureSpec& look, const PixelCanvas& icon, int width, int height) {
    PixelCanvas canvas(width, height);
    PaintFrame(canvas, look);
    PaintIcon(canvas, look, icon);
    return canvas;
}

PixelCanvas PictureComposer::Placeholder(int width, int height) {
    PixelCanvas canvas(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const Rect all{0, 0, w, h};
    const float stripe = std::max(4.0f, std::min(w, h) / 8.0f);
    canvas.FillShape([=](float x, float y) { return PixelCanvas::RoundedRectDistance(x, y, all, 0.0f); },
                     [=](float x, float y) {
                         const bool band = static_cast<int>(std::floor((x + y) / stripe)) % 2 == 0;
                         return band ? Color{1.0f, 0.0f, 1.0f, 1.0f} : BLACK;
                     }, all);
    return canvas;
}

}  // namespace delvyn
