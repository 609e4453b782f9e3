#include "frontend/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/World.h"
#include "content/AssetStorage.h"
#include "shell/UiPalette.h"

namespace delvyn {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

constexpr float SHADOW_OFFSET = 3.0f;  // canvas pixels
constexpr float SHADOW_ALPHA = 0.55f;

const AssetStorage* CurrentCatalogue() {
    World* world = World::Current();
    return world ? world->TryGet<AssetStorage>() : nullptr;
}

// Multiplies a surface's own alpha, so a see-through copy (the text shadow) is a plain blit.
void ScaleAlpha(SDL_Surface* surface, Uint8 alpha) {
    if (SDL_LockSurface(surface) != 0) return;
    const SDL_PixelFormat* format = surface->format;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], format, &r, &g, &b, &a);
            row[x] = SDL_MapRGBA(format, r, g, b, static_cast<Uint8>(a * alpha / 255));
        }
    }
    SDL_UnlockSurface(surface);
}

}  // namespace

size_t SdlRenderer::TextKeyHash::operator()(const TextKey& key) const {
    return std::hash<std::string>()(std::get<0>(key)) ^ (static_cast<size_t>(std::get<1>(key)) << 1) ^
           (std::get<2>(key) ? 0x9e3779b9u : 0u) ^ (static_cast<size_t>(std::get<3>(key)) << 7);
}

SdlRenderer::SdlRenderer(SDL_Renderer* r, Scene& s, PictureFactory& p, FontBook& f)
    : renderer(r),
      scene(s),
      pictures(p),
      fonts(f),
      measurer(f),
      shapes(r),
      resolver([&p](const std::string& name) { return p.Book().Has(name); }, CurrentCatalogue()) {
    SDL_RenderSetLogicalSize(renderer, CANVAS_WIDTH, CANVAS_HEIGHT);
    scene.SetMeasurer(&measurer);
}

SdlRenderer::~SdlRenderer() {
    scene.SetMeasurer(nullptr);
    for (auto& [key, cached] : textCache) SDL_DestroyTexture(cached.texture);
}

float SdlRenderer::OutputScale() const {
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    return sx > 0.0f ? sx : 1.0f;
}

int SdlRenderer::PixelSize(float pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels)), 1, MAX_PICTURE_SIDE);
}

// ---- images ----

void SdlRenderer::DrawTexture(SDL_Texture* texture, const DrawItem& item, const Image& image, const SDL_FRect& rect,
                              bool tinted) {
    const float fill = std::clamp(image.fill, 0.0f, 1.0f);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(tw * fill))), th};
    SDL_FRect target{rect.x, rect.y, rect.w * fill, rect.h};
    SDL_FPoint centre{rect.w * 0.5f, rect.h * 0.5f};
    if (tinted) SDL_SetTextureColorMod(texture, 255, 255, 255);
    else SDL_SetTextureColorMod(texture, Channel(image.tint.r), Channel(image.tint.g), Channel(image.tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(image.tint.a * item.opacity));
    const double angle = item.world.RotationDegrees();
    if (angle == 0.0) SDL_RenderCopyF(renderer, texture, &source, &target);
    else SDL_RenderCopyExF(renderer, texture, &source, &target, angle, &centre, SDL_FLIP_NONE);
}

void SdlRenderer::DrawImage(const DrawItem& item, const Image& image) {
    if (image.fill <= 0.0f) return;
    const Vec2 size = item.node->Size();
    const Vec2 centre = item.world.Apply({0, 0});
    const float w = size.x * std::hypot(item.world.a, item.world.b);
    const float h = size.y * std::hypot(item.world.c, item.world.d);
    if (w <= 0.0f || h <= 0.0f) return;
    const SDL_FRect rect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    const SpriteResolver::Result resolved = resolver.Resolve(image.sprite);
    const float out = OutputScale();
    // Textures are made at the pixel size they cover, so drawing them copies without scaling.
    const int pw = PixelSize(w * out), ph = PixelSize(h * out);
    SDL_Texture* texture = nullptr;
    const bool shape = resolved.kind == SpriteResolver::Kind::Shape;
    switch (resolved.kind) {
        case SpriteResolver::Kind::Shape:
            texture = shapes.Texture(resolved.name, pw, ph,
                                     SDL_Color{Channel(image.tint.r), Channel(image.tint.g), Channel(image.tint.b), 255});
            break;
        case SpriteResolver::Kind::Picture:
        case SpriteResolver::Kind::Missing:  // the picture book draws its placeholder
            texture = pictures.Texture(renderer, resolved.name, pw, ph);
            break;
        case SpriteResolver::Kind::None: break;
    }
    if (texture) {
        const SDL_FRect snapped{std::round(rect.x * out) / out, std::round(rect.y * out) / out,
                                static_cast<float>(pw) / out, static_cast<float>(ph) / out};
        DrawTexture(texture, item, image, snapped, shape);
        return;
    }
    SDL_SetRenderDrawColor(renderer, Channel(image.tint.r), Channel(image.tint.g), Channel(image.tint.b),
                           Channel(image.tint.a * item.opacity));
    SDL_FRect filled{rect.x, rect.y, rect.w * std::clamp(image.fill, 0.0f, 1.0f), rect.h};
    SDL_RenderFillRectF(renderer, &filled);
}

