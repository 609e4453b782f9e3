#include "frontend/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace delvyn {

namespace {
constexpr int MIX_RATE = 44100;
constexpr int MIX_CHUNK = 1024;

// Mesa's software rasteriser starts a thread per core for every GL context; the game redraws
// only what changed, so a few are plenty. Only where the player has not chosen a number.
constexpr const char* RASTERISER_THREADS = "4";

void LimitRasteriserThreads() { setenv("LP_NUM_THREADS", RASTERISER_THREADS, 0); }

// Pixel buffers of a few MB come and go as screens change; glibc otherwise raises its threshold
// for mapping them separately after the first is freed and keeps the next ones in its heap,
// where freed pages stay resident. Mapped separately, a freed picture goes back to the system.
void ReturnFreedPixelBuffers() {
#if defined(__GLIBC__)
    constexpr int MAPPED_FROM_BYTES = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES);
#endif
}

// SDL gives a software renderer's window a GL texture to present through unless told not to;
// with the drawing already done on the CPU that only adds a GL driver (tens of MB on Mesa).
void PresentSoftwareDirectly() { SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT); }

}  // namespace

SDL_Renderer* SdlLibraries::CreateRenderer(SDL_Window* window, bool accelerated) {
    // Vertical sync stays off: the loop paces itself to the target frame rate.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = !accelerated || (driver && SDL_strcasecmp(driver, "software") == 0);
    if (software) PresentSoftwareDirectly();
    if (accelerated) {
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return r;
    }
    PresentSoftwareDirectly();
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SdlLibraries::SdlLibraries(bool offscreen, bool withAudio) {
    LimitRasteriserThreads();
    ReturnFreedPixelBuffers();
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
