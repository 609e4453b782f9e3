#include "frontend/DesktopMain.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <iostream>
#include <memory>

#include "app/DesktopPlatform.h"
#include "app/GameApp.h"
#include "app/HeadlessPlatform.h"
#include "audio/AudioPlayerController.h"
#include "audio/SoundEffectUtility.h"
#include "frontend/DesktopWebOpener.h"
#include "frontend/ScreenshotService.h"
#include "frontend/SdlLibraries.h"
#include "frontend/SdlRenderer.h"
#include "frontend/WindowRenderer.h"
#include "frontend/art/PictureFactory.h"
#include "frontend/audio/SdlAudioDevice.h"
#include "frontend/audio/SoundClipLibrary.h"
#include "frontend/render/FontBook.h"
#include "platform/Engine.h"
#include "platform/FramePacer.h"

namespace delvyn {

namespace {

constexpr int DEFAULT_WINDOW_WIDTH = 540;
constexpr int DEFAULT_WINDOW_HEIGHT = 960;
constexpr float DRAG_THRESHOLD = 14.0f;  // canvas pixels a press may wander and still be a tap

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // Vertical sync stays off: the loop paces itself to the target frame rate.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The mouse stands in for a finger: a press and release in one place is a tap, a press that
// moves is a drag.
class PointerInput {
public:
    explicit PointerInput(GameApp& a) : app(a) {}

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                pressed = true;
                dragging = false;
                startX = lastX = static_cast<float>(event.button.x);
                startY = lastY = static_cast<float>(event.button.y);
                return;
            case SDL_MOUSEMOTION: Move(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)); return;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || !pressed) return;
                pressed = false;
                if (dragging) app.GetScene().EndDrag();
                else app.GetEngine().QueueTap(startX, startY);
                dragging = false;
                return;
            default: return;
        }
    }

private:
    void Move(float x, float y) {
        if (!pressed) return;
        if (!dragging && std::hypot(x - startX, y - startY) >= DRAG_THRESHOLD) {
            dragging = app.GetScene().BeginDrag(startX, startY);
            if (!dragging) return;
        }
        if (!dragging) return;
        app.GetScene().DispatchDrag(x - lastX, y - lastY);
        lastX = x;
        lastY = y;
    }

    GameApp& app;
    bool pressed = false;
    bool dragging = false;
    float startX = 0, startY = 0, lastX = 0, lastY = 0;
};

// What the player does runs a frame; the rest of SDL's events (the mouse merely passing by, the
// keyboard's focus) leave the game asleep unless the window needs drawing again.
bool PlayerInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_KEYDOWN:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return true;
        case SDL_MOUSEMOTION: return (event.motion.state & SDL_BUTTON_LMASK) != 0;
        default: return false;
    }
}

// Waits up to `seconds` (for ever when negative) for one event; false when none came.
bool WaitForEvent(double seconds, SDL_Event& event) {
    if (seconds < 0.0) return SDL_WaitEvent(&event) == 1;
    // Whole milliseconds, rounded down: the pacer lets a frame run a hair early.
    const int ms = static_cast<int>(seconds * 1000.0);
    if (ms <= 0) return SDL_PollEvent(&event) == 1;
    return SDL_WaitEventTimeout(&event, ms) == 1;
}

// --screenshot FILE --after SECONDS: the game played headless with a manual clock, then one
// picture through the offscreen driver.
int RunScreenshot(const AppOptions& options) {
    std::string error;
    auto platform = MakeHeadlessPlatform(options, error);
    if (!platform) {
        std::cerr << "delvyn: " << error << '\n';
        return 1;
    }
    GameApp app(std::move(*platform), options);
    ScreenshotService screenshots(app);
    app.RunFor(options.screenshotAfter);
    return screenshots.WriteRequested(options.screenshot);
}

}  // namespace

int RunDesktop(const AppOptions& options) {
    if (!options.screenshot.empty()) return RunScreenshot(options);

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SdlLibraries sdl(false, true);
    if (!sdl.Ok()) {
        std::cerr << "delvyn: " << sdl.Error() << '\n';
        return 1;
    }
    Window win;
    win.window = SDL_CreateWindow("Delvyn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, DEFAULT_WINDOW_WIDTH,
                                  DEFAULT_WINDOW_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win.window) {
        std::cerr << "delvyn: could not open a window: " << SDL_GetError() << '\n';
        return 1;
    }
    win.renderer = CreateRenderer(win.window);
    if (!win.renderer) {
        std::cerr << "delvyn: could not create a renderer: " << SDL_GetError() << '\n';
        return 1;
    }

    std::string error;
    auto platform = MakeDesktopPlatform(options, error);
    if (!platform) {
        std::cerr << "delvyn: " << error << '\n';
        return 1;
    }
    platform->web = std::make_unique<DesktopWebOpener>();
    GameApp app(std::move(*platform), options);

    FontBook fonts;
    PictureFactory pictures = PictureFactory::LoadDefault();
    SdlRenderer renderer(win.renderer, app.GetScene(), pictures, fonts);
    WindowRenderer windowRenderer(win.renderer, renderer);
    app.GetEngine().SetRenderer(&windowRenderer);

    // The silent start-up device hands over to the mixer once it is open.
    SoundClipLibrary clips;
    std::unique_ptr<SdlAudioDevice> audio;
    if (sdl.AudioOk()) {
        audio = std::make_unique<SdlAudioDevice>(clips);
        AudioPlayerController::Instance().SetDevice(*audio, audio->MusicNames());
        SoundEffectUtility::Instance().SetSoundEffects(audio->EffectNames());
    }

    PointerInput pointer(app);
    FramePacer pacer(
        app.GetEngine(), [&app] { app.Frame(); }, [&app](bool resting) { app.GetScene().SetAmbientResting(resting); });
    bool running = true;
    auto handle = [&](const SDL_Event& event) {
        if (event.type == SDL_QUIT) running = false;
        // Escape on a desktop, the back key on a phone: both close the top popup.
        if (event.type == SDL_KEYDOWN && !event.key.repeat &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            app.GetEngine().QueueBack();
        }
        const bool redraw = windowRenderer.HandleEvent(event);
        pointer.Handle(event);
        if (PlayerInput(event)) pacer.Input();
        else if (redraw) pacer.Wake();
    };
    while (running) {
        // Asleep until input or the next thing due: a still screen costs nothing.
        SDL_Event event;
        if (WaitForEvent(pacer.SecondsToWait(), event)) {
            handle(event);
            while (SDL_PollEvent(&event)) handle(event);
        }
        pacer.RunIfDue();
    }
    app.GetEngine().SetRenderer(nullptr);
    if (sdl.AudioOk()) Mix_HaltChannel(-1);  // nothing plays a clip the library is about to free
    return 0;
}

}  // namespace delvyn
