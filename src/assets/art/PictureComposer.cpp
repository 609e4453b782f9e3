/*
 * Paints pictures in layers, with shapes given as signed distances (below zero inside) and colours
 * either flat or computed per pixel. Compose paints the frame first and then, if there is an icon,
 * PaintIcon adds glow, shadow, outline and icon over it. Each frame kind has its own painter, and
 * their measures are mostly fractions of the canvas with lower limits so that small pictures keep
 * their rims and lines. IconBox is the shared rule for where an icon goes: the caller that renders
 * the icon and PaintIcon must both use it with the same frame and canvas size.
 */
#include "assets/art/PictureComposer.h"

#include <algorithm>
#include <cmath>

namespace delvyn {

namespace {

constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// The size of the amount is the share of black or white mixed in: -0.6 is 60 percent of the way to
// black, 0.16 is 16 percent of the way to white.
Color Shade(Color c, float amount) {  // below 0 darkens, above 0 lightens
    return amount < 0.0f ? PixelCanvas::Mix(c, BLACK, -amount) : PixelCanvas::Mix(c, WHITE, amount);
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// The colours are captured by value, so the returned paint can outlive this call. Rows above y0 or
// below y1 keep the end colours.
PixelCanvas::Paint VerticalGradient(Color top, Color bottom, float y0, float y1) {
    return [=](float, float y) { return PixelCanvas::Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

// A bordered, bevelled rounded rectangle: dark rim, gradient face, light inner line.
void PaintPanel(PixelCanvas& canvas, const PictureLook& look, Rect outer, float radius, float rim) {
    // The dark shape is filled whole and the face is laid over it, so the rim is simply what the
    // face leaves uncovered.
    const Color dark = Shade(look.bg, -0.6f);
    canvas.Fill([=](float x, float y) { return PixelCanvas::RoundedRectDistance(x, y, outer, radius); }, dark, outer);
    const Rect face{outer.x + rim, outer.y + rim, outer.w - 2 * rim, outer.h - 2 * rim};
    // Taking the rim's width off the radius keeps the two corners concentric. A 256 pixel wide
    // card has radius 23.04 and rim 11.52, which leaves 11.52 for the face.
    const float faceRadius = std::max(radius - rim, 1.0f);
    canvas.FillShape([=](float x, float y) { return PixelCanvas::RoundedRectDistance(x, y, face, faceRadius); },
                     VerticalGradient(Shade(look.bg, 0.16f), Shade(look.bg, -0.28f), face.y, face.y + face.h), face);
    const float inset = rim * 0.9f;
    const float line = std::max(1.0f, rim * 0.35f);
    const Rect inner{face.x + inset, face.y + inset, face.w - 2 * inset, face.h - 2 * inset};
    const float innerRadius = std::max(faceRadius - inset, 1.0f);
    const Color trim = WithAlpha(PixelCanvas::Mix(look.bg, look.fg, 0.55f), 0.85f);
    canvas.Fill(
        [=](float x, float y) {
            // The absolute distance is zero on the edge and grows both ways, so subtracting half
            // the line's width turns the filled shape into a stroke centred on that edge.
            return std::abs(PixelCanvas::RoundedRectDistance(x, y, inner, innerRadius)) - line * 0.5f;
        },
        trim, inner);
}

void PaintRound(PixelCanvas& canvas, const PictureLook& look) {
    const float size = static_cast<float>(std::min(canvas.Width(), canvas.Height()));
    const float cx = canvas.Width() * 0.5f;
    const float cy = canvas.Height() * 0.5f;
    // One pixel is kept free between the disc and the nearest canvas edge. At 256 by 256 the
    // radius is 127, the rim 12.8 and the face 114.2.
    const float radius = size * 0.5f - 1.0f;
    const float rim = std::max(2.0f, size * 0.05f);
    const Rect bounds{cx - radius, cy - radius, radius * 2, radius * 2};
    canvas.Fill([=](float x, float y) { return PixelCanvas::CircleDistance(x, y, cx, cy, radius); }, Shade(look.bg, -0.6f),
                bounds);
    const Color light = Shade(look.bg, 0.2f);
    const Color deep = Shade(look.bg, -0.3f);
    const float face = radius - rim;
    canvas.FillShape([=](float x, float y) { return PixelCanvas::CircleDistance(x, y, cx, cy, face); },
                     [=](float x, float y) {
                         // Lit from above: lighter towards the upper middle.
                         const float d = std::hypot(x - cx, y - (cy - face * 0.35f)) / (face * 1.5f);
                         // The light's centre is 0.35 of the face radius above the middle and its
                         // reach is 1.5 radii. The top of the face is 0.65 radii away and gets
                         // 0.43 of the deep colour, the bottom is 1.35 away and gets 0.9.
                         return PixelCanvas::Mix(light, deep, std::clamp(d, 0.0f, 1.0f));
                     },
                     bounds);
    const float ring = face - rim * 0.8f;
    const float line = std::max(1.0f, rim * 0.3f);
    const Color trim = WithAlpha(PixelCanvas::Mix(look.bg, look.fg, 0.55f), 0.85f);
    canvas.Fill([=](float x, float y) { return std::abs(PixelCanvas::CircleDistance(x, y, cx, cy, ring)) - line * 0.5f; },
                trim, bounds);
}

void PaintGlow(PixelCanvas& canvas, const PictureLook& look, Rect box) {
    const Vec2 c = box.Center();
    // Slightly more than half the box, so the glow shows past the icon's sides.
    const float radius = box.w * 0.62f;
    const Color glow = look.fg;
    const Rect bounds{c.x - radius, c.y - radius, radius * 2, radius * 2};
    canvas.FillShape([=](float x, float y) { return PixelCanvas::CircleDistance(x, y, c.x, c.y, radius); },
                     [=](float x, float y) {
                         const float t = std::clamp(std::hypot(x - c.x, y - c.y) / radius, 0.0f, 1.0f);
                         // The squared falloff reaches zero at the circle's edge, so no rim shows:
                         // alpha is 0.22 in the centre, 0.055 halfway out and 0 at the radius.
                         return WithAlpha(glow, 0.22f * (1.0f - t) * (1.0f - t));
                     },
                     bounds);
}

// Inside the outer shape and outside the inner one: the larger of the two distances is below zero
// only when both conditions hold. A point 2 inside the outer edge and 3 outside the inner gives
// max(-2, -3) = -2, so it is in the ring.
float RingDistance(float x, float y, Rect outer, float outerRadius, Rect inner, float innerRadius) {
    return std::max(PixelCanvas::RoundedRectDistance(x, y, outer, outerRadius),
                    -PixelCanvas::RoundedRectDistance(x, y, inner, innerRadius));
}

// A negative amount grows the rectangle, which PaintRim uses to widen a hole by one pixel.
Rect Inset(Rect r, float by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

// A metal rim in the icon colour, lit from above, with a dark outline, a dark inner edge and a
// stud at each corner; with a body, the middle is a gradient of the background colour, else clear.
void PaintRim(PixelCanvas& canvas, const PictureLook& look, bool body) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    const Rect outer{1, 1, w - 2, h - 2};
    // Thick enough to read on a small card, never heavy on a big panel.
    const float radius = std::min(std::min(w, h) * 0.075f, 44.0f);
    // The rim stays at 3 pixels when the shorter side is under about 67 and stops growing at 22
    // from about 489. A 256 by 341 face gets 11.52.
    const float rim = std::clamp(std::min(w, h) * 0.045f, 3.0f, 22.0f);
    const Rect inner = Inset(outer, rim);
    const float innerRadius = std::max(radius - rim, 1.0f);
    // The body goes first because the rim's layers are painted over its edge. Without it nothing
    // is painted in the middle, so whatever is on the canvas there stays.
    if (body) {
        const Vec2 light{w * 0.5f, h * 0.22f};
        const Color top = Shade(look.bg, 0.14f);
        const Color bottom = Shade(look.bg, -0.42f);
        canvas.FillShape([=](float x, float y) { return PixelCanvas::RoundedRectDistance(x, y, inner, innerRadius); },
                         [=](float x, float y) {
                             const Color base = PixelCanvas::Mix(top, bottom,
                                                                 std::clamp((y - inner.y) / inner.h, 0.0f, 1.0f));
                             const float d = std::clamp(std::hypot(x - light.x, y - light.y) / (w * 0.8f), 0.0f, 1.0f);
                             // The light adds at most 35 percent of the lighter shade, at a point
                             // 0.22 of the height down, and fades to nothing at 0.8 of the width
                             // from it.
                             return PixelCanvas::Mix(base, Shade(look.bg, 0.3f), 0.35f * (1.0f - d) * (1.0f - d));
                         },
                         inner);
    }
    const Color dark = Shade(look.bg, -0.8f);
    canvas.Fill([=](float x,
                    float y) { return RingDistance(x, y, outer, radius, Inset(inner, -1.0f), innerRadius + 1.0f); },
                dark, outer);
    // The metal starts at least one pixel inside the dark ring, which leaves the ring's outer edge
    // visible as the outline.
    const Rect metal = Inset(outer, std::max(1.0f, rim * 0.18f));
    const float metalRadius = std::max(radius - rim * 0.18f, 1.0f);
    const Rect metalInner = Inset(inner, rim * 0.12f);
    canvas.FillShape(
        [=](float x, float y) { return RingDistance(x, y, metal, metalRadius, metalInner, innerRadius + rim * 0.12f); },
        VerticalGradient(Shade(look.fg, 0.35f), Shade(look.fg, -0.45f), metal.y, metal.y + metal.h), metal);
    // A thin bright line along the rim's middle catches the light.
    const Rect shine = Inset(outer, rim * 0.5f);
    const float shineRadius = std::max(radius - rim * 0.5f, 1.0f);
    const float line = std::max(0.8f, rim * 0.09f);
    // Here the line value is subtracted whole, so it is half the stroke's width: a rim of 11.52
    // gives about 2.1 pixels of bright line.
    canvas.Fill([=](float x,
                    float y) { return std::abs(PixelCanvas::RoundedRectDistance(x, y, shine, shineRadius)) - line; },
                WithAlpha(Shade(look.fg, 0.6f), 0.55f), outer);
    // Stud centres lie 1.6 rims in from both outer edges. With a radius of 0.62 rims, a stud
    // begins 0.98 rims from the edge, just about where the rim ends.
    const float stud = rim * 0.62f;
    for (const Vec2 c :
         {Vec2{outer.x + rim * 1.6f, outer.y + rim * 1.6f}, Vec2{outer.x + outer.w - rim * 1.6f, outer.y + rim * 1.6f},
          Vec2{outer.x + rim * 1.6f, outer.y + outer.h - rim * 1.6f},
          Vec2{outer.x + outer.w - rim * 1.6f, outer.y + outer.h - rim * 1.6f}}) {
        // The box reaches one pixel past the dark disc, which is itself one pixel larger than the
        // stud and shows as its outline.
        const Rect bounds{c.x - stud - 2, c.y - stud - 2, stud * 2 + 4, stud * 2 + 4};
        canvas.Fill([=](float x, float y) { return PixelCanvas::CircleDistance(x, y, c.x, c.y, stud + 1.0f); }, dark,
                    bounds);
        canvas.FillShape([=](float x, float y) { return PixelCanvas::CircleDistance(x, y, c.x, c.y, stud); },
                         VerticalGradient(Shade(look.fg, 0.55f), Shade(look.fg, -0.4f), c.y - stud, c.y + stud), bounds);
    }
}

// A whole screen: the background colour from lighter at the top to deep at the bottom, a soft
// glow of the icon colour high in the middle and darkened edges.
void PaintBackdrop(PixelCanvas& canvas, const PictureLook& look) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    const Rect all{0, 0, w, h};
    const Color top = Shade(look.bg, 0.1f);
    const Color bottom = Shade(look.bg, -0.7f);
    const Vec2 glow{w * 0.5f, h * 0.36f};
    const float glowRadius = std::max(w, h) * 0.5f;
    // A corner radius of zero makes this a plain rectangle over the whole canvas, with no margin
    // as the other frames have.
    canvas.FillShape([=](float x, float y) { return PixelCanvas::RoundedRectDistance(x, y, all, 0.0f); },
                     [=](float x, float y) {
                         const Color base = PixelCanvas::Mix(top, bottom, std::clamp(y / h, 0.0f, 1.0f));
                         const float g = std::clamp(1.0f - std::hypot(x - glow.x, y - glow.y) / glowRadius, 0.0f, 1.0f);
                         const Color lit = PixelCanvas::Mix(base, look.fg, 0.12f * g * g);
                         const float ex = (x / w - 0.5f) * 2.0f;
                         const float ey = (y / h - 0.5f) * 2.0f;
                         // Both axes run from -1 to 1, so the darkening follows the canvas's
                         // shape. Nothing changes within 0.7 of the middle; the midpoint of a side
                         // (distance 1) is mixed 22.5 percent to black, and a corner (1.41) about
                         // 54 percent.
                         const float edge = std::clamp((std::hypot(ex, ey) - 0.7f) / 0.8f, 0.0f, 1.0f);
                         return PixelCanvas::Mix(lit, BLACK, 0.6f * edge);
                     },
                     all);
}

// A glossy pill for progress fills: lit from above, with a soft highlight along its top.
void PaintBar(PixelCanvas& canvas, const PictureLook& look) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    const Rect outer{0.5f, 0.5f, w - 1, h - 1};
    // Half the height as radius makes the ends full half circles. The bar is coloured from the
    // icon colour; the background colour plays no part.
    const float radius = (h - 1) * 0.5f;
    canvas.Fill([=](float x, float y) { return PixelCanvas::RoundedRectDistance(x, y, outer, radius); },
                Shade(look.fg, -0.6f), outer);
    const Rect face = Inset(outer, std::max(1.0f, h * 0.08f));
    const float faceRadius = face.h * 0.5f;
    canvas.FillShape([=](float x, float y) { return PixelCanvas::RoundedRectDistance(x, y, face, faceRadius); },
                     [=](float, float y) {
                         const float t = std::clamp((y - face.y) / face.h, 0.0f, 1.0f);
                         // Both halves give exactly the icon colour at the middle, so there is no
                         // visible step where they meet.
                         return t < 0.5f ? PixelCanvas::Mix(Shade(look.fg, 0.3f), look.fg, t * 2.0f)
                                         : PixelCanvas::Mix(look.fg, Shade(look.fg, -0.35f), (t - 0.5f) * 2.0f);
                     },
                     face);
    // The highlight covers the face from 12 to 42 percent of its height and is pulled in at both
    // ends to stay clear of the round caps.
    const Rect gloss{face.x + faceRadius * 0.6f, face.y + face.h * 0.12f, face.w - faceRadius * 1.2f, face.h * 0.3f};
    canvas.Fill([=](float x, float y) { return PixelCanvas::RoundedRectDistance(x, y, gloss, gloss.h * 0.5f); },
                WithAlpha(WHITE, 0.28f), gloss);
}

// The backdrop's icon: faint, and fading out towards its top so it has no hard upper edge.
void PaintLandmark(PixelCanvas& canvas, const PixelCanvas& icon, int x, int y) {
    const float height = static_cast<float>(std::max(icon.Height(), 1));
    for (int sy = 0; sy < icon.Height(); ++sy) {
        // Full strength is reached 62.5 percent of the way down. A quarter of the way down t is
        // 0.4, and squaring it leaves 16 percent of the backdrop opacity.
        const float t = std::clamp(static_cast<float>(sy) / height * 1.6f, 0.0f, 1.0f);
        const float opacity = PictureComposer::BACKDROP_ICON_OPACITY * t * t;
        for (int sx = 0; sx < icon.Width(); ++sx) canvas.Blend(x + sx, y + sy, icon.At(sx, sy), opacity);
    }
}

}  // namespace

// The side and the corner are floored to whole pixels, so casting the side to int loses nothing
// and the icon is not placed between pixels. A 256 by 341 card gives side 184 at (36, 78).
Rect PictureComposer::IconBox(PictureFrame frame, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    float side = 0.0f;
    switch (frame) {
        case PictureFrame::Card:
        case PictureFrame::Face:
        case PictureFrame::Border: side = std::min(w * 0.72f, h * 0.62f); break;
        case PictureFrame::Backdrop: {
            // Large and low, like a landmark on the horizon.
            side = std::floor(std::min(w * 0.95f, h * 0.62f));
            // The box ends about 4 percent of its side above the bottom edge. On 256 by 455 the
            // side is 243 and the top 202, so it ends at 445.
            return {std::floor((w - side) * 0.5f), std::floor(h - side * 1.04f), side, side};
        }
        case PictureFrame::Bar: side = std::min(w, h) * 0.6f; break;
        case PictureFrame::Plate: side = std::min(h * 0.76f, w * 0.8f); break;
        case PictureFrame::Round: side = std::min(w, h) * 0.6f; break;
        case PictureFrame::None: side = std::min(w, h) * 0.86f; break;
    }
    side = std::floor(side);
    return {std::floor((w - side) * 0.5f), std::floor((h - side) * 0.5f), side, side};
}

// The size is the width, and the height follows from the frame. Multiplying before dividing keeps
// the integer ratio: 256 gives 341 for a card and 455 for a backdrop.
void PictureComposer::PreferredSize(PictureFrame frame, int size, int& width, int& height) {
    width = size;
    switch (frame) {
        case PictureFrame::Card:
        case PictureFrame::Face:
        case PictureFrame::Border: height = size * 4 / 3; break;
        case PictureFrame::Backdrop: height = size * 16 / 9; break;
        case PictureFrame::Bar: height = std::max(8, size / 8); break;
        case PictureFrame::Plate: height = size / 2; break;
        case PictureFrame::Round:
        case PictureFrame::None: height = size; break;
    }
}

// Card measures follow the width and plate measures the height, so a long plate does not get a
// heavier rim or rounder corners than a short one of the same height.
void PictureComposer::PaintFrame(PixelCanvas& canvas, const PictureLook& look) {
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
        case PictureFrame::Face: PaintRim(canvas, look, true); break;
        case PictureFrame::Border: PaintRim(canvas, look, false); break;
        case PictureFrame::Backdrop: PaintBackdrop(canvas, look); break;
        case PictureFrame::Bar: PaintBar(canvas, look); break;
        case PictureFrame::None: break;
    }
}

void PictureComposer::PaintIcon(PixelCanvas& canvas, const PictureLook& look, const PixelCanvas& icon) {
    const Rect box = IconBox(look.frame, canvas.Width(), canvas.Height());
    // An icon rendered at the box's side lands exactly on the box; one of another size is centred
    // on it and not scaled.
    const int x = static_cast<int>(box.x + (box.w - static_cast<float>(icon.Width())) * 0.5f);
    const int y = static_cast<int>(box.y + (box.h - static_cast<float>(icon.Height())) * 0.5f);
    // A bar never shows an icon, even if its look names one.
    if (look.frame == PictureFrame::Bar) return;
    if (look.frame == PictureFrame::Backdrop) {
        PaintLandmark(canvas, icon, x, y);
        return;
    }
    // Frameless icons get no glow, but the shadow and outline below still apply to them.
    if (look.frame != PictureFrame::None) PaintGlow(canvas, look, box);
    const int size = std::max(icon.Width(), icon.Height());
    // Soft drop shadow.
    const int pad = std::max(2, size / 12);
    PixelCanvas shadow(icon.Width() + 2 * pad, icon.Height() + 2 * pad);
    shadow.DrawSilhouette(icon, pad, pad, BLACK);
    shadow.Blur(std::max(1, size / 48));
    // Taking the padding off again lines the shadow up with the icon before it is moved down.
    canvas.Draw(shadow, x - pad, y - pad + std::max(1, size / 40), 0.55f);
    // Outline: the silhouette nudged around the icon in a deep shade of the background.
    const int stroke = std::max(1, size / 64);
    const Color outline = Shade(look.bg, -0.7f);
    for (int dy = -stroke; dy <= stroke; ++dy) {
        for (int dx = -stroke; dx <= stroke; ++dx) {
            // The offsets form a rough disc, so the outline is about equally thick all round. The
            // extra 1 lets in the diagonals at stroke 1 (1 + 1 = 2), while at stroke 2 the corner
            // steps (4 + 4 = 8, over 5) stay out.
            if ((dx || dy) && dx * dx + dy * dy <= stroke * stroke + 1)
                canvas.DrawSilhouette(icon, x + dx, y + dy, outline);
        }
    }
    // The icon goes on last, since the silhouettes also cover its own area.
    canvas.Draw(icon, x, y);
}

PixelCanvas PictureComposer::Compose(const PictureLook& look, const PixelCanvas& icon, int width, int height) {
    PixelCanvas canvas(width, height);
    PaintFrame(canvas, look);
    // An empty icon is the normal case for a look that names none, and the result is the bare
    // frame.
    if (!icon.Empty()) PaintIcon(canvas, look, icon);
    return canvas;
}

PixelCanvas PictureComposer::Placeholder(int width, int height) {
    PixelCanvas canvas(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const Rect all{0, 0, w, h};
    // Stripes are an eighth of the shorter side and at least 4 pixels, so the pattern still shows
    // on small pictures.
    const float stripe = std::max(4.0f, std::min(w, h) / 8.0f);
    canvas.FillShape([=](float x, float y) { return PixelCanvas::RoundedRectDistance(x, y, all, 0.0f); },
                     [=](float x, float y) {
                         // The sum of x and y is constant along a diagonal, which slants the
                         // bands. With stripe 32, a sum of 40 falls in band 1 and is black, and 70
                         // falls in band 2 and is magenta.
                         const bool band = static_cast<int>(std::floor((x + y) / stripe)) % 2 == 0;
                         return band ? Color{1.0f, 0.0f, 1.0f, 1.0f} : BLACK;
                     },
                     all);
    return canvas;
}

}  // namespace delvyn
