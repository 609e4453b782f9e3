// The open runebook drawn offscreen at the default window size (540x960) with SDL's software
// renderer: three shipped runes, one ready, one at work and one recharging, with the working one
// on the page, over the endless table's stand-in. Each iteration steps one frame and times only
// the drawing. DELVYN_BENCH_SHOTS=folder writes the frame as runebook.png (untimed) to look at,
// and the table once the book is closed again as runebook_table.png.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TimingSamples.h"
#include "app/WorldBuilder.h"
#include "audio/SilentSoundCues.h"
#include "content/ContentDocument.h"
#include "endless/EndlessContent.h"
#include "endless/EndlessEvents.h"
#include "endless/EndlessRunebookController.h"
#include "endless/Runebook.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlLibraries.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/ShippedData.h"
#include "platform/World.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/SeededRandom.h"
#include "ui/PopupStack.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {
namespace {

std::shared_ptr<const EndlessContent> ShippedEndless(std::string& error) {
    std::ifstream in(ShippedData::Path("content/content.json"));
    std::stringstream text;
    text << in.rdbuf();
    std::vector<ContentProblem> problems;
    static std::shared_ptr<ContentDocument> catalogue = ContentDocument::ReadText(text.str(), problems);
    if (!catalogue) {
        error = "the shipped campaign document does not read";
        return nullptr;
    }
    return EndlessContent::Load(EndlessContent::ShippedPath(), *catalogue, error);
}

// The endless table's stand-in: the background, the player's card and its runebook button.
class RunebookScene {
public:
    explicit RunebookScene(const EndlessContent& content) {
        WorldBuilder build(world, {clock, random, settings});
        build.WithEngine();
        build.WithPopups();
        engine = &build.GetEngine();
        engine->SetClampDelta(false);
        scene = &build.GetScene();
        Node& table = UiKit::Screen(scene->Root(), "endless");
        table.AddImage(UiKit::RECT).tint = UiPalette::Background();
        UiKit::Panel(table, "playerCard", {440, 500}, UiPalette::Panel()).SetPosition(0, 440);
        Node& button = UiKit::Icon(table, "runebookButton", "rune_veilstep", {130, 130});
        button.SetPosition(330, 560);
        button.AddButton();
        runebook = std::make_unique<EndlessRunebookController>(
            EndlessRunebookController::Parts{book, table, button, sounds, events, settings, PopupStack::In(world),
                                             [] { return 1; }});
        book.Setup();
        for (RuneType type : {RuneType::Invisibility, RuneType::Spikes, RuneType::Regeneration}) {
            if (auto loot = content.runes.GetRuneByLevelAndType(type, type == RuneType::Invisibility ? 2 : 1)) {
                book.AddPlayerRune(loot->rune);
            }
        }
        book.ActivatePlayerRune(RuneType::Spikes);
        book.TickDownDurationByRuneType(RuneType::Spikes);
        book.ActivatePlayerRune(RuneType::Regeneration);
        for (int use = 0; use < 8; ++use) book.TickDownDurationByRuneType(RuneType::Regeneration);
        book.TickDownAllChargingRunes();
        runebook->OpenRunebook();
        Frame(EndlessRunebookController::SLIDE_SECONDS + 0.1);
        runebook->ShowRune(1);
        Frame(0.1);
    }

    void Frame(double seconds) {
        world.MakeCurrent();
        engine->RunFor(
            seconds, [this](double step) { clock.Advance(step); }, 1.0 / 60.0);
    }
    Scene& GetScene() { return *scene; }
    EndlessRunebookController& Book() { return *runebook; }

private:
    ManualClock clock;
    SeededRandom random{7};
    MemoryKeyValueStore settings;
    World world;
    Engine* engine = nullptr;
    Scene* scene = nullptr;
    SilentSoundCues sounds;
    EndlessEvents events;
    Runebook book;
    std::unique_ptr<EndlessRunebookController> runebook;
};

void BM_RunebookScreenOffscreen(benchmark::State& state) {
    SdlLibraries sdl(true, false);
    if (!sdl.Ok()) {
        state.SkipWithError(sdl.Error().c_str());
        return;
    }
    std::string error;
    auto content = ShippedEndless(error);
    if (!content) {
        state.SkipWithError(error.c_str());
        return;
    }
    RunebookScene screen(*content);
    OffscreenRenderer offscreen(screen.GetScene(), 540, 960, false);
    TimingSamples times;
    for (auto _ : state) {
        screen.Frame(1.0 / 60.0);
        times.Time([&] { offscreen.Render(); });
    }
    times.Report(state);
    if (const char* shots = std::getenv("DELVYN_BENCH_SHOTS")) {
        if (!offscreen.Capture(std::string(shots) + "/runebook.png", error)) state.SkipWithError(error.c_str());
        // Closed again: the working runes' row and the ready glows on the table.
        screen.Book().CloseRunebook();
        screen.Frame(EndlessRunebookController::SLIDE_SECONDS + 0.1);
        if (!offscreen.Capture(std::string(shots) + "/runebook_table.png", error)) state.SkipWithError(error.c_str());
    }
    state.counters["missing_pictures"] = static_cast<double>(offscreen.MissingPictures().size());
}
BENCHMARK(BM_RunebookScreenOffscreen)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
}  // namespace delvyn
