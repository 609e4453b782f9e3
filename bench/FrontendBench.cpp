// The desktop renderer drawing a busy screen offscreen at the default window size (540x960) with
// SDL's software renderer: the town's bars and an open menu with a grid of card pictures, labels
// and bars, a few of them moving. Reports the median and 99th percentile frame times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlLibraries.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "shell/MainOverlayController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {
namespace {

constexpr int CARDS = 24;
constexpr int LABELS = 48;

const char* const PICTURES[] = {"enemy_cave_bat", "enemy_cellar_rat",  "weapon_rusty_shortsword", "armor_padded_jerkin",
                                "potion_barrier", "chest_mossy_crate", "trinket_toadstone",       "rest_peat_fire"};

void BuildBusyScreen(GameApp& app) {
    Scene& scene = app.GetScene();
    TweenRunner& tweens = app.GetWorld().Get<TweenRunner>();
    Node& screen = UiKit::Panel(scene.Root(), "busy", {1040, 1400}, UiPalette::Panel());
    screen.SetPosition(0, 60);
    for (int i = 0; i < CARDS; ++i) {
        Node& card = UiKit::Icon(screen, "card" + std::to_string(i), PICTURES[i % 8], {190, 250});
        const int row = i / 5;
        card.SetPosition(-390.0f + static_cast<float>(i % 5) * 195.0f, -520.0f + static_cast<float>(row) * 265.0f);
        if (i % 6 == 0) tweens.Scale(card, 1.08f, 0.6f).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < LABELS; ++i) {
        Node& label = UiKit::Label(screen, "label" + std::to_string(i),
                                   "<color=#FFE400>" + std::to_string(i * 137) + "</color> coins <size=28>x2</size>",
                                   {240, 50}, 34);
        const int row = i / 4;
        label.SetPosition(-390.0f + static_cast<float>(i % 4) * 260.0f, 560.0f + static_cast<float>(row) * 8.0f);
    }
    Node& bar = UiKit::ProgressBar(screen, "bar", {700, 40}, UiPalette::Experience());
    bar.SetPosition(0, 640);
    tweens.Fill(*bar.FindChild("fill"), 1.0f, 2.0f).SetLoops(-1, LoopType::Yoyo);
    MainOverlayController::Instance().Setup();
}

void BM_BusyScreenOffscreen(benchmark::State& state) {
    SdlLibraries sdl(true, false);
    if (!sdl.Ok()) {
        state.SkipWithError(sdl.Error().c_str());
        return;
    }
    GameApp app(MakeMemoryPlatform(7), AppOptions{});
    BuildBusyScreen(app);
    app.RunFor(1.0);  // the bars have slid into place
    OffscreenRenderer offscreen(app.GetScene(), 540, 960);
    // One full loop of the moving nodes first: every size they pass through gets its texture once,
    // as it would in the first seconds of play.
    auto& advance = app.GetPlatform().advanceClock;
    for (int i = 0; i < 150; ++i) {
        advance(1.0 / 60.0);
        app.Frame();
        offscreen.Render();
    }

    std::vector<double> milliseconds;
    for (auto _ : state) {
        advance(1.0 / 60.0);
        app.Frame();
        const auto start = std::chrono::steady_clock::now();
        offscreen.Render();
        const auto end = std::chrono::steady_clock::now();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const long long wrong = offscreen.CheckAgainstFullRedraw();
    state.counters["wrong_pixels"] = static_cast<double>(wrong);
    if (wrong != 0) state.SkipWithError("the redrawn changes differ from a whole redraw");
    if (const char* shots = std::getenv("DELVYN_BENCH_SHOTS")) {
        std::string error;
        offscreen.Capture(std::string(shots) + "/busy.png", error);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    if (milliseconds.empty()) return;
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[std::min(milliseconds.size() - 1, milliseconds.size() * 99 / 100)];
}
BENCHMARK(BM_BusyScreenOffscreen)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace delvyn
