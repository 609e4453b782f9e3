#include "frontend/art/PictureFactory.h"

#include <cstdlib>

#include "common/DebugLog.h"
#include "frontend/art/SvgRasterizer.h"
#include "frontend/render/OpaqueArea.h"

namespace delvyn {

PictureFactory::PictureFactory(PictureBook pictureBook) : book(std::move(pictureBook)) {}

PictureFactory PictureFactory::LoadDefault() {
    return PictureFactory(
        PictureBook::LoadDefault([](const std::string& svg, int size) { return SvgRasterizer::Rasterize(svg, size); }));
}

PictureFactory::PictureFactory(PictureFactory&& other) noexcept
    : book(std::move(other.book)), textures(std::move(other.textures)) {
    other.textures.clear();
}

PictureFactory::~PictureFactory() { ClearTextures(); }

void PictureFactory::ClearTextures() {
    for (auto& [key, entry] : textures) SDL_DestroyTexture(entry.texture);
    textures.clear();
}

SDL_Surface* PictureFactory::CreateSurface(const std::string& name, int width, int height) {
    return SvgRasterizer::ToSurface(book.Picture(name, width, height));
}

SDL_Texture* PictureFactory::Cached(SDL_Renderer* renderer, const std::string& name, int width, int height,
                                    SDL_Rect* opaque) const {
    auto it = textures.find(TextureKey{renderer, name, width, height});
    if (it == textures.end()) return nullptr;
    if (opaque) *opaque = it->second.opaque;
    return it->second.texture;
}

SDL_Texture* PictureFactory::Closest(SDL_Renderer* renderer, const std::string& name, int width, int height) const {
    SDL_Texture* best = nullptr;
    long long bestScore = 0;
    for (auto it = textures.lower_bound(TextureKey{renderer, name, 0, 0});
         it != textures.end() && std::get<0>(it->first) == renderer && std::get<1>(it->first) == name; ++it) {
        const int w = std::get<2>(it->first), h = std::get<3>(it->first);
        // Larger sizes first (shrinking them loses less), then the nearest.
        const long long distance = std::abs(w - width) + std::abs(h - height);
        const long long score = (w >= width && h >= height ? 0 : 1000000) + distance;
        if (!best || score < bestScore) {
            best = it->second.texture;
            bestScore = score;
        }
    }
    return best;
}

SDL_Texture* PictureFactory::Texture(SDL_Renderer* renderer, const std::string& name, int width, int height,
                                     SDL_Rect* opaque) {
    TextureKey key{renderer, name, width, height};
    if (auto it = textures.find(key); it != textures.end()) {
        if (opaque) *opaque = it->second.opaque;
        return it->second.texture;
    }
    SDL_Surface* surface = CreateSurface(name, width, height);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const SDL_Rect band = OpaqueArea::Of(surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        AddToLog(std::string("PICTURE ") + name + ": no texture (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures.emplace(std::move(key), Entry{texture, band});
    if (opaque) *opaque = band;
    return texture;
}

}  // namespace delvyn
