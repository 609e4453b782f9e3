// The dungeon screen during a fight, drawn offscreen at the default window size (540x960) with
// SDL's software renderer: the real game (shell, shipped content, embedded backend) played from
// launch into the first zone until a card turns out to be an enemy. Each iteration steps the game
// one frame (cards, flying numbers, status icons and bars move) and times only the drawing.
// DELVYN_BENCH_SHOTS=folder writes some frames as PNG files (untimed) to compare the look.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "TimingSamples.h"
#include "HeadlessSession.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlLibraries.h"

namespace delvyn {
namespace {

constexpr int WARM_UP_FRAMES = 30;
constexpr int SHOT_EVERY = 50;
constexpr int CHECK_EVERY = 10;  // frames between looks at the run's state (outside the timing)

void BM_FightScreenOffscreen(benchmark::State& state) {
    SdlLibraries sdl(true, false);
    if (!sdl.Ok()) {
        state.SkipWithError(sdl.Error().c_str());
        return;
    }
    HeadlessSession session(7);
    if (!session.Ok()) {
        state.SkipWithError(session.Error().c_str());
        return;
    }
    if (!session.ReachTown() || !session.ReachFight()) {
        state.SkipWithError("the game did not reach a fight");
        return;
    }
    GameApp& app = session.App();
    const bool retained = state.range(0) != 0;
    OffscreenRenderer offscreen(app.GetScene(), 540, 960, retained);
    auto& advance = app.GetPlatform().advanceClock;
    for (int i = 0; i < WARM_UP_FRAMES; ++i) offscreen.Render();

    // DELVYN_BENCH_SHOTS=folder writes a few of the frames (untimed), to compare the look.
    const char* shotsFolder = std::getenv("DELVYN_BENCH_SHOTS");
    const std::string shots = shotsFolder ? shotsFolder : "";
    TimingSamples times;
    int frame = 0, fightFrames = 0;
    bool fighting = true;
    for (auto _ : state) {
        if (++frame % CHECK_EVERY == 0) {
            state.PauseTiming();
            fighting = session.InFight();
            // Between fights, dare on so the screen keeps dealing cards and fighting.
            if (!fighting) session.Send({{"cmd", "tap"}, {"path", "dungeon/choiceButtons/continueButton"}});
            state.ResumeTiming();
        }
        if (fighting) ++fightFrames;
        advance(1.0 / 60.0);
        app.Frame();
        times.Time([&] { offscreen.Render(); });
        if (!shots.empty() && frame % SHOT_EVERY == 1) {
            std::string error;
            offscreen.Capture(shots + "/fight_" + std::to_string(frame) + ".png", error);
        }
    }
    times.Report(state);
    state.counters["fight_share"] = static_cast<double>(fightFrames) / std::max(1, frame);
    const auto missing = offscreen.MissingPictures();
    state.counters["missing_pictures"] = static_cast<double>(missing.size());
    if (retained) {
        // Redrawing only the changes must leave exactly the picture a whole redraw makes.
        const long long wrong = offscreen.CheckAgainstFullRedraw();
        state.counters["wrong_pixels"] = static_cast<double>(wrong);
        if (wrong != 0) state.SkipWithError("the redrawn changes differ from a whole redraw");
    }
}
// Argument 1: frames redraw what changed (the offscreen target); 0: every frame whole (a window).
BENCHMARK(BM_FightScreenOffscreen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace delvyn
