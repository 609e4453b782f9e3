#include "frontend/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "common/DebugLog.h"

namespace delvyn {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
constexpr long long TEXT_CACHE_FRAMES = 600;  // a text unseen for ten seconds is dropped
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, Scene& s, std::string font) : renderer(r), scene(s), fontPath(std::move(font)) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, cached] : textCache) SDL_DestroyTexture(cached.texture);
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
}

TTF_Font* SdlRenderer::Font(int size) {
    auto it = fonts.find(size);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), size);
    if (!font) AddToLog("font " + fontPath + " could not be opened: " + TTF_GetError());
    fonts[size] = font;
    return font;
}

SDL_Texture* SdlRenderer::TextTexture(const std::string& text, int size, SDL_Color color, int& w, int& h) {
    const uint32_t rgba = (uint32_t(color.r) << 24) | (uint32_t(color.g) << 16) | (uint32_t(color.b) << 8) | color.a;
    auto key = std::make_tuple(text, size, rgba);
    auto it = textCache.find(key);
    if (it != textCache.end()) {
        it->second.lastUsed = frame;
        w = it->second.w;
        h = it->second.h;
        return it->second.texture;
    }
    TTF_Font* font = Font(size);
    if (!font || text.empty()) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    textCache[key] = {texture, w, h, frame};
    return texture;
}

void SdlRenderer::DrawImage(const DrawItem& item, const Image& image) {
    const Vec2 size = item.node->Size();
    const Vec2 centre = item.world.Apply({0, 0});
    const float sx = std::hypot(item.world.a, item.world.b);
    const float sy = std::hypot(item.world.c, item.world.d);
    const float w = size.x * sx * std::clamp(image.fill, 0.0f, 1.0f);
    const float h = size.y * sy;
    SDL_FRect rect{centre.x - size.x * sx * 0.5f, centre.y - h * 0.5f, w, h};
    const Uint8 alpha = Channel(image.tint.a * item.opacity);
    SDL_Texture* texture = sprites && !image.sprite.empty() ? sprites(image.sprite) : nullptr;
    if (texture) {
        SDL_SetTextureColorMod(texture, Channel(image.tint.r), Channel(image.tint.g), Channel(image.tint.b));
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_RenderCopyExF(renderer, texture, nullptr, &rect, item.world.RotationDegrees(), nullptr, SDL_FLIP_NONE);
        return;
    }
    SDL_SetRenderDrawColor(renderer, Channel(image.tint.r * 0.35f), Channel(image.tint.g * 0.3f),
                           Channel(image.tint.b * 0.4f), alpha);
    SDL_RenderFillRectF(renderer, &rect);
    SDL_SetRenderDrawColor(renderer, Channel(image.tint.r * 0.8f), Channel(image.tint.g * 0.7f),
                           Channel(image.tint.b * 0.5f), alpha);
    SDL_RenderDrawRectF(renderer, &rect);
}

void SdlRenderer::DrawText(const DrawItem& item, const RichText& text) {
    const TextLayout& layout = text.Layout();
    const Vec2 centre = item.world.Apply({0, 0});
    const float scale = std::hypot(item.world.a, item.world.b);
    float y = centre.y - layout.height * scale * 0.5f;
    for (const TextLine& line : layout.lines) {
        float x = centre.x - line.width * scale * 0.5f;
        for (const TextRun& run : line.runs) {
            const int size = std::max(6, static_cast<int>(run.style.size * scale + 0.5f));
            SDL_Color color{Channel(run.style.color.r), Channel(run.style.color.g), Channel(run.style.color.b),
                            Channel(run.style.color.a * item.opacity)};
            int w = 0, h = 0;
            SDL_Texture* texture = TextTexture(run.text, size, color, w, h);
            if (texture) {
                SDL_SetTextureAlphaMod(texture, color.a);
                SDL_FRect rect{x, y + (line.height * scale - h) * 0.5f - run.style.voffset * scale, float(w), float(h)};
                SDL_RenderCopyF(renderer, texture, nullptr, &rect);
            }
            x += w;
        }
        y += line.height * scale;
    }
}

void SdlRenderer::Render() {
    ++frame;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 18, 14, 24, 255);
    SDL_RenderClear(renderer);
    for (const DrawItem& item : scene.BuildDrawList()) {
        if (const Image* image = item.node->GetImage()) DrawImage(item, *image);
        if (const RichText* text = item.node->GetText()) DrawText(item, *text);
    }
    for (auto it = textCache.begin(); it != textCache.end();) {
        if (frame - it->second.lastUsed > TEXT_CACHE_FRAMES) {
            SDL_DestroyTexture(it->second.texture);
            it = textCache.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::Draw() {
    Render();
    SDL_RenderPresent(renderer);
}

}  // namespace delvyn
