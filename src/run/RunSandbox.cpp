/*
 * Sets up a complete run in a world of its own, driven by a clock that moves only when the sandbox
 * advances it. The constructor goes from stores and engine to content, player and run services,
 * since the later ones are built on the earlier ones.
 */
#include "run/RunSandbox.h"

#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/FrameSystemOf.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "profile/PlayerController.h"
#include "run/GameflowController.h"
#include "run/RunAutomation.h"
#include "run/RunServices.h"

namespace delvyn {

// The generator must not be null, because the world is given a reference to what it points to.
RunSandbox::RunSandbox(std::unique_ptr<Random> generator) : random(std::move(generator)) {
    world.MakeCurrent();
    world.Provide<Clock>(clock);
    world.Provide<Random>(*random);
    world.Provide<KeyValueStore>(settings);
    world.Provide<SecureStore>(secure);
    world.Add<DebugLog>();
    engine = &world.Add<Engine>(clock);
    scene = &world.Add<Scene>();
    TweenRunner& tweens = world.Add<TweenRunner>();
    engine->AddSystem(world.Add<FrameSystemOf<TweenRunner>>(tweens));
    SceneAnimators& animators = world.Add<SceneAnimators>(*scene);
    engine->AddSystem(world.Add<FrameSystemOf<SceneAnimators>>(animators));
    engine->SetTapDispatcher([this](float x, float y) { scene->DispatchTap(x, y); });
    catalogue = &world.Add<AssetStorage>(settings, *random, clock);
    players = &world.Add<PlayerController>(secure, settings, clock, *catalogue);
    AddRunServices(world);
    gameflow = &world.Get<GameflowController>();
}

// The body runs before the members are destroyed, so whatever looks up the current World during
// teardown finds this one.
RunSandbox::~RunSandbox() { world.MakeCurrent(); }

// Built on the first call and reused later, so the run's commands are registered once.
AutomationConsole& RunSandbox::Console() {
    if (!console) {
        console = &world.Add<AutomationConsole>(*engine, *scene, settings, [this](double seconds) { clock.Advance(seconds); });
        RunAutomation::Register(*console, *gameflow);
    }
    return *console;
}

// Another sandbox may have become current since the last call, so this one claims the place again
// before it steps.
bool RunSandbox::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    world.MakeCurrent();
    return engine->RunUntil(done, limitSeconds, [this](double seconds) { clock.Advance(seconds); });
}

void RunSandbox::RunFor(double seconds) {
    world.MakeCurrent();
    engine->RunFor(seconds, [this](double step) { clock.Advance(step); });
}

}  // namespace delvyn
