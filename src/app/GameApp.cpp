#include "app/GameApp.h"

#include "app/DeviceStorage.h"
#include "app/PlaceholderScreen.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "content/PictureManifest.h"
#include "online/NewLandingPageController.h"
#include "online/OnlineServices.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/FrameSystemOf.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "profile/PlayerController.h"
#include "run/RunServices.h"
#include "shell/ShellServices.h"
#include "town/TownServices.h"

namespace delvyn {

GameApp::GameApp(Platform p, AppOptions o) : platform(std::move(p)), options(std::move(o)) {
    world.MakeCurrent();
    BuildServices();
}

GameApp::~GameApp() {
    if (!platform.advanceClock) return;
    const auto utc = platform.clock->UtcNow().time_since_epoch().count();
    platform.settings->SetString(MANUAL_CLOCK_SETTING, std::to_string(utc));
}

void GameApp::BuildServices() {
    // Platform services first: everything after them may use them while it is built.
    world.Provide<Clock>(*platform.clock);
    world.Provide<Random>(*platform.random);
    world.Provide<KeyValueStore>(*platform.settings);
    world.Provide<SecureStore>(*platform.secure);
    if (platform.keyring) world.Provide<AccountKeyring>(*platform.keyring);
    world.Provide<StorageReport>(platform.storage);
    if (platform.http) world.Provide<HttpClient>(*platform.http);
    if (platform.web) world.Provide<WebOpener>(*platform.web);
    world.Add<DebugLog>();

    engine = &world.Add<Engine>(*platform.clock);
    engine->SetHttp(platform.http.get());
    engine->SetRenderer(platform.renderer.get());
    scene = &world.Add<Scene>();
    TweenRunner& tweens = world.Add<TweenRunner>();
    engine->AddSystem(world.Add<FrameSystemOf<TweenRunner>>(tweens));
    SceneAnimators& animators = world.Add<SceneAnimators>(*scene);
    engine->AddSystem(world.Add<FrameSystemOf<SceneAnimators>>(animators));
    engine->SetTapDispatcher([this](float x, float y) { scene->DispatchTap(x, y); });

    // The console is always there (it costs nothing idle) so that every subsystem can report its
    // state and add commands to it as it is built.
    world.Add<AutomationConsole>(*engine, *scene, *platform.settings, platform.advanceClock);
    AddGameServices();
    AddShellServices(world);
    BuildOnlineServices();
    AddRunServices(world);
    AddTownServices(world);

    placeholder = &world.Add<PlaceholderScreen>(*scene);
    if (placeholder->HasTown()) {
        world.Get<NewLandingPageController>().SetTownSetup([this] { placeholder->ShowTown(); });
    }
}

void GameApp::AddGameServices() {
    AssetStorage& catalogue = world.Add<AssetStorage>(*platform.settings, *platform.random, *platform.clock);
    std::string error;
    auto pictures = PictureManifest::Load(PictureManifest::DefaultPath(), &error);
    if (!pictures) AddToLog("BUILT-IN PICTURES NOT READ: " + error);
    catalogue.SetBuiltInPictures(pictures.value_or(std::vector<Sprite>{}));
    world.Add<PlayerController>(*platform.secure, *platform.settings, *platform.clock, catalogue);
}

void GameApp::BuildOnlineServices() {
    BackendChoice choice;
    choice.backendUrl = options.backend;
    // The embedded backend keeps its accounts beside the device's stores: in the data folder, or
    // in a temporary folder when the stores are in memory (tests).
    if (!dynamic_cast<MemoryKeyValueStore*>(platform.settings.get())) choice.dataFolder = DeviceStorage::Folder(options.dataDir);
    AddDefaultOnlineServices(world, *platform.http, platform.web.get(), choice);
}

void GameApp::Frame() {
    world.MakeCurrent();
    engine->Step();
}

void GameApp::RunFor(double seconds) {
    world.MakeCurrent();
    if (platform.advanceClock) engine->RunFor(seconds, platform.advanceClock);
}

}  // namespace delvyn
