#include "frontend/OffscreenRenderer.h"

#include <SDL_image.h>

namespace delvyn {

OffscreenRenderer::OffscreenRenderer(Scene& scene, int width, int height) : pictures(PictureFactory::LoadDefault()) {
    // ARGB8888 is what software textures are made in: same-format blits take the fast blitters.
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer) sdl = std::make_unique<SdlRenderer>(renderer, scene, pictures, fonts);
}

OffscreenRenderer::~OffscreenRenderer() {
    sdl.reset();
    pictures.ClearTextures();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

void OffscreenRenderer::Render() {
    if (!sdl) return;
    sdl->Render();
    SDL_RenderFlush(renderer);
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