// ---- text ----

SDL_Texture* SdlRenderer::TextTexture(const std::string& text, int pixelSize, bool bold, SDL_Color color, int& w,
                                      int& h) {
    const Uint32 rgb = (Uint32(color.a) << 24) | (Uint32(color.r) << 16) | (Uint32(color.g) << 8) | color.b;
    TextKey key{text, pixelSize, bold, rgb};
    if (auto it = textCache.find(key); it != textCache.end()) {
        it->second.lastUsed = frame;
        w = it->second.w;
        h = it->second.h;
        return it->second.texture;
    }
    TTF_Font* font = fonts.Font(pixelSize, bold);
    if (!font || text.empty()) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!surface) return nullptr;
    if (color.a < 255) ScaleAlpha(surface, color.a);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textCache[key] = {texture, w, h, frame};
    return texture;
}

void SdlRenderer::DrawText(const DrawItem& item, const RichText& text) {
    const TextLayout& layout = text.Layout(measurer);
    if (layout.lines.empty()) return;
    const Vec2 centre = item.world.Apply({0, 0});
    const float scale = std::hypot(item.world.a, item.world.b);
    const float out = OutputScale();
    const float boxWidth = item.node->Size().x * scale;
    float y = centre.y - layout.height * scale * 0.5f;
    for (const TextLine& line : layout.lines) {
        const float lineWidth = line.width * scale;
        float x = centre.x - lineWidth * 0.5f;
        if (text.Align() == TextAlign::Left) x = centre.x - boxWidth * 0.5f;
        else if (text.Align() == TextAlign::Right) x = centre.x + boxWidth * 0.5f - lineWidth;
        for (const TextRun& run : line.runs) {
            const float advance = measurer.Width(run.text, run.style.size, run.style.bold) * scale;
            const int pixelSize = std::max(FontBook::MIN_SIZE, static_cast<int>(std::lround(run.style.size * scale * out)));
            const SDL_Color color{Channel(run.style.color.r), Channel(run.style.color.g), Channel(run.style.color.b), 255};
            int w = 0, h = 0, sw = 0, sh = 0;
            SDL_Texture* texture = TextTexture(run.text, pixelSize, run.style.bold, color, w, h);
            SDL_Texture* shade =
                TextTexture(run.text, pixelSize, run.style.bold, SDL_Color{0, 0, 0, Channel(SHADOW_ALPHA)}, sw, sh);
            if (texture) {
                // Whole output pixels, so the glyphs are copied, not resampled.
                const float dw = static_cast<float>(w) / out, dh = static_cast<float>(h) / out;
                const float alpha = run.style.color.a * item.opacity;
                const float top = y + (line.height * scale - dh) * 0.5f - run.style.voffset * scale;
                SDL_FRect rect{std::round(x * out) / out, std::round(top * out) / out, dw, dh};
                if (shade) {
                    SDL_FRect shadow{rect.x + std::round(SHADOW_OFFSET * scale * out) / out,
                                     rect.y + std::round(SHADOW_OFFSET * scale * out) / out, dw, dh};
                    SDL_SetTextureAlphaMod(shade, Channel(alpha));
                    SDL_RenderCopyF(renderer, shade, nullptr, &shadow);
                }
                SDL_SetTextureAlphaMod(texture, Channel(alpha));
                SDL_RenderCopyF(renderer, texture, nullptr, &rect);
            }
            x += advance;
        }
        y += line.height * scale;
    }
}

void SdlRenderer::DropStaleText() {
    for (auto it = textCache.begin(); it != textCache.end();) {
        if (frame - it->second.lastUsed > TEXT_CACHE_FRAMES) {
            SDL_DestroyTexture(it->second.texture);
            it = textCache.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- frame ----

void SdlRenderer::Render() {
    ++frame;
    resolver.SetCatalogue(CurrentCatalogue());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const Color background = UiPalette::Background();
    SDL_SetRenderDrawColor(renderer, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    SDL_RenderClear(renderer);
    for (const DrawItem& item : scene.BuildDrawList()) {
        if (item.opacity <= 0.0f) continue;
        if (const Image* image = item.node->GetImage()) DrawImage(item, *image);
        if (const RichText* text = item.node->GetText()) DrawText(item, *text);
    }
    if (frame % 60 == 0) DropStaleText();
    shapes.EndFrame();
}

void SdlRenderer::Draw() {
    Render();
    SDL_RenderPresent(renderer);
}

}  // namespace delvyn
