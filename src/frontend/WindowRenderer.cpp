#include "frontend/WindowRenderer.h"

#include <algorithm>
#include <cmath>

#include "ui/UiPalette.h"

namespace delvyn {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

WindowRenderer::Placement WindowRenderer::Place(int w, int h) {
    constexpr int LW = SdlRenderer::CANVAS_WIDTH, LH = SdlRenderer::CANVAS_HEIGHT;
    Placement placement;
    if (w <= 0 || h <= 0) return placement;
    const float want = static_cast<float>(LW) / LH;
    const float real = static_cast<float>(w) / h;
    if (std::fabs(want - real) < 0.0001) {
        placement.scale = static_cast<float>(w) / LW;
        placement.viewport = SDL_Rect{0, 0, w, h};
    } else if (want > real) {
        placement.scale = static_cast<float>(w) / LW;
        const int vh = static_cast<int>(std::floor(LH * placement.scale));
        placement.viewport = SDL_Rect{0, (h - vh) / 2, w, vh};
    } else {
        placement.scale = static_cast<float>(h) / LH;
        const int vw = static_cast<int>(std::floor(LW * placement.scale));
        placement.viewport = SDL_Rect{(w - vw) / 2, 0, vw, h};
    }
    return placement;
}

WindowRenderer::WindowRenderer(SDL_Renderer* r, SdlRenderer& scene, bool useTargets)
    : renderer(r), sdl(scene), targetsWork(useTargets && SDL_RenderTargetSupported(r)) {}

WindowRenderer::~WindowRenderer() { DropTarget(); }

void WindowRenderer::DropTarget() {
    if (target) SDL_DestroyTexture(target);
    target = nullptr;
    targetWidth = targetHeight = 0;
}

bool WindowRenderer::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        // Remade at the next frame; what it kept is gone.
        DropTarget();
        failedWidth = failedHeight = -1;
        sdl.InvalidateRetained();
        presentWanted = true;
    }
    // A device reset takes every texture with it, not only the target.
    if (event.type == SDL_RENDER_DEVICE_RESET) sdl.DropTextures();
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: presentWanted = true; break;
            default: break;
        }
    }
    return presentWanted;
}

Uint32 WindowRenderer::TargetFormat() const {
    // The window's own format where the renderer can draw into it: the scene then blends into
    // the same pixels as when drawn straight into the window, and the copy is a plain one.
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 unknown = SDL_PIXELFORMAT_UNKNOWN;
    const Uint32 windowFormat = window ? SDL_GetWindowPixelFormat(window) : unknown;
    SDL_RendererInfo info;
    if (windowFormat != unknown && SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (info.texture_formats[i] == windowFormat) return windowFormat;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

bool WindowRenderer::PrepareTarget(const Placement& placement) {
    if (!targetsWork) return false;
    // Sized so canvas pixel x lands on texture pixel x * scale with nothing left over, which is
    // what lets frames redraw only their changes; the copy takes the viewport's part of it.
    const int w = std::max(placement.viewport.w,
                           static_cast<int>(std::lround(SdlRenderer::CANVAS_WIDTH * placement.scale)));
    const int h = std::max(placement.viewport.h,
                           static_cast<int>(std::lround(SdlRenderer::CANVAS_HEIGHT * placement.scale)));
    if (w <= 0 || h <= 0) return false;
    if (target && w == targetWidth && h == targetHeight) return true;
    if (w == failedWidth && h == failedHeight) return false;
    DropTarget();
    target = SDL_CreateTexture(renderer, TargetFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        failedWidth = w;
        failedHeight = h;
        return false;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    targetWidth = w;
    targetHeight = h;
    sdl.InvalidateRetained();
    return true;
}

bool WindowRenderer::RenderWhole(bool onlyIfChanged) {
    // The window's own back buffer, letterboxed by SDL; nothing of the last frame survives.
    if (target) DropTarget();
    SDL_RenderSetLogicalSize(renderer, SdlRenderer::CANVAS_WIDTH, SdlRenderer::CANVAS_HEIGHT);
    sdl.SetRetainedTarget(false);
    return sdl.Render(onlyIfChanged);
}

bool WindowRenderer::RenderThroughTarget(const Placement& placement, bool onlyIfChanged) {
    if (SDL_SetRenderTarget(renderer, target) != 0) {
        DropTarget();
        failedWidth = failedHeight = -1;
        targetsWork = false;
        return RenderWhole(false);
    }
    SDL_RenderSetScale(renderer, placement.scale, placement.scale);
    sdl.SetRetainedTarget(true);
    const bool drew = sdl.Render(onlyIfChanged);
    SDL_SetRenderTarget(renderer, nullptr);
    if (!drew) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (placement.viewport.w < w || placement.viewport.h < h) {
        // The bars are the background, as the whole-frame path's clear leaves them.
        const Color background = UiPalette::Background();
        SDL_SetRenderDrawColor(renderer, Channel(background.r), Channel(background.g), Channel(background.b), 255);
        SDL_RenderClear(renderer);
    }
    const SDL_Rect source{0, 0, placement.viewport.w, placement.viewport.h};
    SDL_RenderCopy(renderer, target, &source, &placement.viewport);
    return true;
}

bool WindowRenderer::Render(bool onlyIfChanged) {
    // The window itself is addressed in output pixels; the canvas's scale is set on the target.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const Placement placement = Place(w, h);
    const bool drew = PrepareTarget(placement) ? RenderThroughTarget(placement, onlyIfChanged)
                                               : RenderWhole(onlyIfChanged);
    // Left on, so SDL keeps turning pointer positions into canvas pixels.
    SDL_RenderSetLogicalSize(renderer, SdlRenderer::CANVAS_WIDTH, SdlRenderer::CANVAS_HEIGHT);
    return drew;
}

void WindowRenderer::Draw() {
    const bool wanted = presentWanted;
    presentWanted = false;
    if (!Render(!wanted)) return;
    SDL_RenderPresent(renderer);
    ++presented;
}

}  // namespace delvyn
