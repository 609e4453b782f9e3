/*
 * Builds a small world through WorldBuilder and lets a caller push game time through it. The
 * shorter constructors fill in silent cues, exits that go nowhere and a null panels pointer, and
 * all end in the private constructor. That one caches pointers to services the world owns, so they
 * last as long as the world does. RunUntil and RunFor hand the engine a callback that moves the
 * manual clock by the seconds it is given.
 */
#include "app/RunSandbox.h"

#include "app/WorldBuilder.h"
#include "content/AssetStorage.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "profile/PlayerController.h"
#include "run/GameflowController.h"
#include "run/RunAutomation.h"

namespace delvyn {

RunSandbox::RunSandbox(std::unique_ptr<Random> generator) : RunSandbox(std::move(generator), silence) {}

RunSandbox::RunSandbox(std::unique_ptr<Random> generator, SoundCues& sounds)
    : RunSandbox(std::move(generator), sounds, noTown) {}

RunSandbox::RunSandbox(std::unique_ptr<Random> generator, SoundCues& sounds, RunExits& exits)
    : RunSandbox(std::move(generator), sounds, exits, nullptr) {}

RunSandbox::RunSandbox(std::unique_ptr<Random> generator, SoundCues& sounds, RunExits& exits, RunPanels& panels)
    : RunSandbox(std::move(generator), sounds, exits, &panels) {}

RunSandbox::RunSandbox(std::unique_ptr<Random> generator, SoundCues& sounds, RunExits& exits, RunPanels* panels)
    : random(std::move(generator)) {
    // The remaining WorldPlatform pointers stay null, so the world gets no keyring, storage
    // report, HTTP client, web opener or renderer.
    WorldBuilder build(world, {clock, *random, settings, &secure});
    build.WithEngine().WithPopups().WithCatalogue().WithPlayers(accountProblems);
    // The in-place panels are made only when the caller gave none, and use the same cues as the
    // run.
    build.WithRun(sounds, exits, panels ? *panels : inPlace.emplace(sounds));
    engine = &build.GetEngine();
    scene = &build.GetScene();
    catalogue = &build.Catalogue();
    players = &build.Players();
    gameflow = &world.Get<GameflowController>();
}

// Makes this world current before the members go, since another sandbox's may be current by now.
RunSandbox::~RunSandbox() { world.MakeCurrent(); }

AutomationConsole& RunSandbox::Console() {
    // The world owns the console; the cached pointer keeps later calls from adding and registering
    // a second one.
    if (!console) {
        console = &world.Add<AutomationConsole>(*engine, *scene, settings,
                                                [this](double seconds) { clock.Advance(seconds); });
        RunAutomation::Register(*console, *gameflow);
    }
    return *console;
}

bool RunSandbox::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    world.MakeCurrent();
    return engine->RunUntil(done, limitSeconds, [this](double seconds) { clock.Advance(seconds); });
}

void RunSandbox::RunFor(double seconds) {
    world.MakeCurrent();
    engine->RunFor(seconds, [this](double step) { clock.Advance(step); });
}

}  // namespace delvyn
