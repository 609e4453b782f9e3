/*
 * Paints rounded, shaded shapes in software, pixel by pixel, and keeps them as textures keyed by
 * shape, tint and clamped size. Texture looks in the cache first; on a miss it runs Paint, uploads
 * the surface, measures its opaque band and adds the result, so that later calls can reuse it.
 * Cached and Closest only search that cache. The cache owns the textures, so callers must not
 * destroy a returned pointer or hold it past Clear or EndFrame, which can free it.
 */
#include "frontend/render/ShapeTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frontend/render/OpaqueArea.h"

namespace delvyn {

namespace {

struct Look {
    float radius;       // corner radius in pixels
    float rim;          // width of the bright rim
    float top, bottom;  // body brightness from top to bottom
    bool highlight;     // a glossy band across the upper part
};

// Signed distance from a pixel centre to the edge of a rounded rectangle (negative inside).
float RoundedDistance(float x, float y, float w, float h, float r) {
    // Distances are taken to the rectangle shrunk by r, and r comes off at the end, so r must not
    // exceed half the shorter side. In a 10x10 shape with r 5, the centre gives -5 and the point
    // (0.5, 5) gives -0.5.
    const float qx = std::fabs(x - w * 0.5f) - (w * 0.5f - r);
    const float qy = std::fabs(y - h * 0.5f) - (h * 0.5f - r);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

Look LookOf(const std::string& shape, int w, int h) {
    const float side = static_cast<float>(std::min(w, h));
    if (shape == "ui/button") return {side * 0.28f, std::max(2.0f, side * 0.05f), 1.0f, 0.70f, true};
    if (shape == "ui/bar") return {side * 0.5f, 0.0f, 1.0f, 0.82f, true};
    if (shape == "ui/circle") return {side * 0.5f, std::max(2.0f, side * 0.05f), 1.0f, 0.72f, true};
    // A shorter side of 400 gives radius 36 (capped from 48) and rim 8; a side of 100 gives radius
    // 12 and the minimum rim of 3.
    return {std::min(36.0f, side * 0.12f), std::max(3.0f, std::min(8.0f, side * 0.02f)), 0.86f, 0.70f, false};
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Alpha is left out, so tints that differ only in alpha share a texture.
Uint32 Colour(SDL_Color rgb) { return (Uint32(rgb.r) << 16) | (Uint32(rgb.g) << 8) | rgb.b; }

}  // namespace

ShapeTextures::ShapeTextures(SDL_Renderer* r, size_t budgetBytes)
    : renderer(r), textures(budgetBytes, KEEP_FRAMES, [](Entry& entry) {
          if (entry.texture) SDL_DestroyTexture(entry.texture);
      }) {}

void ShapeTextures::Clear() { textures.Clear(); }

void ShapeTextures::EndFrame() { textures.EndFrame(); }

SDL_Texture* ShapeTextures::Cached(const std::string& shape, int pixelWidth, int pixelHeight, SDL_Color rgb,
                                   SDL_Rect* opaque) {
    const Key key{shape, Colour(rgb), std::clamp(pixelWidth, 1, MAX_SIDE), std::clamp(pixelHeight, 1, MAX_SIDE)};
    Entry* kept = textures.Use(key);
    // On a miss `opaque` keeps the caller's value. A null result can also come from a kept entry
    // whose texture could not be made.
    if (!kept) return nullptr;
    if (opaque) *opaque = kept->opaque;
    return kept->texture;
}

SDL_Texture* ShapeTextures::Closest(const std::string& shape, int pixelWidth, int pixelHeight, SDL_Color rgb) {
    const Uint32 colour = Colour(rgb);
    const auto& slots = textures.Slots();
    const Key* best = nullptr;
    long long bestScore = 0;
    // Keys sort by shape, tint, width and height, and kept sizes are at least 1, so 0, 0 lands
    // before the first size of this shape and tint.
    for (auto it = slots.lower_bound(Key{shape, colour, 0, 0});
         it != slots.end() && std::get<0>(it->first) == shape && std::get<1>(it->first) == colour; ++it) {
        if (!it->second.value.texture) continue;
        const int w = std::get<2>(it->first), h = std::get<3>(it->first);
        // Larger sizes first (shrinking them loses less), then the nearest.
        const long long distance = std::abs(w - pixelWidth) + std::abs(h - pixelHeight);
        // Asked for 100x40, a 120x50 texture scores 30 and a 98x40 one 1000002, so the larger wins
        // although it is farther away.
        const long long score = (w >= pixelWidth && h >= pixelHeight ? 0 : 1000000) + distance;
        if (!best || score < bestScore) {
            best = &it->first;
            bestScore = score;
        }
    }
    if (!best) return nullptr;
    return textures.Use(*best)->texture;
}

SDL_Surface* ShapeTextures::Paint(const std::string& shape, int w, int h, SDL_Color rgb) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const bool shade = shape == "ui/shade";
    const Look look = LookOf(shape, w, h);
    const float outline = std::max(1.5f, std::min(fw, fh) * 0.012f);
    for (int y = 0; y < h; ++y) {
        Uint8* row = pixels + static_cast<size_t>(y) * surface->pitch;
        const float v = (static_cast<float>(y) + 0.5f) / fh;
        for (int x = 0; x < w; ++x) {
            Uint8* p = row + static_cast<size_t>(x) * 4;
            if (shade) {
                p[0] = p[1] = p[2] = 0;
                p[3] = Byte(v * 0.85f);
                continue;
            }
            const float d = RoundedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, fw, fh,
                                            look.radius);
            // Half a pixel inside the edge counts as fully covered, on the edge as half, half a
            // pixel outside as not at all: this makes the soft edge.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0.0f) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            float light = look.top + (look.bottom - look.top) * v;
            // Strongest at the top and gone at 0.45: a button at v 0.225 has 0.9325 plus 0.06.
            if (look.highlight && v < 0.45f) light = std::min(1.0f, light + 0.12f * (1.0f - v / 0.45f));
            if (-d < outline) light *= 0.35f;                                   // the dark outline
            else if (look.rim > 0.0f && -d < outline + look.rim) light = 1.0f;  // the bright rim
            p[0] = static_cast<Uint8>(std::lround(rgb.r * light));
            p[1] = static_cast<Uint8>(std::lround(rgb.g * light));
            p[2] = static_cast<Uint8>(std::lround(rgb.b * light));
            p[3] = Byte(coverage);
        }
    }
    SDL_UnlockSurface(surface);
    return surface;
}

SDL_Texture* ShapeTextures::Texture(const std::string& shape, int pixelWidth, int pixelHeight, SDL_Color rgb,
                                    SDL_Rect* opaque) {
    if (shape == "ui/rect") return nullptr;
    const int w = std::clamp(pixelWidth, 1, MAX_SIDE), h = std::clamp(pixelHeight, 1, MAX_SIDE);
    const Key key{shape, Colour(rgb), w, h};
    if (Entry* kept = textures.Use(key)) {
        if (opaque) *opaque = kept->opaque;
        return kept->texture;
    }
    SDL_Surface* surface = Paint(shape, w, h, rgb);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    const SDL_Rect band = OpaqueArea::Of(surface);
    if (surface) SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A failed texture is kept too, as null with 0 bytes, so the painting is not tried again while
    // the entry stays.
    textures.Add(key, Entry{texture, band}, texture ? static_cast<size_t>(w) * static_cast<size_t>(h) * 4 : 0);
    if (opaque) *opaque = band;
    return texture;
}

}  // namespace delvyn
