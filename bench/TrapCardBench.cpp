// A trap card in play, drawn offscreen at the default window size (540x960) with SDL's software
// renderer: the card with its trap section over the face and targets popping up and shrinking
// away, sprung again whenever its game ends. Times the drawing only. DELVYN_BENCH_SHOTS=folder
// writes the card with two targets up as trap_card.png, to look at.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "TimingSamples.h"
#include "app/GameApp.h"
#include "audio/SilentSoundCues.h"
#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "endless/EndlessCardTrapController.h"
#include "endless/EndlessLap.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlLibraries.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "run/EncounterCardLayout.h"

namespace delvyn {
namespace {

constexpr int POISON_GAS = 13;  // the shipped catalogue's poison

std::shared_ptr<EndlessTrapCard> PoisonGasTrap() {
    auto trap = std::make_shared<EndlessTrapCard>();
    trap->cardType = EndlessCardType::Trap;
    trap->trapID = 2;
    trap->overrideSprite = "trap_poison_gas";
    trap->backgroundSprite = "insertbg_duvezor";
    trap->damage = 16;
    trap->statusID = POISON_GAS;
    trap->scoreValue = 200;
    trap->targetTime = 1.2f;
    trap->delayTime = 0.5f;
    trap->targetCount = 4;
    trap->targetPositions = {{-110, -150}, {0, -160},   {110, -150}, {-120, 0}, {0, 0},
                             {120, 0},     {-110, 150}, {0, 160},    {110, 150}};
    return trap;
}

// The card face as the endless table dresses a trap: its picture in the window, the plate, the rim.
Node& TrapCard(Scene& scene) {
    // Alone on the table: whatever the start-up left on screen is put away.
    for (const auto& shown : scene.Root().Children()) shown->SetActive(false);
    Node& card = EncounterCardLayout::Build(scene.Root(), "trapCard");
    card.SetScale(1.4f);
    card.FindChild("mainPicture")->GetImage()->sprite = "trap_poison_gas";
    card.FindChild("insert")->GetImage()->sprite = "insert_duvezor";
    card.FindChild("frame")->GetImage()->sprite = "base_enemy";
    card.FindChild("namePlate")->SetActive(false);
    for (const char* hidden : {"enemyArea", "chestArea", "restArea", "healthStatusIcon", "cardBack", "flyoff"}) {
        card.FindChild(hidden)->SetActive(false);
    }
    return card;
}

void BM_TrapCardOffscreen(benchmark::State& state) {
    SdlLibraries sdl(true, false);
    if (!sdl.Ok()) {
        state.SkipWithError(sdl.Error().c_str());
        return;
    }
    GameApp app(MakeMemoryPlatform(7), AppOptions{});
    app.RunFor(3.0);  // the shipped content is in
    World& world = app.GetWorld();
    AssetStorage& catalogue = world.Get<AssetStorage>();
    if (!catalogue.IsDBReady()) {
        state.SkipWithError("the shipped content did not load");
        return;
    }
    const StatusUtility icons;
    SilentSoundCues silence;
    Node& card = TrapCard(app.GetScene());
    EndlessCardTrapController trap(card.AddChild("trapArea"), *card.FindChild("insertBackground"),
                                   world.Get<TweenRunner>(), world.Get<Random>(), silence, catalogue, icons);
    const std::shared_ptr<const EndlessTrapCard> record = PoisonGasTrap();
    bool done = false;
    const auto Spring = [&] {
        done = false;
        trap.Setup(record, EndlessLap{});
        trap.StartTrapTargets(false, [&done](const DamageResult&) { done = true; });
    };
    Spring();

    OffscreenRenderer offscreen(app.GetScene(), 540, 960);
    auto& advance = app.GetPlatform().advanceClock;
    for (int i = 0; i < 42; ++i) {  // 0.7 s: the second target is up, the first half shrunk
        advance(1.0 / 60.0);
        app.Frame();
        offscreen.Render();
    }
    if (const char* shots = std::getenv("DELVYN_BENCH_SHOTS")) {
        std::string error;
        if (!offscreen.Capture(std::string(shots) + "/trap_card.png", error)) state.SkipWithError(error.c_str());
    }
    state.counters["missing_pictures"] = static_cast<double>(offscreen.MissingPictures().size());

    TimingSamples times;
    for (auto _ : state) {
        if (done) Spring();
        advance(1.0 / 60.0);
        app.Frame();
        times.Time([&] { offscreen.Render(); });
    }
    times.Report(state);
}
BENCHMARK(BM_TrapCardOffscreen)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace delvyn
