#pragma once
// The renderer's built-in shapes ("ui/panel", "ui/button", "ui/bar", "ui/circle", "ui/shade"),
// painted with soft edges at the exact pixel size they are drawn and with the image's tint baked
// in, so that drawing one is a plain blit (the fast path of software rendering). Textures unused
// for a while are dropped. Owned by the renderer.
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

namespace delvyn {

class ShapeTextures {
public:
    static constexpr int MAX_SIDE = 2048;
    static constexpr long long KEEP_FRAMES = 300;

    explicit ShapeTextures(SDL_Renderer* renderer);
    ~ShapeTextures();
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    // Null for "ui/rect" (drawn as a plain rectangle) and unknown shapes. rgb is the tint.
    // `opaque` (when given) gets the texture's fully opaque band (OpaqueArea).
    SDL_Texture* Texture(const std::string& shape, int pixelWidth, int pixelHeight, SDL_Color rgb,
                         SDL_Rect* opaque = nullptr);
    // Drops the textures no frame has asked for in KEEP_FRAMES frames.
    void EndFrame();
    // Forgets every texture (the device that held them was reset); they are painted again on demand.
    void Clear();

private:
    struct Entry {
        SDL_Texture* texture;
        long long lastUsed;
        SDL_Rect opaque;
    };
    SDL_Surface* Paint(const std::string& shape, int w, int h, SDL_Color rgb) const;

    SDL_Renderer* renderer;
    std::map<std::tuple<std::string, int, int, Uint32>, Entry> textures;
    long long frame = 0;
};

}  // namespace delvyn
