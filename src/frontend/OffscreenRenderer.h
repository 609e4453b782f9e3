#pragma once
// Renders the scene into memory with SDL's software renderer, with no window and no display (the
// offscreen video driver), and writes PNG files: screenshots from the command line and the
// automation console, the screen checks and the frame benchmark. Needs SDL, SDL_ttf and SDL_image
// started (SdlLibraries).
#include <set>
#include <string>

#include <SDL.h>

#include "frontend/SdlRenderer.h"
#include "frontend/art/PictureFactory.h"
#include "frontend/render/FontBook.h"

namespace delvyn {

class OffscreenRenderer {
public:
    // `retained`: frames redraw only what changed (the surface keeps its pixels); without it every
    // frame is drawn whole, as into a window.
    OffscreenRenderer(Scene& scene, int width, int height, bool retained = true);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool Ok() const { return renderer != nullptr; }
    void Render();
    // Renders and writes a PNG; false with the reason in `error`.
    bool Capture(const std::string& path, std::string& error);
    // Picture names the last frames asked for that do not exist.
    const std::set<std::string>& MissingPictures() { return sdl->Resolver().Missing(); }
    SdlRenderer& Renderer() { return *sdl; }
    const FontBook& Fonts() const { return fonts; }
    PictureBook& Pictures() { return pictures.Book(); }
    // What the last frame left (ARGB8888).
    const SDL_Surface* Surface() const { return surface; }
    // Draws the current frame whole and counts the pixels that differ from what the frames drawn
    // so far left on the surface (0 when redrawing only the changes lost nothing).
    long long CheckAgainstFullRedraw();

private:
    bool retainedFrames;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    FontBook fonts;
    PictureFactory pictures;
    std::unique_ptr<SdlRenderer> sdl;
};

}  // namespace delvyn
