// The dungeon screen during a fight, drawn offscreen at the default window size (540x960) with
// SDL's software renderer: the real game (shell, shipped content, embedded backend) played from
// launch into the first zone until a card turns out to be an enemy. Each iteration steps the game
// one frame (cards, flying numbers, status icons and bars move) and times only the drawing.
// DELVYN_BENCH_SHOTS=folder writes some frames as PNG files (untimed) to compare the look.
// BM_FightScreenWindow draws the same frames into a window (the offscreen video driver's).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "TimingSamples.h"
#include "HeadlessSession.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlLibraries.h"
#include "frontend/WindowRenderer.h"
#include "frontend/art/PictureFactory.h"
#include "frontend/render/FontBook.h"

namespace delvyn {
namespace {

constexpr int WARM_UP_FRAMES = 30;
constexpr int SHOT_EVERY = 50;
constexpr int CHECK_EVERY = 10;  // frames between looks at the run's state (outside the timing)

// Steps the fight one frame per iteration and times `draw` only; `shot` writes a PNG.
template <typename Draw, typename Shot>
void PlayFight(benchmark::State& state, HeadlessSession& session, Draw&& draw, Shot&& shot) {
    GameApp& app = session.App();
    auto& advance = app.GetPlatform().advanceClock;
    for (int i = 0; i < WARM_UP_FRAMES; ++i) draw();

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
        times.Time(draw);
        if (!shots.empty() && frame % SHOT_EVERY == 1) shot(shots + "/fight_" + std::to_string(frame) + ".png");
    }
    times.Report(state);
    state.counters["fight_share"] = static_cast<double>(fightFrames) / std::max(1, frame);
}

bool StartFight(benchmark::State& state, SdlLibraries& sdl, HeadlessSession& session) {
    if (!sdl.Ok()) {
        state.SkipWithError(sdl.Error().c_str());
        return false;
    }
    if (!session.Ok()) {
        state.SkipWithError(session.Error().c_str());
        return false;
    }
    if (!session.ReachTown() || !session.ReachFight()) {
        state.SkipWithError("the game did not reach a fight");
        return false;
    }
    return true;
}

void BM_FightScreenOffscreen(benchmark::State& state) {
    SdlLibraries sdl(true, false);
    HeadlessSession session(7);
    if (!StartFight(state, sdl, session)) return;
    const bool retained = state.range(0) != 0;
    OffscreenRenderer offscreen(session.App().GetScene(), 540, 960, retained);
    PlayFight(
        state, session, [&] { offscreen.Render(); },
        [&](const std::string& path) {
            std::string error;
            offscreen.Capture(path, error);
        });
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

// The window's letterboxed picture (what its viewport shows), ARGB8888.
std::vector<Uint32> ReadWindow(SDL_Renderer* renderer, const SDL_Rect& viewport) {
    std::vector<Uint32> pixels(static_cast<size_t>(viewport.w) * static_cast<size_t>(viewport.h));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), viewport.w * 4) != 0)
        pixels.clear();
    return pixels;
}

long long ColourDifferences(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    if (a.empty() || a.size() != b.size()) return -1;
    long long differing = 0;
    for (size_t i = 0; i < a.size(); ++i) differing += ((a[i] ^ b[i]) & 0x00FFFFFFu) != 0;
    return differing;
}

// The window path: a window of the offscreen driver with SDL's software renderer, the scene drawn
// through a kept target texture (argument 1) or whole into the back buffer (0), then presented.
// The second argument is the window's width (600 letterboxes the 540x960 picture).
void BM_FightScreenWindow(benchmark::State& state) {
    SdlLibraries sdl(true, false);
    HeadlessSession session(7);
    if (!StartFight(state, sdl, session)) return;
    const int width = static_cast<int>(state.range(1)), height = 960;
    // The window's surface in plain memory, not emulated through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return;
    }
    {
        FontBook fonts;
        PictureFactory pictures = PictureFactory::LoadDefault();
        SdlRenderer scene(renderer, session.App().GetScene(), pictures, fonts);
        WindowRenderer windowRenderer(renderer, scene, state.range(0) != 0);
        PlayFight(
            state, session, [&] { windowRenderer.Draw(); }, [](const std::string&) {});
        state.counters["target"] = windowRenderer.UsingTarget() ? 1 : 0;
        if (windowRenderer.UsingTarget()) {
            // The kept texture, redrawn only where frames changed, must show exactly what drawing
            // the frame whole into the window shows.
            const SDL_Rect viewport = WindowRenderer::Place(width, height).viewport;
            windowRenderer.Render();
            const std::vector<Uint32> kept = ReadWindow(renderer, viewport);
            WindowRenderer whole(renderer, scene, false);
            whole.Render();
            const long long wrong = ColourDifferences(kept, ReadWindow(renderer, viewport));
            state.counters["wrong_pixels"] = static_cast<double>(wrong);
            // And the offscreen path's picture of the same frame (both settled: sizes that were
            // still changing are rasterised after a few frames).
            OffscreenRenderer reference(session.App().GetScene(), viewport.w, viewport.h, false);
            for (int i = 0; i <= SdlRenderer::SETTLE_FRAMES; ++i) {
                reference.Render();
                windowRenderer.Render();
            }
            const SDL_Surface* surface = reference.Surface();
            std::vector<Uint32> offscreenPixels(static_cast<size_t>(viewport.w) * static_cast<size_t>(viewport.h));
            for (int y = 0; y < viewport.h; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                                  static_cast<size_t>(y) * surface->pitch);
                std::copy(row, row + viewport.w, offscreenPixels.begin() + static_cast<long>(y) * viewport.w);
            }
            const long long offscreenWrong = ColourDifferences(offscreenPixels, ReadWindow(renderer, viewport));
            state.counters["offscreen_wrong_pixels"] = static_cast<double>(offscreenWrong);
            // After a device reset every texture is made again: the picture must come back the same.
            SDL_Event reset{};
            reset.type = SDL_RENDER_DEVICE_RESET;
            windowRenderer.HandleEvent(reset);
            for (int i = 0; i <= SdlRenderer::SETTLE_FRAMES; ++i) windowRenderer.Render();
            const long long resetWrong = ColourDifferences(offscreenPixels, ReadWindow(renderer, viewport));
            state.counters["reset_wrong_pixels"] = static_cast<double>(resetWrong);
            if (resetWrong != 0) state.SkipWithError("the picture after a device reset differs");
            if (offscreenWrong != 0) state.SkipWithError("the window's picture differs from the offscreen one");
            if (wrong != 0) state.SkipWithError("the window's kept picture differs from a whole redraw");
        }
        pictures.ClearTextures();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_FightScreenWindow)
    ->Args({1, 540})
    ->Args({0, 540})
    ->Args({1, 600})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
}  // namespace delvyn
