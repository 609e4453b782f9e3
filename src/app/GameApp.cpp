#include "app/GameApp.h"

#include "app/DeviceStorage.h"
#include "app/GameFlow.h"
#include "app/PlaceholderScreen.h"
#include "app/WorldBuilder.h"
#include "audio/SoundCues.h"
#include "endless/EndlessGameflowController.h"
#include "endless/EndlessServices.h"
#include "endless/EndlessEvents.h"
#include "endless/EndlessShopController.h"
#include "endless/EndlessTopBarController.h"
#include "online/GenericErrorController.h"
#include "online/NewLandingPageController.h"
#include "online/OnlineServices.h"
#include "online/OneYearPopupController.h"
#include "online/PlayerAccounts.h"
#include "online/SyncPlayerPopupController.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/devservices/DevRewardedAds.h"
#include "platform/devservices/DevSignInServices.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "profile/PlayerController.h"
#include "run/EquippedLootController.h"
#include "run/GameflowController.h"
#include "run/ShellRunPanels.h"
#include "shell/MainOverlayController.h"
#include "shell/NewTopBarController.h"
#include "shell/SlideOutScreenController.h"
#include "town/DungeonZoneSelectController.h"
#include "town/InnServices.h"
#include "town/PortalTransitionController.h"
#include "town/TownAccounts.h"
#include "town/TownController.h"
#include "tutorial/TutorialPopupController.h"
#include "ui/PopupStack.h"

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
    WorldBuilder build(world, {*platform.clock, *platform.random, *platform.settings, platform.secure.get(),
                               platform.keyring.get(), &platform.storage, platform.http.get(), platform.web.get(),
                               platform.renderer.get()});
    build.WithEngine().WithPopups();
    engine = &build.GetEngine();
    scene = &build.GetScene();
    // The console is always there (it costs nothing idle) so that every subsystem can report its
    // state and add commands to it as it is built.
    build.WithConsole(platform.advanceClock).WithCatalogue().WithBuiltInPictures();
    GameFlow& flow = world.Add<GameFlow>(PopupStack::In(world));
    build.WithPlayers(AddMessagePopup(world)).WithShell(flow);
    BuildOnlineServices();
    BuildAds(build);
    // An ad on screen covers the whole game and takes the back key for itself; so does the guide's
    // dimming, which waits for what it points at (a screen closed under it would leave nothing to tap).
    engine->SetBackDispatcher([this, &flow] {
        const TutorialPopupController* guide = world.TryGet<TutorialPopupController>();
        if (standInAds && standInAds->IsShowing()) standInAds->Back();
        else if (!guide || !guide->ShownStep()) flow.Back();
    });
    RunPanels& panels = world.Add<ShellRunPanels>(world.Get<NewTopBarController>(), world.Get<SlideOutScreenController>());
    const TownAccounts accounts{world.Get<OneYearPopupController>(), world.Get<SyncPlayerPopupController>(),
                                world.Get<PlayerAccounts>(), world.Get<DevSignInServices>().PlayGames()};
    build.WithRun(world.Get<SoundCues>(), flow, panels).WithTown(flow, world.Get<SoundCues>(), accounts);
    // The dialogue and the tutorial listen to the endless attempt's events, so they come after it.
    EndlessGameflowController& endless = BuildEndless(flow, panels);
    ListenForRunEndings(world);
    build.WithDialogue().WithTutorial();
    flow.Attach({world.Get<GameflowController>(), world.Get<TownController>(), world.Get<PortalTransitionController>(),
                 world.Get<MainOverlayController>(), world.Get<NewTopBarController>(),
                 world.Get<DungeonZoneSelectController>().GetPortal(), world.Get<EquippedLootController>(),
                 accounts.linkOffer, &endless});

    placeholder = &world.Add<PlaceholderScreen>(*scene);
    if (placeholder->HasTown()) {
        world.Get<NewLandingPageController>().SetTownSetup([this] { placeholder->ShowTown(); });
    }
}

// The top bar counts for the endless player; the shop is built between the endless player it
// serves and the attempt that opens it.
EndlessGameflowController& GameApp::BuildEndless(GameFlow& flow, RunPanels& panels) {
    SoundCues& sounds = world.Get<SoundCues>();
    EndlessEvents& events = world.Add<EndlessEvents>();
    EndlessTopBarController& counters = world.Add<EndlessTopBarController>(world.Get<NewTopBarController>(), events,
                                                                           world.Get<PlayerController>(),
                                                                           *platform.settings);
    AddEndlessPlayer(world, sounds, counters);
    EndlessShopController& shop = AddEndlessShopServices(world, EndlessShopSide(world, sounds));
    EndlessGameflowController& table = AddEndlessTable(world, {sounds, flow, panels, counters, shop, &flow});
    table.tutorialTargets = counters.TutorialObjects();
    return table;
}

void GameApp::BuildOnlineServices() {
    BackendChoice choice;
    choice.backendUrl = options.backend;
    // The embedded backend keeps its accounts beside the device's stores: in the data folder, or
    // in a temporary folder when the stores are in memory (tests).
    if (!dynamic_cast<MemoryKeyValueStore*>(platform.settings.get()))
        choice.dataFolder = DeviceStorage::Folder(options.dataDir);
    AddDefaultOnlineServices(world, *platform.http, platform.web.get(), choice);
}

void GameApp::BuildAds(WorldBuilder& build) {
    // No ad network on this platform: the game's own stand-in plays the ads.
    RewardedAds* ads = platform.ads.get();
    if (!ads) ads = standInAds = &world.Add<DevRewardedAds>(*scene, *platform.settings);
    GenericErrorController& messages = world.Get<GenericErrorController>();
    build.WithAds(
        *ads, [&messages](const std::string& text) { messages.Show(text); }, world.Get<PlayerController>().SupportEmail());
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
