#pragma once
// The game's built-in pictures as SDL textures: a PictureBook with SDL_image as its rasteriser,
// plus one texture per picture and size for the renderer it was asked for. Owned by the desktop
// front end; textures stay valid until ClearTextures or the factory's end.
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include <SDL.h>

#include "assets/art/PictureBook.h"

namespace delvyn {

class PictureFactory {
public:
    explicit PictureFactory(PictureBook book);
    // The manifest and icon package of the source tree.
    static PictureFactory LoadDefault();
    ~PictureFactory();
    PictureFactory(PictureFactory&& other) noexcept;
    PictureFactory& operator=(PictureFactory&&) = delete;
    PictureFactory(const PictureFactory&) = delete;
    PictureFactory& operator=(const PictureFactory&) = delete;

    PictureBook& Book() { return book; }

    // A new surface (free it with SDL_FreeSurface); missing pictures give the placeholder.
    SDL_Surface* CreateSurface(const std::string& name, int width, int height);
    // A cached texture; null only when the renderer itself fails. `opaque` (when given) gets the
    // texture's fully opaque band (OpaqueArea).
    SDL_Texture* Texture(SDL_Renderer* renderer, const std::string& name, int width, int height,
                         SDL_Rect* opaque = nullptr);
    // The texture only when it is already made (no rasterising).
    SDL_Texture* Cached(SDL_Renderer* renderer, const std::string& name, int width, int height,
                        SDL_Rect* opaque = nullptr) const;
    // The made texture of this picture closest in size (the smallest larger one if any), or null.
    SDL_Texture* Closest(SDL_Renderer* renderer, const std::string& name, int width, int height) const;
    void ClearTextures();

private:
    using TextureKey = std::tuple<SDL_Renderer*, std::string, int, int>;
    struct Entry {
        SDL_Texture* texture;
        SDL_Rect opaque;
    };

    PictureBook book;
    std::map<TextureKey, Entry> textures;
};

}  // namespace delvyn
