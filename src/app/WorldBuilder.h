#pragma once
// Assembles a world the one way the game does: the platform's services first, then the frame loop
// (engine, scene, tween runner, scene animators, particles, taps to the scene), then the subsystems the owner
// asks for, lowest layer first. The game, the run sandbox, the simulator and every test world build
// through it, so a world in a test advances exactly as the game's does. The builder keeps nothing:
// the world owns what is added to it, and the caller owns the platform services it lends.
#include <functional>
#include <string>

#include "platform/World.h"

namespace delvyn {

class AccountKeyring;
class AccountProblemNotice;
class AssetStorage;
class Clock;
class Engine;
class HttpClient;
class KeyValueStore;
class PlayerController;
class RunExits;
class RunPanels;
class Random;
class RewardedAds;
class Renderer;
class Scene;
class SecureStore;
class ShellRequests;
class SoundCues;
struct StorageReport;
class TownExits;
struct TownAccounts;
class WebOpener;

// The platform services a world runs on; the optional ones are left out of the world when null.
struct WorldPlatform {
    Clock& clock;
    Random& random;
    KeyValueStore& settings;
    SecureStore* secure = nullptr;
    AccountKeyring* keyring = nullptr;
    StorageReport* storage = nullptr;
    HttpClient* http = nullptr;
    WebOpener* web = nullptr;
    Renderer* renderer = nullptr;
};

class WorldBuilder {
public:
    // Makes the world current and gives it the platform's services and a debug log.
    WorldBuilder(World& world, WorldPlatform platform);

    // The frame loop: the engine on the platform's clock, the scene, the tween runner and the
    // scene's animators advanced every frame, and taps dispatched to the scene.
    WorldBuilder& WithEngine();
    // The game's popup stack: pushes and pops queued since the last tap are applied before the next
    // one is dispatched, so a tap sees the popups the taps before it left.
    WorldBuilder& WithPopups();
    // The automation console, so every subsystem built after it can report state and add commands.
    WorldBuilder& WithConsole(std::function<void(double seconds)> advanceClock);
    // The content catalogue, and the pictures the game ships with.
    WorldBuilder& WithCatalogue(std::string appVersion = DELVYN_APP_VERSION);
    WorldBuilder& WithBuiltInPictures();
    // The player service over the catalogue (needs a secure store); it tells `accountProblems`
    // when it is asked for a player it does not have. The notice must outlive the world.
    WorldBuilder& WithPlayers(AccountProblemNotice& accountProblems);
    // The presentation shell; its widgets ask `requests` for what lies above them (the game flow).
    WorldBuilder& WithShell(ShellRequests& requests);
    // The rewarded ads on `sdk`; a failed wait says so through `showMessage` (the message popup)
    // with `supportEmail`.
    WorldBuilder& WithAds(RewardedAds& sdk, std::function<void(const std::string& text)> showMessage,
                          std::string supportEmail);
    WorldBuilder& WithRun(SoundCues& sounds, RunExits& exits, RunPanels& panels);
    WorldBuilder& WithTown(TownExits& exits, SoundCues& sounds, const TownAccounts& accounts);
    // The shopkeepers' balloons and the help page, on the town.
    WorldBuilder& WithDialogue();
    // The guide's walk-throughs, started by the town, the run and the endless dungeon.
    WorldBuilder& WithTutorial();

    World& GetWorld() { return world; }
    Engine& GetEngine();
    Scene& GetScene();
    AssetStorage& Catalogue();
    PlayerController& Players();

private:
    void WithDailies(PlayerController& players);
    World& world;
    WorldPlatform platform;
};

}  // namespace delvyn
