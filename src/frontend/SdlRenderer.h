#pragma once
// Draws the scene's draw list into an SDL renderer on the 1080x1920 portrait canvas: images as
// tinted rectangles (pictures plug in through a sprite source), rich text with SDL_ttf.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "platform/Engine.h"
#include "platform/Scene.h"

namespace delvyn {

class SdlRenderer : public Renderer {
public:
    static constexpr int CANVAS_WIDTH = 1080;
    static constexpr int CANVAS_HEIGHT = 1920;

    SdlRenderer(SDL_Renderer* renderer, Scene& scene, std::string fontPath);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw() override;
    // Draws without presenting (screenshots read the target afterwards).
    void Render();

    // A texture for a sprite key, or null to draw the tinted rectangle.
    using SpriteSource = std::function<SDL_Texture*(const std::string& sprite)>;
    void SetSpriteSource(SpriteSource source) { sprites = std::move(source); }

private:
    void DrawImage(const DrawItem& item, const Image& image);
    void DrawText(const DrawItem& item, const RichText& text);
    TTF_Font* Font(int size);
    SDL_Texture* TextTexture(const std::string& text, int size, SDL_Color color, int& w, int& h);

    SDL_Renderer* renderer;
    Scene& scene;
    std::string fontPath;
    SpriteSource sprites;
    std::map<int, TTF_Font*> fonts;
    struct CachedText {
        SDL_Texture* texture;
        int w, h;
        long long lastUsed;
    };
    std::map<std::tuple<std::string, int, uint32_t>, CachedText> textCache;
    long long frame = 0;
};

}  // namespace delvyn
