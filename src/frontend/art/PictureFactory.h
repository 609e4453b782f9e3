#pragma once
// The game's built-in pictures as SDL textures: a PictureBook with SDL_image as its rasteriser,
// plus one texture per picture and size for the renderer it was asked for. The textures kept are
// bounded by a byte budget (ByteBudgetCache): a texture is valid through the frame that asked for
// it; at EndFrame those the budget no longer allows, and those no frame drew for a while, are
// destroyed. Owned by the desktop front end.
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include <SDL.h>

#include "assets/art/PictureBook.h"
#include "common/ByteBudgetCache.h"

namespace delvyn {

class PictureFactory {
public:
    static constexpr size_t DEFAULT_BUDGET_BYTES = size_t{24} << 20;
    static constexpr long long KEEP_FRAMES = 600;  // ten seconds of drawing

    explicit PictureFactory(PictureBook book, size_t budgetBytes = DEFAULT_BUDGET_BYTES);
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
                        SDL_Rect* opaque = nullptr);
    // The made texture of this picture closest in size (the smallest larger one if any), or null.
    SDL_Texture* Closest(SDL_Renderer* renderer, const std::string& name, int width, int height);
    // The frame is drawn: textures it did not use may go.
    void EndFrame() { textures.EndFrame(); }
    void ClearTextures() { textures.Clear(); }
    void SetBudget(size_t budgetBytes) { textures.SetBudget(budgetBytes); }
    size_t TextureBytes() const { return textures.Bytes(); }
    size_t TextureCount() const { return textures.Count(); }

private:
    using TextureKey = std::tuple<SDL_Renderer*, std::string, int, int>;
    struct Entry {
        SDL_Texture* texture;
        SDL_Rect opaque;
    };

    PictureBook book;
    ByteBudgetCache<TextureKey, Entry> textures;
};

}  // namespace delvyn
