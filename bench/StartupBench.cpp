// Start-up as the desktop game does it, fast-forwarded: a new game over a data folder with its
// stores and the embedded backend, from launch until the town screen is shown (the landing
// intro's wait is skipped by the manual clock). A new player answers the first-launch question;
// a returning one starts from the folder a first launch left behind.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "HeadlessSession.h"
#include "TimingSamples.h"

namespace delvyn {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t SEED = 7;

// One launch over `folder` until the town shows; closing the game and the folder are not timed.
bool Launch(const fs::path& folder, benchmark::State& state, TimingSamples& times) {
    const auto start = std::chrono::steady_clock::now();
    bool reached = false;
    {
        HeadlessSession session(SEED, folder);
        const auto launched = session.Ok() ? session.App().GetPlatform().clock->UtcNow() : DateTime{};
        reached = session.Ok() && session.WaitForTown();
        times.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        // How much game time the fast-forward skipped (the intro, the landing's transition).
        if (reached) {
            state.counters["game_seconds"] =
                std::chrono::duration<double>(session.App().GetPlatform().clock->UtcNow() - launched).count();
        }
    }
    fs::remove_all(folder);
    state.ResumeTiming();
    return reached;
}

void BM_StartupNewPlayer(benchmark::State& state) {
    TimingSamples times;
    for (auto _ : state) {
        const fs::path folder = HeadlessSession::NewFolder("startup");
        if (!Launch(folder, state, times)) {
            state.SkipWithError("the town never came");
            break;
        }
    }
    times.Report(state);
}
BENCHMARK(BM_StartupNewPlayer)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_StartupReturningPlayer(benchmark::State& state) {
    const fs::path stored = HeadlessSession::NewFolder("returning");
    {
        HeadlessSession first(SEED, stored);
        if (!first.Ok() || !first.ReachTown()) {
            state.SkipWithError("the first launch never reached the town");
            fs::remove_all(stored);
            return;
        }
        first.Close();
    }
    TimingSamples times;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = HeadlessSession::NewFolder("startup");
        fs::copy(stored, folder, fs::copy_options::recursive);
        state.ResumeTiming();
        if (!Launch(folder, state, times)) {
            state.SkipWithError("the town never came");
            break;
        }
    }
    fs::remove_all(stored);
    times.Report(state);
}
BENCHMARK(BM_StartupReturningPlayer)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
}  // namespace delvyn
