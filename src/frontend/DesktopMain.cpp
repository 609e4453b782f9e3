#include "frontend/DesktopMain.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <iostream>
#include <memory>

#include "app/DesktopPlatform.h"
#include "app/GameApp.h"
#include "frontend/DesktopWebOpener.h"
#include "frontend/SdlRenderer.h"
#include "platform/Engine.h"

namespace delvyn {

namespace {

constexpr int DEFAULT_WINDOW_WIDTH = 540;
constexpr int DEFAULT_WINDOW_HEIGHT = 960;
constexpr const char* FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlSession() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
    }
};

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // Vertical sync stays off: the loop paces itself to the target frame rate.
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

int RunDesktop(const AppOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0 || TTF_Init() != 0) {
        std::cerr << "delvyn: could not start SDL: " << SDL_GetError() << '\n';
        return 1;
    }
    SdlSession sdl;
    sdl.window = SDL_CreateWindow("Delvyn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, DEFAULT_WINDOW_WIDTH,
                                  DEFAULT_WINDOW_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdl.window) {
        std::cerr << "delvyn: could not open a window: " << SDL_GetError() << '\n';
        return 1;
    }
    sdl.renderer = CreateRenderer(sdl.window);
    if (!sdl.renderer) {
        std::cerr << "delvyn: could not create a renderer: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_RenderSetLogicalSize(sdl.renderer, SdlRenderer::CANVAS_WIDTH, SdlRenderer::CANVAS_HEIGHT);

    std::string error;
    auto platform = MakeDesktopPlatform(options, error);
    if (!platform) {
        std::cerr << "delvyn: " << error << '\n';
        return 1;
    }
    platform->web = std::make_unique<DesktopWebOpener>();
    GameApp app(std::move(*platform), options);
    SdlRenderer renderer(sdl.renderer, app.GetScene(), FONT_PATH);
    app.GetEngine().SetRenderer(&renderer);

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frameTicks = frequency / Engine::TARGET_FRAME_RATE;
    bool running = true;
    while (running) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
            // With a logical size set, SDL reports mouse positions on the canvas.
            if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
                app.GetEngine().QueueTap(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            }
        }
        app.Frame();
        const Uint64 spent = SDL_GetPerformanceCounter() - start;
        if (spent < frameTicks) SDL_Delay(static_cast<Uint32>((frameTicks - spent) * 1000 / frequency));
    }
    return 0;
}

}  // namespace delvyn
