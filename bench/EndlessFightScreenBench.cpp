// The endless table during fights, drawn offscreen at the default window size (540x960) with SDL's
// software renderer, beside the campaign's FightScreen: the real game (shell, shipped endless
// content, embedded backend) taken from the town into the endless dungeon for a first attempt
// (its walk-throughs tapped on, then fled), and back in for the timed second one: traps disarmed, a
// shop left at once and every card dared. Each iteration steps the game one frame and times only
// the drawing; fight_share says how many of the timed frames had a fight under way.
// DELVYN_BENCH_SHOTS=folder writes some frames as PNG files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "HeadlessSession.h"
#include "TimingSamples.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlLibraries.h"

namespace delvyn {
namespace {

constexpr int WARM_UP_FRAMES = 30;
constexpr int SHOT_EVERY = 100;
constexpr int CHECK_EVERY = 10;  // frames between looks at the attempt (outside the timing)

// One look at the attempt: true when a fight is under way; otherwise it plays the next move a
// player would (the guide on, a trap target, out of a shop, the next card dared).
bool FightOrMoveOn(HeadlessSession& session) {
    const nlohmann::json state = session.Send({{"cmd", "state"}});
    const nlohmann::json& table = state["endless"];
    const std::string fight = table.value("combatState", "");
    if (fight == "EnemyAttack" || fight == "PlayerAttack") return true;
    const nlohmann::json& guide = state["tutorial"];
    const nlohmann::json trap = table.value("trap", nlohmann::json());
    if (trap.is_object() && !trap["targets"].empty()) {
        session.Send({{"cmd", "tapTrapTarget"}, {"index", trap["targets"][0]["index"]}});
    } else if (state["endlessShop"].value("view", "closed") != "closed") {
        session.Send({{"cmd", "endlessShop"}, {"back", true}});
    } else if (guide.value("running", false)) {
        if (guide["moveOnTap"].is_string()) session.Send({{"cmd", "tap"}, {"path", guide["moveOnTap"]}});
        else if (table.value("trapState", "") != "MiniGame" && !guide["targets"].empty())
            session.Send({{"cmd", "tap"}, {"path", guide["targets"][0]["path"]}});
    } else if (table.value("choiceTakesTap", false)) {
        session.Send({{"cmd", "dare"}});
    } else if (!table.value("inAttempt", false)) {
        session.Send({{"cmd", "startEndless"}});  // fallen: the next attempt
    }
    return false;
}

// Steps the game until `done`, playing on as FightOrMoveOn does; false when it never came.
template <typename Done>
bool PlayUntil(HeadlessSession& session, Done&& done, int looks = 4000) {
    for (int i = 0; i < looks; ++i) {
        if (done()) return true;
        FightOrMoveOn(session);
        session.Advance(0.2);
    }
    return false;
}

// A first attempt (the walk-throughs and the runebook's rune seen, then fled) and the second one
// up to its first choice.
bool ReachSecondAttempt(HeadlessSession& session) {
    auto table = [&session] { return session.Send({{"cmd", "state"}})["endless"]; };
    auto guideDone = [&session] { return !session.Send({{"cmd", "state"}})["tutorial"].value("running", false); };
    if (!session.Send({{"cmd", "startEndless"}}).value("ok", false)) return false;
    if (!PlayUntil(session, [&] { return guideDone() && table().value("choiceTakesTap", false); })) return false;
    session.Send({{"cmd", "runebook"}, {"open", false}});
    session.Advance(1.0);
    if (!PlayUntil(session, [&] { return guideDone() && table().value("choiceTakesTap", false); })) return false;
    session.Send({{"cmd", "flee"}});
    if (!PlayUntil(session, [&] { return !table().value("inAttempt", true); })) return false;
    session.Advance(4.0);
    if (!session.Send({{"cmd", "startEndless"}}).value("ok", false)) return false;
    return PlayUntil(session, [&] { return table().value("choiceTakesTap", false); });
}

void BM_EndlessFightScreenOffscreen(benchmark::State& state) {
    SdlLibraries sdl(true, false);
    HeadlessSession session(7);
    if (!sdl.Ok() || !session.Ok()) {
        state.SkipWithError(sdl.Ok() ? session.Error().c_str() : sdl.Error().c_str());
        return;
    }
    if (!session.ReachTown() || !ReachSecondAttempt(session)) {
        state.SkipWithError("the game did not reach a second endless attempt");
        return;
    }
    GameApp& app = session.App();
    auto& advance = app.GetPlatform().advanceClock;
    OffscreenRenderer offscreen(app.GetScene(), 540, 960, true);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        advance(1.0 / 60.0);
        app.Frame();
        offscreen.Render();
    }
    const char* shotsFolder = std::getenv("DELVYN_BENCH_SHOTS");
    const std::string shots = shotsFolder ? shotsFolder : "";
    TimingSamples times;
    int frame = 0, fightFrames = 0;
    bool fighting = false;
    for (auto _ : state) {
        if (++frame % CHECK_EVERY == 0) {
            state.PauseTiming();
            fighting = FightOrMoveOn(session);
            state.ResumeTiming();
        }
        if (fighting) ++fightFrames;
        advance(1.0 / 60.0);
        app.Frame();
        times.Time([&] { offscreen.Render(); });
        if (!shots.empty() && frame % SHOT_EVERY == 1) {
            std::string error;
            offscreen.Capture(shots + "/endless_fight_" + std::to_string(frame) + ".png", error);
        }
    }
    times.Report(state);
    state.counters["fight_share"] = static_cast<double>(fightFrames) / std::max(1, frame);
    state.counters["missing_pictures"] = static_cast<double>(offscreen.MissingPictures().size());
}
BENCHMARK(BM_EndlessFightScreenOffscreen)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
}  // namespace delvyn
