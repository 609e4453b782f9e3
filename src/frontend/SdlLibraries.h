#pragma once
// Starts and stops the SDL libraries the front end uses (video, timer, TTF, PNG, and audio when
// asked). `offscreen` picks SDL's offscreen video driver, for pictures made without a display.
// Starting them also sets what the process as a whole should do about memory: freed pixel buffers
// go back to the system, and Mesa's software rasteriser keeps to a few threads.
#include <string>

#include <SDL.h>

namespace delvyn {

class SdlLibraries {
public:
    SdlLibraries(bool offscreen, bool withAudio);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // A renderer for the window: an accelerated one when `accelerated` and there is one, else
    // SDL's software renderer presenting straight to the window. Null when neither can be made.
    static SDL_Renderer* CreateRenderer(SDL_Window* window, bool accelerated);

    bool Ok() const { return ok; }
    bool AudioOk() const { return audioOk; }
    const std::string& Error() const { return error; }

private:
    bool ok = false;
    bool audioOk = false;
    std::string error;
};

}  // namespace delvyn
