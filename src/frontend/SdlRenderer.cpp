/*
 * Turns the scene's draw list into a flat list of draw commands and, on a target that keeps its
 * pixels, redraws just the areas that changed. Render measures the output, makes requested
 * pictures, plans items and commands, compares them with the last frame, draws, then lets the
 * caches drop what went unused. Command targets are in canvas pixels, while texture sizes, bounds
 * and areas are in output pixels; scale, read at the start of the frame, links the two. Commands
 * stand in paint order, and items and hidden flags refer to them by index.
 */
#include "frontend/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/AssetStorage.h"
#include "platform/World.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {

// Clamping comes before the cast, so a colour outside 0 to 1 saturates instead of wrapping round;
// 0.5 gives 127.5, which rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

constexpr float SHADOW_OFFSET = 3.0f;  // canvas pixels
constexpr float SHADOW_ALPHA = 0.55f;

// Null when no world is current or it has no AssetStorage. Render asks again each frame, so the
// resolver follows a change of world.
const AssetStorage* CurrentCatalogue() {
    World* world = World::Current();
    return world ? world->TryGet<AssetStorage>() : nullptr;
}

// Multiplies a surface's own alpha, so a see-through copy (the text shadow) is a plain blit.
void ScaleAlpha(SDL_Surface* surface, Uint8 alpha) {
    if (SDL_LockSurface(surface) != 0) return;
    const SDL_PixelFormat* format = surface->format;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may include padding, so the row is found through a byte
        // pointer before it is read as 32-bit pixels, the format SDL_ttf's blended text comes in.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], format, &r, &g, &b, &a);
            // Integer division rounds down: a pixel of alpha 200 scaled by 140 becomes 28000 / 255
            // = 109.
            row[x] = SDL_MapRGBA(format, r, g, b, static_cast<Uint8>(a * alpha / 255));
        }
    }
    SDL_UnlockSurface(surface);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, Scene& s, PictureFactory& p, FontBook& f, TextureBudget budget)
    : renderer(r),
      scene(s),
      pictures(p),
      fonts(f),
      measurer(f),
      shapes(r, budget.ShapeBytes()),
      resolver([&p](const std::string& name) { return p.Book().Has(name); }, CurrentCatalogue()),
      textCache(budget.TextBytes(), TEXT_CACHE_FRAMES, [](CachedText& text) {
          if (text.texture) SDL_DestroyTexture(text.texture);
      }) {
    pictures.SetBudget(budget.PictureBytes());
    // From here on SDL takes draw coordinates in canvas pixels and scales them to the output
    // itself.
    SDL_RenderSetLogicalSize(renderer, CANVAS_WIDTH, CANVAS_HEIGHT);
    scene.SetMeasurer(&measurer);
    SDL_RendererInfo info;
    // Decides how Execute turns rotated copies. If SDL cannot describe the renderer, it is treated
    // as not being a software one.
    softwareRenderer = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The scene holds a pointer to this object's measurer, so it is taken back before the measurer
// dies. The cached text textures belong to the SDL renderer, which therefore has to outlive this
// object.
SdlRenderer::~SdlRenderer() {
    scene.SetMeasurer(nullptr);
    textCache.Clear();
}

// The last frame's commands name textures that are destroyed here, so that frame is invalidated
// and the next Render draws everything. With the size history gone too, nodes count as settled
// when next seen and get textures of their exact size at once.
void SdlRenderer::DropTextures() {
    textCache.Clear();
    shapes.Clear();
    pictures.ClearTextures();
    pictureSizes.clear();
    lastFrame.Invalidate();
}

float SdlRenderer::OutputScale() const {
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    // The logical size scales both axes alike, so the horizontal factor stands for both. The
    // fallback of 1 keeps the divisions by scale elsewhere from dividing by zero.
    return sx > 0.0f ? sx : 1.0f;
}

// Never below 1, since a texture needs at least one pixel on each side: 0.3 becomes 1.
int SdlRenderer::PixelSize(float pixels) { return std::clamp(static_cast<int>(std::lround(pixels)), 1, MAX_DRAWN_SIDE); }

void SdlRenderer::TextureSize(int drawnWidth, int drawnHeight, int& width, int& height) const {
    // Drawn larger than the output (a zoom through the screen), a picture is made at the size of
    // the output and stretched: no more of it can be seen at once, and its pixels would cost
    // many times a full screen's.
    const int cap = std::clamp(std::max(outputWidth, outputHeight), 1, MAX_PICTURE_SIDE);
    const int longer = std::max(drawnWidth, drawnHeight);
    if (longer <= cap) {
        width = drawnWidth;
        height = drawnHeight;
        return;
    }
    // Both sides shrink by the same factor to keep the proportions: with a cap of 1920, 3840 x 960
    // becomes 1920 x 480. The lower limit of 1 keeps a very thin picture from rounding away.
    const double shrink = static_cast<double>(cap) / longer;
    width = std::max(1, static_cast<int>(std::lround(drawnWidth * shrink)));
    height = std::max(1, static_cast<int>(std::lround(drawnHeight * shrink)));
}

// ---- images ----

void SdlRenderer::PlanTexture(SDL_Texture* texture, const SDL_Rect& opaque, const DrawItem& item, const Image& image,
                              const SDL_FRect& rect, bool tinted) {
    // The fill crops the source and the target by the same share, so a part-filled bar uncovers
    // its picture from the left instead of squeezing it. At 0.25, a texture 200 pixels wide drawn
    // 100 wide copies its first 50 pixels into a width of 25.
    const float fill = std::clamp(image.fill, 0.0f, 1.0f);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    DrawCommand command;
    command.texture = texture;
    command.opaque = opaque;
    command.source = SDL_Rect{0, 0, std::max(1, static_cast<int>(std::lround(tw * fill))), th};
    command.target = SDL_FRect{rect.x, rect.y, rect.w * fill, rect.h};
    // A tinted texture already has its colour painted in, and modulating it again would apply the
    // tint twice. The tint's alpha is never painted in, so the next line applies it to both kinds.
    if (!tinted) command.color = SDL_Color{Channel(image.tint.r), Channel(image.tint.g), Channel(image.tint.b), 255};
    command.color.a = Channel(image.tint.a * item.opacity);
    command.angle = item.world.RotationDegrees();
    commands.push_back(command);
}

// True while the node's size has held for fewer than SETTLE_FRAMES frames. A change sets the count
// to 0 and each further frame at that size adds one; were SETTLE_FRAMES 3, a change in frame 10
// would count as settled in frame 13. Call it once per node and frame: a second call would find
// lastFrame equal to frame, not frame - 1, and start over as settled.
bool SdlRenderer::StillResizing(const DrawItem& item, int w, int h) {
    auto [it, added] = pictureSizes.try_emplace(item.node, DrawnSize{w, h, SETTLE_FRAMES, frame});
    DrawnSize& drawn = it->second;
    // A node seen for the first time (or again after frames without it) is not changing size:
    // only a size different from the last frame's is.
    if (added || drawn.lastFrame != frame - 1) drawn = DrawnSize{w, h, SETTLE_FRAMES, frame};
    else if (drawn.w == w && drawn.h == h) ++drawn.frames;
    else drawn = DrawnSize{w, h, 0, frame};
    drawn.lastFrame = frame;
    return drawn.frames < SETTLE_FRAMES;
}

SDL_Texture* SdlRenderer::ShapeTexture(const DrawItem& item, const std::string& name, int w, int h, SDL_Color rgb,
                                       SDL_Rect& opaque) {
    // Asked before the cache lookup, because the size history has to be updated even in frames
    // where the exact texture is already there.
    const bool resizing = StillResizing(item, w, h);
    if (SDL_Texture* exact = shapes.Cached(name, w, h, rgb, &opaque)) return exact;
    if (resizing) {
        // A shape's soft edge blurs when stretched far: one made at under three quarters of the
        // size wanted does not stand in, a new size is painted (a zoom paints a few, not one a frame).
        SDL_Texture* standIn = shapes.Closest(name, w, h, rgb);
        int sw = 0, sh = 0;
        if (standIn && SDL_QueryTexture(standIn, nullptr, nullptr, &sw, &sh) == 0 && sw * 4 >= w * 3 && sh * 4 >= h * 3) {
            // A stretched copy has no band that lands pixel for pixel, so it must not count as
            // opaque when hidden layers are looked for.
            opaque = SDL_Rect{0, 0, 0, 0};
            settling = true;
            return standIn;
        }
    }
    return shapes.Texture(name, w, h, rgb, &opaque);
}

SDL_Texture* SdlRenderer::PictureTexture(const DrawItem& item, const std::string& name, int w, int h, SDL_Rect& opaque) {
    const bool resizing = StillResizing(item, w, h);
    if (SDL_Texture* exact = pictures.Cached(renderer, name, w, h, &opaque)) return exact;
    if (resizing) {
        // Still changing size: rasterising every size it passes through would cost far more
        // than the frame; a made size stands in until it settles.
        if (SDL_Texture* standIn = pictures.Closest(renderer, name, w, h)) {
            opaque = SDL_Rect{0, 0, 0, 0};
            settling = true;
            return standIn;
        }
    }
    return pictures.Texture(renderer, name, w, h, &opaque);
}

void SdlRenderer::PlanImage(const DrawItem& item, const Image& image) {
    if (image.fill <= 0.0f) return;
    const Vec2 size = item.node->Size();
    const Vec2 centre = item.world.Apply({0, 0});
    // The length of each transformed axis is its scale with the rotation taken out; the angle
    // travels separately in the command. A node 100 wide turned by 90 degrees at double size has a
    // = 0 and b = 2, which still gives 200.
    const float w = size.x * std::hypot(item.world.a, item.world.b);
    const float h = size.y * std::hypot(item.world.c, item.world.d);
    if (w <= 0.0f || h <= 0.0f) return;
    const SDL_FRect rect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    const SpriteResolver::Result resolved = resolver.Resolve(image.sprite);
    const float out = scale;
    // Textures are made at the pixel size they cover, so drawing them copies without scaling.
    const int pw = PixelSize(w * out), ph = PixelSize(h * out);
    int tw = pw, th = ph;
    TextureSize(pw, ph, tw, th);
    SDL_Texture* texture = nullptr;
    SDL_Rect opaque{0, 0, 0, 0};
    const bool shape = resolved.kind == SpriteResolver::Kind::Shape;
    switch (resolved.kind) {
        case SpriteResolver::Kind::Shape:
            texture = ShapeTexture(item, resolved.name, tw, th,
                                   SDL_Color{Channel(image.tint.r), Channel(image.tint.g), Channel(image.tint.b), 255},
                                   opaque);
            break;
        case SpriteResolver::Kind::Picture:
        case SpriteResolver::Kind::Missing:  // the picture book draws its placeholder
            texture = PictureTexture(item, resolved.name, tw, th, opaque);
            break;
        case SpriteResolver::Kind::None: break;
    }
    if (texture) {
        // The corner is moved to a whole output pixel and the size is taken from the rounded pixel
        // size, so that texture pixels and output pixels line up. At a scale of 0.5, x = 13 lies
        // at 6.5, rounds to 7 and becomes canvas 14. It uses pw and ph, not tw and th: a texture
        // capped by TextureSize still covers its full area.
        const SDL_FRect snapped{std::round(rect.x * out) / out, std::round(rect.y * out) / out,
                                static_cast<float>(pw) / out, static_cast<float>(ph) / out};
        PlanTexture(texture, opaque, item, image, snapped, shape);
        return;
    }
    // With no sprite, or when no texture could be had, the node's rectangle is filled with its
    // tint, cut to the fill share like a picture.
    DrawCommand command;
    command.kind = DrawCommand::Kind::Fill;
    command.color = SDL_Color{Channel(image.tint.r), Channel(image.tint.g), Channel(image.tint.b),
                              Channel(image.tint.a * item.opacity)};
    command.target = SDL_FRect{rect.x, rect.y, rect.w * std::clamp(image.fill, 0.0f, 1.0f), rect.h};
    commands.push_back(command);
}

// ---- text ----

SDL_Texture* SdlRenderer::TextTexture(const std::string& text, int pixelSize, bool bold, SDL_Color color, int& w, int& h) {
    // The colour is part of the key because it is drawn into the glyphs, so a text and its shadow
    // are separate entries.
    const Uint32 rgb = (Uint32(color.a) << 24) | (Uint32(color.r) << 16) | (Uint32(color.g) << 8) | color.b;
    TextKey key{text, pixelSize, bold, rgb};
    if (const CachedText* kept = textCache.Use(key)) {
        w = kept->w;
        h = kept->h;
        return kept->texture;
    }
    TTF_Font* font = fonts.Font(pixelSize, bold);
    if (!font || text.empty()) return nullptr;
    // The glyphs are drawn opaque and their alpha is multiplied in afterwards, which leaves the
    // texture's alpha modulation free for the item's opacity.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!surface) return nullptr;
    if (color.a < 255) ScaleAlpha(surface, color.a);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Counted at four bytes a pixel: 100 x 40 costs 16000. A texture that could not be created is
    // stored as null as well, so the attempt is not repeated while the entry is kept.
    textCache.Add(key, CachedText{texture, w, h}, static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    return texture;
}

void SdlRenderer::PlanText(const DrawItem& item, const RichText& text) {
    const TextLayout& layout = text.Layout(measurer);
    if (layout.lines.empty()) return;
    const Vec2 centre = item.world.Apply({0, 0});
    const float size = std::hypot(item.world.a, item.world.b);
    const float out = scale;
    const float boxWidth = item.node->Size().x * size;
    // The layout is in the node's own units and size converts it to canvas pixels. The block of
    // lines is centred on the node, so y starts half its height above the centre.
    float y = centre.y - layout.height * size * 0.5f;
    for (const TextLine& line : layout.lines) {
        const float lineWidth = line.width * size;
        float x = centre.x - lineWidth * 0.5f;
        if (text.Align() == TextAlign::Left) x = centre.x - boxWidth * 0.5f;
        else if (text.Align() == TextAlign::Right) x = centre.x + boxWidth * 0.5f - lineWidth;
        for (const TextRun& run : line.runs) {
            float advance = measurer.Width(run.text, run.style.size, run.style.bold) * size;
            // The font is opened at the size it has on the output, not scaled afterwards: style
            // size 40 at a node scale of 1 and an output scale of 0.5 asks for 20 pixels.
            const int pixelSize = std::max(FontBook::MIN_SIZE, static_cast<int>(std::lround(run.style.size * size * out)));
            const SDL_Color color{Channel(run.style.color.r), Channel(run.style.color.g), Channel(run.style.color.b), 255};
            int w = 0, h = 0, sw = 0, sh = 0;
            SDL_Texture* texture = TextTexture(run.text, pixelSize, run.style.bold, color, w, h);
            SDL_Texture* shade = TextTexture(run.text, pixelSize, run.style.bold,
                                             SDL_Color{0, 0, 0, Channel(SHADOW_ALPHA)}, sw, sh);
            if (texture) {
                // Whole output pixels, so the glyphs are copied, not resampled.
                const float dw = static_cast<float>(w) / out, dh = static_cast<float>(h) / out;
                // Small pixel sizes draw a little wider than the canvas measure: the next run starts
                // after what was drawn, so a space before a coloured word is never swallowed.
                advance = std::max(advance, dw);
                // The run's own alpha goes into the command, not into the texture key, so fading
                // text keeps using one cached texture. The shadow shares this alpha and fades
                // along with it.
                const Uint8 alpha = Channel(run.style.color.a * item.opacity);
                const float top = y + (line.height * size - dh) * 0.5f - run.style.voffset * size;
                const SDL_FRect rect{std::round(x * out) / out, std::round(top * out) / out, dw, dh};
                DrawCommand command;
                command.color.a = alpha;
                // The shadow is planned first so that the text is painted over it. It has the same
                // glyphs at the same pixel size, so dw and dh serve for both.
                if (shade) {
                    command.texture = shade;
                    command.target = SDL_FRect{rect.x + std::round(SHADOW_OFFSET * size * out) / out,
                                               rect.y + std::round(SHADOW_OFFSET * size * out) / out, dw, dh};
                    commands.push_back(command);
                }
                command.texture = texture;
                command.target = rect;
                commands.push_back(command);
            }
            x += advance;
        }
        y += line.height * size;
    }
}

// ---- frame ----

void SdlRenderer::SetRetainedTarget(bool retained) {
    // What the target holds is no longer known after a switch, so the next frame is drawn whole.
    // Setting the same value again costs nothing.
    if (retained == retainedTarget) return;
    retainedTarget = retained;
    lastFrame.Invalidate();
}

void SdlRenderer::Plan() {
    commands.clear();
    items.clear();
    for (const DrawItem& item : scene.BuildDrawList()) {
        if (item.opacity <= 0.0f) continue;
        // Items keep an index and a count instead of pointers, because commands may move in memory
        // as it grows. Nodes that planned nothing get no item.
        const int first = static_cast<int>(commands.size());
        if (const Image* image = item.node->GetImage()) PlanImage(item, *image);
        if (const RichText* text = item.node->GetText()) PlanText(item, *text);
        const int count = static_cast<int>(commands.size()) - first;
        if (count == 0) continue;
        // The union covers everything the node draws, shadow included; DrawArea skips the whole
        // item when this rectangle misses the area.
        SDL_Rect bounds = OutputBounds(commands[static_cast<size_t>(first)]);
        for (int i = 1; i < count; ++i) {
            const SDL_Rect more = OutputBounds(commands[static_cast<size_t>(first) + static_cast<size_t>(i)]);
            SDL_UnionRect(&bounds, &more, &bounds);
        }
        bool resampled = false;
        for (int i = 0; i < count; ++i) {
            const DrawCommand& command = commands[static_cast<size_t>(first) + static_cast<size_t>(i)];
            SDL_Rect source;
            SDL_Point corner;
            if (command.kind == DrawCommand::Kind::Copy && command.angle == 0.0 &&
                !CopiesUnscaled(command, source, corner)) {
                // One unrotated copy that gets scaled is enough to mark the item, and
                // WidenForResampled then has it redrawn whole or not at all.
                resampled = true;
            }
        }
        items.push_back({item.node, first, count, bounds, resampled});
    }
}

SDL_Rect SdlRenderer::OutputBounds(const DrawCommand& command) const {
    // SDL rounds a scaled rectangle's corner and size separately; two pixels of margin cover it.
    constexpr float MARGIN = 2.0f;
    const SDL_FRect& t = command.target;
    float left = t.x, top = t.y, right = t.x + t.w, bottom = t.y + t.h;
    if (command.angle != 0.0) {
        const float cx = t.x + t.w * 0.5f, cy = t.y + t.h * 0.5f;
        const double radians = command.angle * 3.14159265358979323846 / 180.0;
        const float c = static_cast<float>(std::fabs(std::cos(radians))),
                    s = static_cast<float>(std::fabs(std::sin(radians)));
        // Half the sides of the upright box around the turned rectangle. At 90 degrees the cosine
        // is 0 and the sine 1, so 100 x 50 gives half sides of 25 and 50, a box of 50 x 100.
        const float hw = (t.w * c + t.h * s) * 0.5f, hh = (t.w * s + t.h * c) * 0.5f;
        left = cx - hw;
        right = cx + hw;
        top = cy - hh;
        bottom = cy + hh;
    }
    const int x0 = static_cast<int>(std::floor(left * scale - MARGIN));
    const int y0 = static_cast<int>(std::floor(top * scale - MARGIN));
    const int x1 = static_cast<int>(std::ceil(right * scale + MARGIN));
    const int y1 = static_cast<int>(std::ceil(bottom * scale + MARGIN));
    return SDL_Rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// Tells whether the copy lands on whole output pixels at its own size; source and corner may be
// used only when it returns true. The tests are exact: canvas x = 14 at a scale of 0.5 gives 7 and
// passes, while 13 gives 6.5 and fails.
bool SdlRenderer::CopiesUnscaled(const DrawCommand& command, SDL_Rect& source, SDL_Point& corner) const {
    if (command.kind != DrawCommand::Kind::Copy || command.angle != 0.0) return false;
    source = command.source;
    // A source without a width stands for the whole texture, as in Execute, so its real size is
    // looked up.
    if (source.w <= 0 && SDL_QueryTexture(command.texture, nullptr, nullptr, &source.w, &source.h) != 0) return false;
    const float x = command.target.x * scale, y = command.target.y * scale;
    if (x != std::floor(x) || y != std::floor(y)) return false;
    if (static_cast<int>(command.target.w * scale) != source.w || static_cast<int>(command.target.h * scale) != source.h) {
        return false;
    }
    corner = SDL_Point{static_cast<int>(x), static_cast<int>(y)};
    return true;
}

// The output pixels where this copy fully replaces what lies below, or an empty rectangle. The
// opaque band is given in texture pixels and is first cut to the source, which a part fill may
// have narrowed. With the corner at (100, 200), a source from 0 and a band at (10, 10) of 80 x 80,
// the result starts at (110, 210).
SDL_Rect SdlRenderer::OpaqueOutput(const DrawCommand& command) const {
    const SDL_Rect none{0, 0, 0, 0};
    SDL_Rect source, band;
    SDL_Point corner;
    if (command.opaque.w <= 0 || command.color.a != 255 || !CopiesUnscaled(command, source, corner)) return none;
    if (!SDL_IntersectRect(&command.opaque, &source, &band)) return none;
    return SDL_Rect{corner.x + band.x - source.x, corner.y + band.y - source.y, band.w, band.h};
}

// Draws the opaque band without blending, which costs less, and blends just the edges around it.
// Every test that can fail comes before the first copy, so after false nothing has been drawn and
// Execute can make the ordinary copy.
bool SdlRenderer::ExecuteSplit(const DrawCommand& command) {
    SDL_Rect source, band;
    SDL_Point corner;
    if (command.opaque.w <= 0 || command.color.a != 255 || !CopiesUnscaled(command, source, corner)) return false;
    if (!SDL_IntersectRect(&command.opaque, &source, &band)) return false;
    const int right = source.x + source.w, bottom = source.y + source.h;
    // The five pieces cover the source once, with no overlap, since blended pixels must not be
    // drawn twice. For a 100 x 100 source and an 80 x 80 band at (10, 10) they are two strips of
    // 100 x 10, two of 10 x 80 and the band.
    const SDL_Rect pieces[] = {
        {source.x, source.y, source.w, band.y - source.y},                  // above the band
        {source.x, band.y + band.h, source.w, bottom - (band.y + band.h)},  // below it
        {source.x, band.y, band.x - source.x, band.h},                      // left of it
        {band.x + band.w, band.y, right - (band.x + band.w), band.h},       // right of it
        band,
    };
    SDL_FRect targets[5];
    for (int i = 0; i < 5; ++i) {
        const SDL_Rect& piece = pieces[i];
        const int x = corner.x + piece.x - source.x, y = corner.y + piece.y - source.y;
        // Dividing by the scale and multiplying back can land just under a whole number, which the
        // cast then cuts to one pixel less; the check below catches that.
        targets[i] = SDL_FRect{static_cast<float>(x) / scale, static_cast<float>(y) / scale,
                               static_cast<float>(piece.w) / scale, static_cast<float>(piece.h) / scale};
        // Each piece must land exactly where it lies in the whole copy.
        if (static_cast<int>(targets[i].x * scale) != x || static_cast<int>(targets[i].y * scale) != y ||
            static_cast<int>(targets[i].w * scale) != piece.w || static_cast<int>(targets[i].h * scale) != piece.h) {
            return false;
        }
    }
    SDL_SetTextureColorMod(command.texture, command.color.r, command.color.g, command.color.b);
    SDL_SetTextureAlphaMod(command.texture, 255);
    for (int i = 0; i < 4; ++i) {
        if (pieces[i].w > 0 && pieces[i].h > 0) SDL_RenderCopyF(renderer, command.texture, &pieces[i], &targets[i]);
    }
    SDL_SetTextureBlendMode(command.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer, command.texture, &pieces[4], &targets[4]);
    // The texture is shared through the caches, and its other copies count on blending.
    SDL_SetTextureBlendMode(command.texture, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderer::Execute(const DrawCommand& command) {
    if (command.kind == DrawCommand::Kind::Fill) {
        // See-through fills rely on the blend mode that Render sets before drawing and DrawArea
        // restores.
        SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b, command.color.a);
        SDL_RenderFillRectF(renderer, &command.target);
        return;
    }
    if (ExecuteSplit(command)) return;
    // Set before every copy because commands can share a cached texture and would otherwise
    // inherit the previous one's colour and alpha.
    SDL_SetTextureColorMod(command.texture, command.color.r, command.color.g, command.color.b);
    SDL_SetTextureAlphaMod(command.texture, command.color.a);
    const SDL_Rect* source = command.source.w > 0 ? &command.source : nullptr;
    if (command.angle == 0.0) {
        SDL_RenderCopyF(renderer, command.texture, source, &command.target);
        return;
    }
    // SDL takes the pivot relative to the target's corner, so half the size turns the copy about
    // its middle.
    const SDL_FPoint centre{command.target.w * 0.5f, command.target.h * 0.5f};
    if (!softwareRenderer) {
        SDL_RenderCopyExF(renderer, command.texture, source, &command.target, command.angle, &centre, SDL_FLIP_NONE);
        return;
    }
    if (command.target.w * scale > outputWidth || command.target.h * scale > outputHeight) {
        // Rotating on the CPU scales the whole copy to its target size first, then turns it into
        // a larger square: for a picture zooming through the screen that is several full screens
        // of pixels a frame. Only the spin of something already past the screen's edges is lost.
        SDL_RenderCopyF(renderer, command.texture, source, &command.target);
        return;
    }
    // Rotated copies only show while a card swings: nearest-neighbour rotation costs a third of
    // the smooth one in software. The mode is read when the queue runs, so the copy is flushed
    // on either side of the change.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(command.texture, &mode);
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(command.texture, SDL_ScaleModeNearest);
    SDL_RenderCopyExF(renderer, command.texture, source, &command.target, command.angle, &centre, SDL_FLIP_NONE);
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(command.texture, mode);
}

void SdlRenderer::FindHidden(const SDL_Rect& area) {
    // Big opaque copies only: they are what hides whole layers below them.
    const long long minArea = static_cast<long long>(outputWidth) * outputHeight / 64;
    occluders.clear();
    for (size_t i = 0; i < commands.size(); ++i) {
        SDL_Rect cover = OpaqueOutput(commands[i]);
        if (static_cast<long long>(cover.w) * cover.h < minArea) continue;
        // One pixel less on every side, in case SDL rounds a corner the other way.
        cover = SDL_Rect{cover.x + 1, cover.y + 1, cover.w - 2, cover.h - 2};
        occluders.emplace_back(i, cover);
    }
    // One flag per command, valid just for the area given here, so DrawAll and DrawArea call this
    // before they read the flags or ask AreaHidden.
    hidden.assign(commands.size(), 0);
    if (occluders.empty()) return;
    for (size_t i = 0; i < commands.size(); ++i) {
        SDL_Rect bounds = OutputBounds(commands[i]), visible;
        if (!SDL_IntersectRect(&bounds, &area, &visible)) continue;
        for (const auto& [index, cover] : occluders) {
            SDL_Rect inside;
            // Only a command painted later can hide this one, and a single cover must contain the
            // whole visible part; two covers that hide it together are not combined.
            if (index > i && SDL_IntersectRect(&visible, &cover, &inside) && SDL_RectEquals(&inside, &visible)) {
                hidden[i] = 1;
                break;
            }
        }
    }
}

// Uses the covers found by the last FindHidden. Paint order does not matter here, because the
// question is whether the background shows, and that lies below every command.
bool SdlRenderer::AreaHidden(const SDL_Rect& area) const {
    for (const auto& [index, cover] : occluders) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&area, &cover, &inside) && SDL_RectEquals(&inside, &area)) return true;
    }
    return false;
}

void SdlRenderer::DrawAll() {
    const SDL_Rect output{0, 0, outputWidth, outputHeight};
    FindHidden(output);
    if (!AreaHidden(output)) {
        const Color background = UiPalette::Background();
        SDL_SetRenderDrawColor(renderer, Channel(background.r), Channel(background.g), Channel(background.b), 255);
        SDL_RenderClear(renderer);
    }
    for (size_t i = 0; i < commands.size(); ++i) {
        if (!hidden[i]) Execute(commands[i]);
    }
    lastDrawnPixels = static_cast<long long>(outputWidth) * outputHeight;
}

void SdlRenderer::DrawArea(const SDL_Rect& area) {
    // The clip is set in canvas pixels: widen it to whole canvas pixels, then find what the
    // widened clip touches in output pixels.
    const SDL_Rect clip{static_cast<int>(std::floor(area.x / scale)), static_cast<int>(std::floor(area.y / scale)),
                        static_cast<int>(std::ceil((area.x + area.w) / scale)) -
                            static_cast<int>(std::floor(area.x / scale)),
                        static_cast<int>(std::ceil((area.y + area.h) / scale)) -
                            static_cast<int>(std::floor(area.y / scale))};
    // At a scale of 0.5, an area from x = 7 with width 5 gives a clip from 14 with width 10, and
    // this becomes x = 6 with width 8: a pixel or more to spare on either side.
    const SDL_Rect touched{static_cast<int>(std::floor(clip.x * scale)) - 1,
                           static_cast<int>(std::floor(clip.y * scale)) - 1,
                           static_cast<int>(std::ceil(clip.w * scale)) + 3,
                           static_cast<int>(std::ceil(clip.h * scale)) + 3};
    FindHidden(touched);
    SDL_RenderSetClipRect(renderer, &clip);
    if (!AreaHidden(touched)) {
        const Color background = UiPalette::Background();
        // The background is filled through the clip, because SDL_RenderClear ignores the clip and
        // would wipe the pixels kept outside it. It replaces what was there, so blending is off
        // until the fill is done.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, Channel(background.r), Channel(background.g), Channel(background.b), 255);
        SDL_RenderFillRect(renderer, &clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    // Items overlapping the area are redrawn from the bottom up, unchanged ones too, since the
    // background has just erased them here. The clip keeps their pixels outside the area as they
    // were.
    for (const PlannedItem& item : items) {
        if (!SDL_HasIntersection(&item.bounds, &touched)) continue;
        for (int i = 0; i < item.count; ++i) {
            const size_t index = static_cast<size_t>(item.first) + static_cast<size_t>(i);
            if (!hidden[index]) Execute(commands[index]);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    lastDrawnPixels += static_cast<long long>(area.w) * area.h;
}

// A scaled copy cut off by a clip may not give the same pixels as the whole one, so such an item
// must lie entirely inside one redrawn rectangle or outside them all. Adding its bounds can touch
// another scaled item, hence the repeated passes; a pass that adds nothing ends the search.
void SdlRenderer::WidenForResampled() {
    for (int pass = 0; pass < 4 && !region.Full() && !region.Empty(); ++pass) {
        bool grown = false;
        for (const PlannedItem& item : items) {
            if (!item.resampled) continue;
            const SDL_Rect output{0, 0, outputWidth, outputHeight};
            SDL_Rect bounds;
            if (!SDL_IntersectRect(&item.bounds, &output, &bounds)) continue;
            bool touched = false, inside = false;
            for (const SDL_Rect& area : region.Rects()) {
                SDL_Rect common;
                if (!SDL_IntersectRect(&bounds, &area, &common)) continue;
                touched = true;
                inside = inside || SDL_RectEquals(&common, &bounds);
            }
            if (touched && !inside) {
                region.Add(bounds);
                grown = true;
            }
        }
        if (!grown) return;
    }
    if (!region.Empty()) region.AddAll();  // still not settled: draw everything
}

bool SdlRenderer::OutputKeepsCanvasShape() const {
    // Without letterbox bars, canvas pixel x lands on output pixel x * scale.
    return outputWidth == static_cast<int>(std::lround(CANVAS_WIDTH * scale)) &&
           outputHeight == static_cast<int>(std::lround(CANVAS_HEIGHT * scale));
}

void SdlRenderer::PrepareRequested() {
    // Taking the requests empties the scene's list, so each is served once. A handle whose node
    // has gone is skipped.
    for (const NodeHandle& request : scene.TakePictureRequests()) {
        const Node* node = request.Get();
        if (!node) continue;
        const Node* parent = node->Parent();
        PreparePictures(*node, parent ? parent->WorldTransform() : Affine{});
    }
}

// Makes the textures for a whole subtree before it is drawn, walking down with the world
// transform. Only real pictures are made; shapes and missing names are left to the frame that
// draws them.
void SdlRenderer::PreparePictures(const Node& node, const Affine& parentWorld) {
    const Affine world = node.ComposeWorld(parentWorld);
    const Image* image = node.GetImage();
    if (image && !image->sprite.empty()) {
        const SpriteResolver::Result resolved = resolver.Resolve(image->sprite);
        float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
        // A card lying face down is flattened on one axis; face up it has the other one's scale.
        if (sx <= 0.0f) sx = sy;
        // Together these turn scales of 0 and 1.5 into 1.5 and 1.5. If both are 0 they stay 0, and
        // the size test below skips the picture.
        if (sy <= 0.0f) sy = sx;
        const float w = node.Size().x * sx * scale, h = node.Size().y * sy * scale;
        if (resolved.kind == SpriteResolver::Kind::Picture && w > 0.0f && h > 0.0f) {
            pictures.Texture(renderer, resolved.name, PixelSize(w), PixelSize(h));
        }
    }
    for (const auto& child : node.Children()) PreparePictures(*child, world);
}

bool SdlRenderer::Render(bool onlyIfChanged) {
    // Counted before planning, because StillResizing compares this number with the frame in which
    // a node was last drawn.
    ++frame;
    settling = false;
    resolver.SetCatalogue(CurrentCatalogue());
    scale = OutputScale();
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    PrepareRequested();
    Plan();
    region.Reset(outputWidth, outputHeight);
    // The kept frame is of use only at the same output size and scale; otherwise the same commands
    // would cover different pixels.
    const bool comparable = lastFrame.Valid() && outputWidth == keptWidth && outputHeight == keptHeight &&
                            scale == keptScale;
    if (comparable) lastFrame.Compare(items, commands, region);
    else region.AddAll();
    if (onlyIfChanged && comparable && region.Empty()) {
        lastDrawnPixels = 0;
        // The caches still see the frame end, so their frame counts go on while the picture stands
        // still.
        EndFrame();
        return false;
    }
    // Drawing by areas needs a target that kept its pixels and an output without letterbox bars,
    // since the area sums allow for no offset. Otherwise the frame is drawn whole.
    if (retainedTarget && OutputKeepsCanvasShape()) WidenForResampled();
    else region.AddAll();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    lastDrawnPixels = 0;
    if (region.Full()) {
        DrawAll();
    } else {
        for (const SDL_Rect& area : region.Rects()) DrawArea(area);
    }
    // Kept on every path: an unchanged plan means an unchanged picture, retained or not.
    lastFrame.Keep(items, commands);
    keptWidth = outputWidth;
    keptHeight = outputHeight;
    keptScale = scale;
    EndFrame();
    return true;
}

void SdlRenderer::EndFrame() {
    // After Keep: what this frame planned stays on its lists, so only what it did not use may go.
    textCache.EndFrame();
    pictures.EndFrame();
    shapes.EndFrame();
    if (frame % 60 == 0) {
        // Once every 60 frames, sizes of nodes not drawn for more than 60 are forgotten: frame 180
        // drops one last drawn in 119 and keeps one from 120. StillResizing would treat such a
        // node as new anyway, so this just frees memory.
        for (auto it = pictureSizes.begin(); it != pictureSizes.end();) {
            it = frame - it->second.lastFrame > 60 ? pictureSizes.erase(it) : std::next(it);
        }
    }
}

// Presents whatever Render returned. SDL does not promise the back buffer's contents after a
// present, so a target not set as retained is redrawn whole.
void SdlRenderer::Draw() {
    Render();
    SDL_RenderPresent(renderer);
}

}  // namespace delvyn
