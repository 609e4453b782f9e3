#include "frontend/art/PictureFactory.h"

#include "common/DebugLog.h"
#include "frontend/art/SvgRasterizer.h"

namespace delvyn {

PictureFactory::PictureFactory(PictureBook pictureBook) : book(std::move(pictureBook)) {}

PictureFactory PictureFactory::LoadDefault() {
    return PictureFactory(PictureBook::LoadDefault([](const std::string& svg, int size) { return SvgRasterizer::Rasterize(svg, size); }));
}

PictureFactory::PictureFactory(PictureFactory&& other) noexcept : book(std::move(other.book)), textures(std::move(other.textures)) {
    other.textures.clear();
}

PictureFactory::~PictureFactory() { ClearTextures(); }

void PictureFactory::ClearTextures() {
    for (auto& [key, texture] : textures) SDL_DestroyTexture(texture);
    textures.clear();
}

SDL_Surface* PictureFactory::CreateSurface(const std::string& name, int width, int height) {
    return SvgRasterizer::ToSurface(book.Picture(name, width, height));
}

SDL_Texture* PictureFactory::Texture(SDL_Renderer* renderer, const std::string& name, int width, int height) {
    const TextureKey key{renderer, name + "@" + std::to_string(width) + "x" + std::to_string(height)};
    if (auto it = textures.find(key); it != textures.end()) return it->second;
    SDL_Surface* surface = CreateSurface(name, width, height);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        AddToLog(std::string("PICTURE ") + name + ": no texture (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures.emplace(key, texture);
    return texture;
}

}  // namespace delvyn
