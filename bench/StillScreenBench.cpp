// The real front end left alone: the town and a run waiting for the player's choice, shown in a
// window through the window's own frame loop (WindowLoop) for measured spans of wall time, with
// SDL's offscreen video driver (argument 0) or a real display (argument 1, where $DISPLAY names
// one), drawn by SDL's software renderer (gl:0) or its accelerated one (gl:1, OpenGL through Mesa
// here). The game's manual clock follows the wall clock. Reports, for the whole process (the
// embedded backend's threads included), the share of one core and the frames run and presented
// per second: first while the town's ambient glow breathes (the player just looked away), then
// once it rests. BM_ColdStartToTown times a launch to the town's first picture on screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "HeadlessSession.h"
#include "frontend/SdlLibraries.h"
#include "frontend/SdlRenderer.h"
#include "frontend/WindowLoop.h"
#include "frontend/WindowRenderer.h"
#include "frontend/art/PictureFactory.h"
#include "frontend/render/FontBook.h"
#include "platform/Engine.h"

namespace delvyn {
namespace {

constexpr double SETTLE_SECONDS = 1.0;
constexpr double MEASURE_SECONDS = 3.0;
constexpr int WINDOW_WIDTH = 540, WINDOW_HEIGHT = 960;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// A window of the chosen video driver with the renderer the game would pick there.
struct BenchWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    BenchWindow(bool onDisplay, bool accelerated) {
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        window = SDL_CreateWindow("delvyn bench", 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT,
                                  onDisplay ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
        if (!window) return;
        renderer = SDL_CreateRenderer(window, -1, accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    }
    ~BenchWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    std::string RendererName() const {
        SDL_RendererInfo info;
        return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
    }
};

// The game on screen through its frame loop, the manual clock kept level with the wall clock.
class LiveWindow {
public:
    LiveWindow(HeadlessSession& s, SDL_Renderer* renderer)
        : session(s),
          pictures(PictureFactory::LoadDefault()),
          scene(renderer, s.App().GetScene(), pictures, fonts),
          window(renderer, scene),
          loop(s.App(), window, [this] { CatchUp(); }) {
        s.App().GetEngine().SetRenderer(&window);
        lastSync = WallSeconds();
    }
    ~LiveWindow() {
        session.App().GetEngine().SetRenderer(nullptr);
        pictures.ClearTextures();
    }

    struct Span {
        double cpuShare, framesPerSecond, presentsPerSecond;
    };
    Span Measure(double seconds) {
        const long long frames = loop.Pacer().FramesRun(), presents = window.FramesPresented();
        const double cpu = ProcessCpuSeconds(), wall = WallSeconds();
        loop.RunFor(seconds);
        const double spent = WallSeconds() - wall;
        return {(ProcessCpuSeconds() - cpu) / spent, static_cast<double>(loop.Pacer().FramesRun() - frames) / spent,
                static_cast<double>(window.FramesPresented() - presents) / spent};
    }
    // The player has looked away for so long that the ambient loops rest.
    void LookAway() {
        session.App().GetPlatform().advanceClock(FramePacer::AMBIENT_REST_SECONDS);
        loop.RunFor(SETTLE_SECONDS);
    }
    long long Presented() const { return window.FramesPresented(); }
    void RunFor(double seconds) { loop.RunFor(seconds); }

private:
    void CatchUp() {
        const double now = WallSeconds();
        session.App().GetPlatform().advanceClock(now - lastSync);
        lastSync = now;
    }

    HeadlessSession& session;
    FontBook fonts;
    PictureFactory pictures;
    SdlRenderer scene;
    WindowRenderer window;
    WindowLoop loop;
    double lastSync = 0.0;
};

void Report(benchmark::State& state, const std::string& prefix, const LiveWindow::Span& span) {
    state.counters[prefix + "cpu_percent"] = span.cpuShare * 100.0;
    state.counters[prefix + "frames_per_s"] = span.framesPerSecond;
    state.counters[prefix + "presents_per_s"] = span.presentsPerSecond;
}

void BM_StillScreen(benchmark::State& state) {
    const bool run = state.range(0) != 0, onDisplay = state.range(1) != 0, accelerated = state.range(2) != 0;
    if (onDisplay && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display ($DISPLAY is not set)");
        return;
    }
    SdlLibraries sdl(!onDisplay, false);
    HeadlessSession session(7);
    if (!sdl.Ok() || !session.Ok()) {
        state.SkipWithError(sdl.Ok() ? session.Error().c_str() : sdl.Error().c_str());
        return;
    }
    if (!session.ReachTown() || (run && !session.ReachRunChoice())) {
        state.SkipWithError("the game did not reach the screen");
        return;
    }
    BenchWindow bench(onDisplay, accelerated);
    if (!bench.renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    state.SetLabel(std::string(run ? "run" : "town") + ", " + bench.RendererName());
    LiveWindow live(session, bench.renderer);
    for (auto _ : state) {
        live.RunFor(SETTLE_SECONDS);
        Report(state, "awake_", live.Measure(MEASURE_SECONDS));
        live.LookAway();
        Report(state, "", live.Measure(MEASURE_SECONDS));
    }
}
BENCHMARK(BM_StillScreen)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"run", "display", "gl"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// From nothing to the town's first picture in the window: SDL, the window and its renderer, the
// game with its stores, content and embedded backend (the landing's intro fast-forwarded), the
// renderer's pictures and fonts, and the frame loop until it has presented the town.
void BM_ColdStartToTown(benchmark::State& state) {
    for (auto _ : state) {
        const double start = WallSeconds();
        SdlLibraries sdl(true, false);
        BenchWindow bench(false, false);
        HeadlessSession session(7);
        if (!sdl.Ok() || !bench.renderer || !session.Ok() || !session.WaitForTown()) {
            state.SkipWithError("the game did not start");
            return;
        }
        LiveWindow live(session, bench.renderer);
        while (live.Presented() == 0) live.RunFor(Engine::FRAME_SECONDS);
        state.counters["cold_start_ms"] = (WallSeconds() - start) * 1000.0;
    }
}
BENCHMARK(BM_ColdStartToTown)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace delvyn
