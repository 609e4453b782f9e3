/*
 * Moves pixels between SVG text, SDL surfaces and the PixelCanvas used by the picture code.
 * Rasterize lets SDL_image draw the SVG at the requested size and passes the surface to
 * FromSurface, which converts it to RGBA32 and copies it; ToSurface goes the other way. Each
 * function frees the temporary SDL objects it makes, on failure as well.
 */
#include "frontend/art/SvgRasterizer.h"

#include <cstring>

#include <SDL_image.h>

namespace delvyn {

std::optional<PixelCanvas> SvgRasterizer::Rasterize(const std::string& svg, int size, std::string* error) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, size, size);
    // The loader does not take over the stream, so it is closed here whether or not the load
    // worked.
    SDL_RWclose(stream);
    if (!surface) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    PixelCanvas canvas = FromSurface(surface);
    SDL_FreeSurface(surface);
    // FromSurface reports a failed conversion as an empty canvas.
    if (canvas.Empty()) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    return canvas;
}

PixelCanvas SvgRasterizer::FromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    PixelCanvas canvas(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because the surface may pad its rows (pitch), while the canvas packs
        // them: at width 10, canvas row 3 starts at byte 120.
        std::memcpy(&canvas.Bytes()[static_cast<size_t>(y) * rgba->w * 4], rows + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return canvas;
}

SDL_Surface* SvgRasterizer::ToSurface(const PixelCanvas& canvas) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    auto* rows = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < canvas.Height(); ++y) {
        std::memcpy(rows + static_cast<size_t>(y) * surface->pitch,
                    &canvas.Bytes()[static_cast<size_t>(y) * canvas.Width() * 4], static_cast<size_t>(canvas.Width()) * 4);
    }
    SDL_UnlockSurface(surface);
    return surface;
}

}  // namespace delvyn
