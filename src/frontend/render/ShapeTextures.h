#pragma once
// The renderer's built-in shapes ("ui/panel", "ui/button", "ui/bar", "ui/circle", "ui/shade"),
// painted with soft edges at the exact pixel size they are drawn and with the image's tint baked
// in, so that drawing one is a plain blit (the fast path of software rendering). What is kept is
// bounded by a byte budget and textures unused for a while are dropped. Owned by the renderer.
#include <cstddef>
#include <string>
#include <tuple>

#include <SDL.h>

#include "common/ByteBudgetCache.h"

namespace delvyn {

class ShapeTextures {
public:
    static constexpr int MAX_SIDE = 2048;
    static constexpr long long KEEP_FRAMES = 300;

    static constexpr size_t DEFAULT_BUDGET_BYTES = size_t{16} << 20;

    explicit ShapeTextures(SDL_Renderer* renderer, size_t budgetBytes = DEFAULT_BUDGET_BYTES);
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    // Null for "ui/rect" (drawn as a plain rectangle) and unknown shapes. rgb is the tint.
    // `opaque` (when given) gets the texture's fully opaque band (OpaqueArea).
    SDL_Texture* Texture(const std::string& shape, int pixelWidth, int pixelHeight, SDL_Color rgb,
                         SDL_Rect* opaque = nullptr);
    // The texture only when it is already made (no painting).
    SDL_Texture* Cached(const std::string& shape, int pixelWidth, int pixelHeight, SDL_Color rgb,
                        SDL_Rect* opaque = nullptr);
    // The made texture of this shape and tint closest in size (the smallest larger one if any),
    // or null: what stands in while a shape is still changing size.
    SDL_Texture* Closest(const std::string& shape, int pixelWidth, int pixelHeight, SDL_Color rgb);
    // Drops what the budget no longer allows and the textures no frame has asked for in
    // KEEP_FRAMES frames.
    void EndFrame();
    size_t Bytes() const { return textures.Bytes(); }
    // Forgets every texture (the device that held them was reset); they are painted again on demand.
    void Clear();

private:
    struct Entry {
        SDL_Texture* texture;
        SDL_Rect opaque;
    };
    // Shape, tint, width, height: every size of one shape and tint lies together.
    using Key = std::tuple<std::string, Uint32, int, int>;
    SDL_Surface* Paint(const std::string& shape, int w, int h, SDL_Color rgb) const;

    SDL_Renderer* renderer;
    ByteBudgetCache<Key, Entry> textures;
};

}  // namespace delvyn
