#pragma once
// The renderer's built-in shapes ("ui/panel", "ui/button", "ui/bar", "ui/circle", "ui/shade"),
// drawn once per size in shades of white with soft edges, so an image's tint colours them.
// Sizes are bucketed so that moving and scaling nodes reuse a few textures. Owned by the renderer.
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

namespace delvyn {

class ShapeTextures {
public:
    static constexpr int BUCKET = 16;
    static constexpr int MAX_SIDE = 2048;

    explicit ShapeTextures(SDL_Renderer* renderer);
    ~ShapeTextures();
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    // Null for "ui/rect" (drawn as a plain rectangle) and unknown shapes.
    SDL_Texture* Texture(const std::string& shape, int pixelWidth, int pixelHeight);

    static int Bucket(int pixels);

private:
    SDL_Surface* Paint(const std::string& shape, int w, int h) const;

    SDL_Renderer* renderer;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> textures;
};

}  // namespace delvyn
