/*
 * Runs the game either headless for one screenshot or in a window, and turns start-up failures
 * into a message on stderr and exit code 1. The windowed path brings up SDL, the window, the
 * platform and the app, then drawing and audio, and stays in the window loop until it ends. Locals
 * are destroyed in reverse order, so the order of declarations is part of the shutdown.
 */
#include "frontend/DesktopMain.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
#include "frontend/WindowLoop.h"
#include "frontend/WindowRenderer.h"
#include "frontend/art/PictureFactory.h"
#include "frontend/audio/SdlAudioDevice.h"
#include "frontend/audio/SoundClipLibrary.h"
#include "frontend/render/FontBook.h"
#include "platform/Engine.h"

namespace delvyn {

namespace {

constexpr int DEFAULT_WINDOW_WIDTH = 540;
constexpr int DEFAULT_WINDOW_HEIGHT = 960;

// Owns both SDL handles and frees the renderer before the window it draws into. The null checks
// cover early returns, when only some of them were created.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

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
    // Branches off before any window is created.
    if (!options.screenshot.empty()) return RunScreenshot(options);

    // Makes touches arrive as mouse events too; set ahead of the SDL start-up.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SdlLibraries sdl(false, true);
    if (!sdl.Ok()) {
        std::cerr << "delvyn: " << sdl.Error() << '\n';
        return 1;
    }
    // Declared after `sdl`, so the window is destroyed first.
    Window win;
    win.window = SDL_CreateWindow("Delvyn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, DEFAULT_WINDOW_WIDTH,
                                  DEFAULT_WINDOW_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win.window) {
        std::cerr << "delvyn: could not open a window: " << SDL_GetError() << '\n';
        return 1;
    }
    win.renderer = SdlLibraries::CreateRenderer(win.window, true);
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
    // Must be set before the platform is moved into the app on the next line.
    platform->web = std::make_unique<DesktopWebOpener>();
    GameApp app(std::move(*platform), options);

    FontBook fonts;
    PictureFactory pictures = PictureFactory::LoadDefault();
    SdlRenderer renderer(win.renderer, app.GetScene(), pictures, fonts,
                         TextureBudget::OfMegabytes(options.textureBudgetMb));
    WindowRenderer windowRenderer(win.renderer, renderer);
    app.GetEngine().SetRenderer(&windowRenderer);

    // The silent start-up device hands over to the mixer once it is open.
    SoundClipLibrary clips;
    // Declared after `clips`, which it is built on, so it is destroyed before them. It stays null
    // when audio did not open, and the game runs on.
    std::unique_ptr<SdlAudioDevice> audio;
    if (sdl.AudioOk()) {
        audio = std::make_unique<SdlAudioDevice>(clips);
        AudioPlayerController::Instance().SetDevice(*audio, audio->MusicNames());
        SoundEffectUtility::Instance().SetSoundEffects(audio->EffectNames());
    }

    WindowLoop(app, windowRenderer).Run();
    // `windowRenderer` is destroyed before `app`, so the engine must not keep its address past the
    // loop.
    app.GetEngine().SetRenderer(nullptr);
    if (sdl.AudioOk()) Mix_HaltChannel(-1);  // nothing plays a clip the library is about to free
    return 0;
}

}  // namespace delvyn
