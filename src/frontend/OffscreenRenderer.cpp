/*
 * Draws the scene into a memory surface through SDL's software renderer, to save it as a PNG or
 * compare frames. The surface, the renderer and the SdlRenderer are each made only if the one
 * before exists, so a null `sdl` stands for a failure at any step and is what the methods test.
 */
#include "frontend/OffscreenRenderer.h"

#include <SDL_image.h>

#include <vector>

namespace delvyn {

OffscreenRenderer::OffscreenRenderer(Scene& scene, int width, int height, bool retained)
    : retainedFrames(retained), pictures(PictureFactory::LoadDefault()) {
    // ARGB8888 is what software textures are made in: same-format blits take the fast blitters.
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer) sdl = std::make_unique<SdlRenderer>(renderer, scene, pictures, fonts);
    // The surface is only ever drawn by us and keeps its pixels: frames redraw what changed.
    if (sdl) sdl->SetRetainedTarget(retained);
}

// Runs in reverse of creation: textures must go before the renderer that made them, and the
// renderer before its surface.
OffscreenRenderer::~OffscreenRenderer() {
    sdl.reset();
    pictures.ClearTextures();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

void OffscreenRenderer::Render() {
    if (!sdl) return;
    sdl->Render();
    // SDL may batch draw calls; flushing puts them into the surface before its pixels are read.
    SDL_RenderFlush(renderer);
}

// Copies the kept frame, redraws everything and counts the pixels that differ. The surface is left
// holding the full redraw.
long long OffscreenRenderer::CheckAgainstFullRedraw() {
    if (!sdl) return 0;
    SDL_RenderFlush(renderer);
    // The pitch is a row's length in bytes and may exceed width times 4, so rows are stepped by
    // it.
    const size_t bytes = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
    std::vector<Uint8> kept(static_cast<const Uint8*>(surface->pixels),
                            static_cast<const Uint8*>(surface->pixels) + bytes);
    sdl->SetRetainedTarget(false);
    Render();
    sdl->SetRetainedTarget(retainedFrames);
    long long differing = 0;
    // The mask drops the top byte: 0xFF102030 and 0x80102030 count as equal.
    for (int y = 0; y < surface->h; ++y) {
        const auto* now = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<size_t>(y) * surface->pitch);
        const auto* before = reinterpret_cast<const Uint32*>(kept.data() + static_cast<size_t>(y) * surface->pitch);
        // Colour only: blending leaves the surface's own alpha to the blitter's rounding.
        for (int x = 0; x < surface->w; ++x) differing += ((now[x] ^ before[x]) & 0x00FFFFFFu) != 0;
    }
    return differing;
}

bool OffscreenRenderer::Capture(const std::string& path, std::string& error) {
    if (!sdl) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    Render();
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = "could not write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace delvyn
