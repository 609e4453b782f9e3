// Peak resident memory of the whole game as the desktop front end draws it in a window: a real
// SDL window and renderer under SDL's offscreen video driver, the window path (WindowRenderer and
// its kept target), every frame drawn, scripted from launch (the first-launch question answered)
// into the town, then into the first zone and through a minute of its run. Argument 0 asks SDL for
// its software renderer, 1 for whatever accelerated one it has (its name is the label). Reported
// as counters: town_MB (the peak up to a settled town), run_MB (the peak through the run, town
// included), textures_MB (what the renderer keeps at the end). Run it on its own for the game's
// whole peak: --benchmark_filter=WindowMemory.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "HeadlessSession.h"
#include "PeakMemory.h"
#include "frontend/SdlLibraries.h"
#include "frontend/SdlRenderer.h"
#include "frontend/WindowRenderer.h"
#include "frontend/art/PictureFactory.h"
#include "frontend/render/FontBook.h"

namespace delvyn {
namespace {

constexpr int WINDOW_WIDTH = 540;
constexpr int WINDOW_HEIGHT = 960;
constexpr int RUN_STEPS = 120;  // half a second each: a minute of the run
constexpr double MB = 1024.0 * 1024.0;

struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

void BM_WindowMemory(benchmark::State& state) {
    const bool accelerated = state.range(0) != 0;
    PeakMemory::ResetPeak();
    for (auto _ : state) {
        SdlLibraries sdl(true, false);
        if (!sdl.Ok()) {
            state.SkipWithError(sdl.Error().c_str());
            return;
        }
        SdlWindow win;
        win.window = SDL_CreateWindow("Delvyn", 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT, 0);
        if (win.window) win.renderer = SdlLibraries::CreateRenderer(win.window, accelerated);
        SDL_RendererInfo info;
        if (!win.renderer || SDL_GetRendererInfo(win.renderer, &info) != 0 ||
            (accelerated && (info.flags & SDL_RENDERER_ACCELERATED) == 0)) {
            state.SkipWithError(accelerated ? "no accelerated renderer under the offscreen driver"
                                            : "no software renderer");
            return;
        }
        state.SetLabel(info.name);

        HeadlessSession session(7);
        if (!session.Ok()) {
            state.SkipWithError(session.Error().c_str());
            return;
        }
        FontBook fonts;
        PictureFactory pictures = PictureFactory::LoadDefault();
        SdlRenderer scene(win.renderer, session.App().GetScene(), pictures, fonts);
        WindowRenderer window(win.renderer, scene);
        session.App().GetEngine().SetRenderer(&window);

        const bool town = session.ReachTown();
        const double townMb = PeakMemory::PeakMb();
        const bool run = town && session.ReachFight();
        for (int i = 0; run && i < RUN_STEPS; ++i) {
            // Dare on whenever the run asks, as a player would.
            session.Send({{"cmd", "tap"}, {"path", "dungeon/choiceButtons/continueButton"}});
            session.Advance(0.5);
        }
        const double runMb = PeakMemory::PeakMb();
        const double texturesMb = static_cast<double>(scene.TextureBytes()) / MB;
        session.App().GetEngine().SetRenderer(nullptr);
        if (!town || !run) {
            state.SkipWithError(town ? "the run did not reach a fight" : "the game did not reach the town");
            return;
        }
        state.counters["town_MB"] = townMb;
        state.counters["run_MB"] = runMb;
        state.counters["textures_MB"] = texturesMb;
    }
}
BENCHMARK(BM_WindowMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace delvyn
