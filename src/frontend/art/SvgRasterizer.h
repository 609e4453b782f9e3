#pragma once
// Renders SVG documents to pixels with SDL_image (nanosvg underneath): the PictureBook's
// rasteriser in the game and in delvyn-art.
#include <optional>
#include <string>

#include <SDL.h>

#include "assets/art/PixelCanvas.h"

namespace delvyn {

class SvgRasterizer {
public:
    // A `size` x `size` picture, or none (with SDL's reason in `error`) when SDL_image cannot read it.
    static std::optional<PixelCanvas> Rasterize(const std::string& svg, int size, std::string* error = nullptr);

    // Copies between our RGBA canvas and SDL surfaces (any format in, RGBA32 out).
    static PixelCanvas FromSurface(SDL_Surface* surface);
    // A new surface the caller frees with SDL_FreeSurface; null when SDL is out of memory.
    static SDL_Surface* ToSurface(const PixelCanvas& canvas);
};

}  // namespace delvyn
