/*
 * Fills a World step by step: the constructor lends it the platform's services, and each With
 * method adds a subsystem or hands the world to that subsystem's own setup function. Later steps
 * find what earlier ones added through the getters, which ask the world by type, so the order of
 * calls matters: the engine comes before popups and the console, and the catalogue before pictures
 * and players. The With methods return the builder so that calls can be chained.
 */
#include "app/WorldBuilder.h"

#include <stdexcept>
#include <vector>

#include "ads/AdServices.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "content/PictureManifest.h"
#include "platform/AccountKeyring.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/FrameSystemOf.h"
#include "platform/Http.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/StorageReport.h"
#include "platform/Tween.h"
#include "platform/Web.h"
#include "platform/scene/ParticleSystem.h"
#include "profile/PlayerController.h"
#include "profile/DailyLoginController.h"
#include "profile/DailyRewardController.h"
#include "profile/GiftController.h"
#include "profile/PotionController.h"
#include "profile/TrinketController.h"
#include "run/RunServices.h"
#include "shell/ShellServices.h"
#include "town/TownAccounts.h"
#include "town/TownServices.h"
#include "tutorial/DialogueServices.h"
#include "tutorial/TutorialServices.h"
#include "ui/PopupStack.h"

namespace delvyn {

WorldBuilder::WorldBuilder(World& w, WorldPlatform p) : world(w), platform(p) {
    // Comes first so that whatever is built from here on finds this world as the current one.
    world.MakeCurrent();
    // Platform services first: everything after them may use them while it is built.
    world.Provide<Clock>(platform.clock);
    world.Provide<Random>(platform.random);
    world.Provide<KeyValueStore>(platform.settings);
    // A null pointer means nothing is provided under that type, so code that wants one of these
    // services has to allow for its absence.
    if (platform.secure) world.Provide<SecureStore>(*platform.secure);
    if (platform.keyring) world.Provide<AccountKeyring>(*platform.keyring);
    if (platform.storage) world.Provide<StorageReport>(*platform.storage);
    if (platform.http) world.Provide<HttpClient>(*platform.http);
    if (platform.web) world.Provide<WebOpener>(*platform.web);
    world.Add<DebugLog>();
}

// Adds the engine and scene, then registers tweens, scene animators and particles with the engine
// in that order, each wrapped in a FrameSystemOf that the world also owns. The HTTP client and
// renderer are passed on as pointers and may be null here, as in the run sandbox.
WorldBuilder& WorldBuilder::WithEngine() {
    Engine& engine = world.Add<Engine>(platform.clock);
    engine.SetHttp(platform.http);
    engine.SetRenderer(platform.renderer);
    Scene& scene = world.Add<Scene>();
    TweenRunner& tweens = world.Add<TweenRunner>();
    engine.AddSystem(world.Add<FrameSystemOf<TweenRunner>>(tweens));
    SceneAnimators& animators = world.Add<SceneAnimators>(scene);
    engine.AddSystem(world.Add<FrameSystemOf<SceneAnimators>>(animators));
    ParticleSystem& particles = world.Add<ParticleSystem>();
    engine.AddSystem(world.Add<FrameSystemOf<ParticleSystem>>(particles));
    engine.SetTapDispatcher([&scene](float x, float y) { scene.DispatchTap(x, y); });
    return *this;
}

// Call after WithEngine: it needs the engine and scene, and it sets the tap dispatcher again. In
// the opposite order the plain dispatcher would be set last and queued popup changes would no
// longer be applied ahead of a tap.
WorldBuilder& WorldBuilder::WithPopups() {
    PopupStack& popups = PopupStack::In(world);
    Scene& scene = GetScene();
    // The lambda holds references to the popup stack and the scene, so both must live as long as
    // the engine may dispatch taps.
    GetEngine().SetTapDispatcher([&popups, &scene](float x, float y) {
        popups.Apply();
        scene.DispatchTap(x, y);
    });
    return *this;
}

WorldBuilder& WorldBuilder::WithConsole(std::function<void(double seconds)> advanceClock) {
    world.Add<AutomationConsole>(GetEngine(), GetScene(), platform.settings, std::move(advanceClock));
    return *this;
}

WorldBuilder& WorldBuilder::WithCatalogue(std::string appVersion) {
    world.Add<AssetStorage>(platform.settings, platform.random, platform.clock, std::move(appVersion));
    return *this;
}

// Needs the catalogue. When the manifest cannot be loaded the reason is logged and an empty list
// is installed, so the world is still built, without shipped pictures.
WorldBuilder& WorldBuilder::WithBuiltInPictures() {
    std::string error;
    auto pictures = PictureManifest::Load(PictureManifest::DefaultPath(), &error);
    if (!pictures) AddToLog("BUILT-IN PICTURES NOT READ: " + error);
    Catalogue().SetBuiltInPictures(pictures.value_or(std::vector<Sprite>{}));
    return *this;
}

WorldBuilder& WorldBuilder::WithPlayers(AccountProblemNotice& accountProblems) {
    // Checked before anything is added, because the player service takes the store by reference
    // and a null pointer could not be bound to one.
    if (!platform.secure) throw std::logic_error("the player service needs a secure store");
    PlayerController& players = world.Add<PlayerController>(*platform.secure, platform.settings, platform.clock,
                                                            Catalogue(), accountProblems);
    // Potions, trinkets and dailies all take the player service by reference, so it is added ahead
    // of them.
    world.Add<PotionController>(players);
    world.Add<TrinketController>(players, Catalogue(), platform.random);
    WithDailies(players);
    return *this;
}

// The daily checks run inside every save; the gifts come with every installed content document.
void WorldBuilder::WithDailies(PlayerController& players) {
    // The calendar is added first because the login controller is built with a reference to it.
    const DailyRewardController& calendar = world.Add<DailyRewardController>();
    DailyLoginController& dailies = world.Add<DailyLoginController>(players, platform.settings, platform.clock,
                                                                    platform.random, calendar);
    // The hooks capture the login controller by reference; it belongs to the same world as the
    // player service that calls them. The streak check passes on the player it is given, while the
    // rewards check ignores its argument.
    players.hooks.loginStreakCheck = [&dailies](Player& player) { dailies.LoginStreakCheck(player); };
    players.hooks.dailyRewardsCheck = [&dailies](Player&) { dailies.DailyRewardsCheck(); };
    GiftController& gifts = world.Add<GiftController>(players, platform.clock);
    // Set here rather than in WithCatalogue because the handler needs the gift controller, which
    // in turn needs the players.
    Catalogue().SetGiftsHandler([&gifts](const std::vector<Gift>& list) { gifts.SetGifts(list); });
}

WorldBuilder& WorldBuilder::WithShell(ShellRequests& requests) {
    AddShellServices(world, requests);
    return *this;
}

WorldBuilder& WorldBuilder::WithAds(RewardedAds& sdk, std::function<void(const std::string& text)> showMessage,
                                    std::string supportEmail) {
    // Starts from the built settings and replaces only the support address with the caller's.
    AdSettings settings = AdSettings::Built();
    settings.supportEmail = std::move(supportEmail);
    AddAdServices(world, sdk, std::move(settings), std::move(showMessage));
    return *this;
}

WorldBuilder& WorldBuilder::WithRun(SoundCues& sounds, RunExits& exits, RunPanels& panels) {
    AddRunServices(world, sounds, exits, panels);
    return *this;
}

WorldBuilder& WorldBuilder::WithTown(TownExits& exits, SoundCues& sounds, const TownAccounts& accounts) {
    AddTownServices(world, exits, sounds, accounts);
    return *this;
}

WorldBuilder& WorldBuilder::WithDialogue() {
    AddDialogueServices(world);
    return *this;
}

WorldBuilder& WorldBuilder::WithTutorial() {
    AddTutorialServices(world);
    return *this;
}

// These look the service up on each call instead of keeping a pointer, so the With step that adds
// it must have run before.
Engine& WorldBuilder::GetEngine() { return world.Get<Engine>(); }
Scene& WorldBuilder::GetScene() { return world.Get<Scene>(); }
AssetStorage& WorldBuilder::Catalogue() { return world.Get<AssetStorage>(); }
PlayerController& WorldBuilder::Players() { return world.Get<PlayerController>(); }

}  // namespace delvyn
