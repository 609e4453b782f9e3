#pragma once
// One running game: its platform, its world and the services in the world, built in a fixed
// order. main() makes one; tests make one each with MakeMemoryPlatform().
#include <memory>

#include "app/AppOptions.h"
#include "app/Platform.h"
#include "platform/World.h"

namespace delvyn {

class EndlessGameflowController;
class Engine;
class GameFlow;
class RunPanels;
class Scene;
class DevRewardedAds;
class PlaceholderScreen;
class WorldBuilder;

class GameApp {
public:
    // Where a manual clock's universal time (ms since 1970) is kept between launches, so that a
    // headless session over one data folder never goes back in time.
    static constexpr const char* MANUAL_CLOCK_SETTING = "HEADLESS_CLOCK_UTC";

    GameApp(Platform platform, AppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    World& GetWorld() { return world; }
    Engine& GetEngine() { return *engine; }
    Scene& GetScene() { return *scene; }
    Platform& GetPlatform() { return platform; }
    const AppOptions& Options() const { return options; }

    // Runs one frame (desktop) or advances a manual clock by `seconds` (headless).
    void Frame();
    void RunFor(double seconds);

private:
    void BuildServices();
    void BuildOnlineServices();
    void BuildAds(WorldBuilder& build);
    EndlessGameflowController& BuildEndless(GameFlow& flow, RunPanels& panels);

    Platform platform;
    AppOptions options;
    World world;
    Engine* engine = nullptr;
    Scene* scene = nullptr;
    PlaceholderScreen* placeholder = nullptr;
    DevRewardedAds* standInAds = nullptr;
};

}  // namespace delvyn
