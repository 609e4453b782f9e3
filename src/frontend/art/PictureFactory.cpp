/*
 * Turns named pictures into SDL textures and keeps them in a cache keyed by renderer, name and
 * exact size. A request looks in the cache first; on a miss the book composes the pixels,
 * SvgRasterizer copies them to a surface, and the surface is uploaded and then freed. The opaque
 * band is measured from that same surface and stored beside the texture, so later hits get it
 * without reading pixels again. Callers borrow the textures: the cache destroys them through the
 * callback given at construction.
 */
#include "frontend/art/PictureFactory.h"

#include <cstdlib>

#include "common/DebugLog.h"
#include "frontend/art/SvgRasterizer.h"
#include "frontend/render/OpaqueArea.h"

namespace delvyn {

namespace {

void DestroyTexture(SDL_Texture* texture) {
    if (texture) SDL_DestroyTexture(texture);
}

}  // namespace

PictureFactory::PictureFactory(PictureBook pictureBook, size_t budgetBytes)
    : book(std::move(pictureBook)),
      textures(budgetBytes, KEEP_FRAMES, [](Entry& entry) { DestroyTexture(entry.texture); }) {}

PictureFactory PictureFactory::LoadDefault() {
    return PictureFactory(
        PictureBook::LoadDefault([](const std::string& svg, int size) { return SvgRasterizer::Rasterize(svg, size); }));
}

PictureFactory::PictureFactory(PictureFactory&& other) noexcept
    : book(std::move(other.book)), textures(std::move(other.textures)) {}

PictureFactory::~PictureFactory() = default;

SDL_Surface* PictureFactory::CreateSurface(const std::string& name, int width, int height) {
    return SvgRasterizer::ToSurface(book.Compose(name, width, height));
}

SDL_Texture* PictureFactory::Cached(SDL_Renderer* renderer, const std::string& name, int width, int height,
                                    SDL_Rect* opaque) {
    Entry* entry = textures.Use(TextureKey{renderer, name, width, height});
    // On a miss `opaque` keeps whatever the caller had in it.
    if (!entry) return nullptr;
    if (opaque) *opaque = entry->opaque;
    return entry->texture;
}

SDL_Texture* PictureFactory::Closest(SDL_Renderer* renderer, const std::string& name, int width, int height) {
    const auto& slots = textures.Slots();
    const TextureKey* best = nullptr;
    long long bestScore = 0;
    // Relies on keys sorted by renderer, name, width and height: size 0 x 0 sorts before the real
    // sizes of this picture, so the walk starts at its smallest width and ends at the first key of
    // another picture or renderer.
    for (auto it = slots.lower_bound(TextureKey{renderer, name, 0, 0});
         it != slots.end() && std::get<0>(it->first) == renderer && std::get<1>(it->first) == name; ++it) {
        const int w = std::get<2>(it->first), h = std::get<3>(it->first);
        // Larger sizes first (shrinking them loses less), then the nearest.
        const long long distance = std::abs(w - width) + std::abs(h - height);
        // The penalty outweighs ordinary distances. Asked for 64 x 64, a 128 x 128 texture scores
        // 128 and a 60 x 60 one 1000008, so the larger wins.
        const long long score = (w >= width && h >= height ? 0 : 1000000) + distance;
        if (!best || score < bestScore) {
            best = &it->first;
            bestScore = score;
        }
    }
    return best ? textures.Use(*best)->texture : nullptr;
}

SDL_Texture* PictureFactory::Texture(SDL_Renderer* renderer, const std::string& name, int width, int height,
                                     SDL_Rect* opaque) {
    if (SDL_Texture* kept = Cached(renderer, name, width, height, opaque)) return kept;
    SDL_Surface* surface = CreateSurface(name, width, height);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const SDL_Rect band = OpaqueArea::Of(surface);
    // Four bytes per pixel, as in the RGBA32 surface: 64 x 64 counts as 16384 bytes against the
    // budget.
    const size_t bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
    // Freed before the null check, so that a failed upload does not leak the surface.
    SDL_FreeSurface(surface);
    if (!texture) {
        AddToLog(std::string("PICTURE ") + name + ": no texture (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures.Add(TextureKey{renderer, name, width, height}, Entry{texture, band}, bytes);
    if (opaque) *opaque = band;
    return texture;
}

}  // namespace delvyn
