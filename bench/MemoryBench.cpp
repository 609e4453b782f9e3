// Peak resident memory of a game sitting in the town and of one playing a campaign run, both
// drawing every frame with the offscreen software renderer at 540x960. Reported as counters
// (peak_MB, and start_MB: what was resident before the game started). For the whole game's peak
// run one on its own: --benchmark_filter=BM_PeakMemoryInTown.
#include <benchmark/benchmark.h>

#include "HeadlessSession.h"
#include "PeakMemory.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlLibraries.h"

namespace delvyn {
namespace {

constexpr int TOWN_FRAMES = 1800;  // half a minute at 60 frames a second
constexpr int RUN_FRAMES = 5400;   // a minute and a half of the run
constexpr int CHECK_EVERY = 15;

void Render(HeadlessSession& session, OffscreenRenderer& offscreen) {
    session.App().GetPlatform().advanceClock(1.0 / 60.0);
    session.App().Frame();
    offscreen.Render();
}

void Report(benchmark::State& state, double startMb) {
    state.counters["start_MB"] = startMb;
    state.counters["peak_MB"] = PeakMemory::PeakMb();
}

void BM_PeakMemoryInTown(benchmark::State& state) {
    PeakMemory::ResetPeak();
    const double startMb = PeakMemory::ResidentMb();
    for (auto _ : state) {
        SdlLibraries sdl(true, false);
        HeadlessSession session(7);
        if (!sdl.Ok() || !session.Ok() || !session.ReachTown()) {
            state.SkipWithError("the game did not reach the town");
            return;
        }
        OffscreenRenderer offscreen(session.App().GetScene(), 540, 960);
        for (int i = 0; i < TOWN_FRAMES; ++i) Render(session, offscreen);
        Report(state, startMb);
    }
}
BENCHMARK(BM_PeakMemoryInTown)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PeakMemoryInRun(benchmark::State& state) {
    PeakMemory::ResetPeak();
    const double startMb = PeakMemory::ResidentMb();
    for (auto _ : state) {
        SdlLibraries sdl(true, false);
        HeadlessSession session(7);
        if (!sdl.Ok() || !session.Ok() || !session.ReachTown()) {
            state.SkipWithError("the game did not reach the town");
            return;
        }
        OffscreenRenderer offscreen(session.App().GetScene(), 540, 960);
        if (!session.ReachFight()) {
            state.SkipWithError("the run did not reach a fight");
            return;
        }
        for (int i = 0; i < RUN_FRAMES; ++i) {
            // Dare on whenever the run asks, as a player would.
            if (i % CHECK_EVERY == 0) session.Send({{"cmd", "tap"}, {"path", "dungeon/choiceButtons/continueButton"}});
            Render(session, offscreen);
        }
        Report(state, startMb);
    }
}
BENCHMARK(BM_PeakMemoryInRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace delvyn
