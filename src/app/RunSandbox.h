#pragma once
// A world that plays campaign runs and nothing else: a manual clock, in-memory stores, the engine
// and scene, the run's services, a catalogue and a player service. The simulator, the benchmark
// and the run's tests drive it; the clock only moves when they fast-forward it, so a whole run
// takes microseconds. The world is made current when built; with several sandboxes, call
// MakeCurrent before using one. The run plays silently unless it is given sound cues to use, and a
// finished run goes nowhere (there is no town) unless it is given exits; its loot screen opens in
// place over the dungeon (there is no shell) unless it is given panels. An account problem (the
// player asked for before one is set up) only goes to the developer log.
#include <functional>
#include <memory>
#include <optional>

#include "audio/SilentSoundCues.h"
#include "platform/World.h"
#include "profile/LoggedAccountProblemNotice.h"
#include "run/InPlaceRunPanels.h"
#include "run/RunExits.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/MemorySecureStore.h"

namespace delvyn {

class AssetStorage;
class AutomationConsole;
class Engine;
class GameflowController;
class PlayerController;
class Random;
class Scene;

class RunSandbox {
public:
    explicit RunSandbox(std::unique_ptr<Random> random);
    // The cues must outlive the sandbox.
    RunSandbox(std::unique_ptr<Random> random, SoundCues& sounds);
    RunSandbox(std::unique_ptr<Random> random, SoundCues& sounds, RunExits& exits);
    // The panels must outlive the sandbox too (a test's recorder; by default the loot screen shows in place).
    RunSandbox(std::unique_ptr<Random> random, SoundCues& sounds, RunExits& exits, RunPanels& panels);
    ~RunSandbox();
    RunSandbox(const RunSandbox&) = delete;
    RunSandbox& operator=(const RunSandbox&) = delete;

    void MakeCurrent() { world.MakeCurrent(); }
    World& GetWorld() { return world; }
    Engine& GetEngine() { return *engine; }
    Scene& GetScene() { return *scene; }
    ManualClock& GetClock() { return clock; }
    Random& GetRandom() { return *random; }
    KeyValueStore& Settings() { return settings; }
    SecureStore& Secure() { return secure; }
    AssetStorage& Catalogue() { return *catalogue; }
    PlayerController& Players() { return *players; }
    GameflowController& Gameflow() { return *gameflow; }
    // An automation console over this world with the run's state and commands (made on first use).
    AutomationConsole& Console();

    // Fast-forwards until `done` holds after a frame, or `limitSeconds` of game time have passed.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds);
    void RunFor(double seconds);

private:
    RunSandbox(std::unique_ptr<Random> random, SoundCues& sounds, RunExits& exits, RunPanels* panels);

    ManualClock clock;
    MemoryKeyValueStore settings;
    MemorySecureStore secure;
    std::unique_ptr<Random> random;
    struct NoTown final : RunExits {
        void ReturnToTown() override {}
        void LeaveTown() override {}
    };

    SilentSoundCues silence;
    LoggedAccountProblemNotice accountProblems;
    NoTown noTown;
    std::optional<InPlaceRunPanels> inPlace;
    World world;
    Engine* engine = nullptr;
    Scene* scene = nullptr;
    AssetStorage* catalogue = nullptr;
    PlayerController* players = nullptr;
    GameflowController* gameflow = nullptr;
    AutomationConsole* console = nullptr;
};

}  // namespace delvyn
