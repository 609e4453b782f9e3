#pragma once
// One blit or filled rectangle of a frame, in canvas coordinates, as the renderer hands it to
// SDL. A frame is planned as a list of these before anything is drawn, so that the renderer can
// tell which parts of the picture changed since the last frame (cached textures never change, so
// an equal command draws equal pixels).
#include <SDL.h>

namespace delvyn {

struct DrawCommand {
    enum class Kind : Uint8 { Copy, Fill };

    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;  // Copy only
    SDL_Rect source{0, 0, 0, 0};     // Copy: the part of the texture; empty means all of it
    SDL_FRect target{0, 0, 0, 0};
    double angle = 0.0;                   // degrees, about the target's centre
    SDL_Color color{255, 255, 255, 255};  // Copy: colour and alpha modulation; Fill: the colour
    SDL_Rect opaque{0, 0, 0, 0};          // Copy: the texture's fully opaque band (follows from the texture)

    friend bool operator==(const DrawCommand& a, const DrawCommand& b) {
        return a.kind == b.kind && a.texture == b.texture && a.source.x == b.source.x && a.source.y == b.source.y &&
               a.source.w == b.source.w && a.source.h == b.source.h && a.target.x == b.target.x &&
               a.target.y == b.target.y && a.target.w == b.target.w && a.target.h == b.target.h && a.angle == b.angle &&
               a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
    }
    friend bool operator!=(const DrawCommand& a, const DrawCommand& b) { return !(a == b); }
};

}  // namespace delvyn
