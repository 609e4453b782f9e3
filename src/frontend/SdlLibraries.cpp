#include "frontend/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace delvyn {

namespace {
constexpr int MIX_RATE = 44100;
constexpr int MIX_CHUNK = 1024;
}  // namespace

SdlLibraries::SdlLibraries(bool offscreen, bool withAudio) {
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        error = std::string("could not start SDL: ") + SDL_GetError();
        return;
    }
    if (TTF_Init() != 0) {
        error = std::string("could not start SDL_ttf: ") + TTF_GetError();
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    ok = true;
    if (withAudio && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        audioOk = Mix_OpenAudio(MIX_RATE, MIX_DEFAULT_FORMAT, 2, MIX_CHUNK) == 0;
    }
}

SdlLibraries::~SdlLibraries() {
    if (audioOk) Mix_CloseAudio();
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

}  // namespace delvyn
