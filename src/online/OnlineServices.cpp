#include "online/OnlineServices.h"

#include "audio/AudioPlayerController.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "online/CredentialStore.h"
#include "online/EmbeddedBackend.h"
#include "online/ForcedUpdatePopupController.h"
#include "online/GenericErrorController.h"
#include "online/LoginController.h"
#include "online/NameEditPopupController.h"
#include "online/NewLandingPageController.h"
#include "online/OneYearPopupController.h"
#include "online/PlayerAccounts.h"
#include "online/ReturningPlayerPopupController.h"
#include "online/Server.h"
#include "online/SocialSdkBootstrap.h"
#include "online/SyncPlayerPopupController.h"
#include "online/TextUtility.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "platform/devservices/DevSignInServices.h"
#include "platform/headless/ScriptedHttp.h"
#include "profile/PlayerController.h"
#include "shell/PotionConfirmMenuController.h"
#include "ui/PopupStack.h"

namespace delvyn {

namespace {

// An existing T is returned as it is and the arguments go unused, though the caller has already
// evaluated them, so a PopupStack::In(world) among them runs either way.
template <class T, class... Args>
T& AddIfMissing(World& world, Args&&... args) {
    if (T* existing = world.TryGet<T>()) return *existing;
    return world.Add<T>(std::forward<Args>(args)...);
}

void WirePlayerService(PlayerController& players, Server& server, const OnlineSettings& settings) {
    players.SetSender(&server);
    players.SetSupportEmail(settings.supportEmail);
}

// The lambdas keep references to the login, so it has to live as long as the popups can be tapped.
void WirePopups(LoginController& login, ReturningPlayerPopupController& returning, SyncPlayerPopupController& sync) {
    returning.SetActions({[&login] { login.LoginWithFacebook(); }, [&login] { login.LoginWithGooglePlay(); },
                          [&login] { login.LoginWithApple(); }, [&login] { login.ShowNewPlayerQuestionPopup(); }});
    sync.SetActions({[&login] { login.SyncWithFacebook(); }, [&login] { login.SyncWithGooglePlay(); },
                     [&login] { login.SyncWithApple(); }});
}

// Has to run after the services are added, since it fetches them with Get and its handlers keep
// the references. The handlers read at request time, so replies show the current state.
void AddAutomation(AutomationConsole& console, World& world) {
    NewLandingPageController& landing = world.Get<NewLandingPageController>();
    GenericErrorController& messages = world.Get<GenericErrorController>();
    NameEditPopupController& nameEdit = world.Get<NameEditPopupController>();
    KeyValueStore& settings = world.Get<KeyValueStore>();
    // The message is JSON null while no popup message shows, and the player ID comes from the
    // device's settings, not from the current player record.
    console.AddStateProvider("login", [&landing, &messages, &settings] {
        return nlohmann::json{{"status", landing.StatusText()},
                              {"playerID", settings.GetInt(LoginController::PLAYER_ID)},
                              {"message", messages.IsShowing() ? nlohmann::json(messages.Message()) : nullptr},
                              {"blocked", messages.IsBlocking()}};
    });
    PlayerController& players = world.Get<PlayerController>();
    console.AddCommand("player", [&players](const nlohmann::json&) {
        // GetCurrentPlayer is dereferenced below, so this test has to stay first.
        if (!players.HasCurrentPlayer()) return nlohmann::json{{"ok", false}, {"error", "No player is logged in."}};
        return nlohmann::json{{"ok", true},
                              {"player", nlohmann::json::parse(ToJsonText(WriteRecord(*players.GetCurrentPlayer())))}};
    });
    // The name popup's text field, typed into from outside.
    console.AddCommand("nameInput", [&nameEdit](const nlohmann::json& request) {
        // The contains test comes first because operator[] on a const JSON object needs the key to
        // exist.
        if (!request.contains("text") || !request["text"].is_string()) {
            return nlohmann::json{{"ok", false}, {"error", "\"nameInput\" needs a \"text\" string."}};
        }
        nameEdit.SetInputText(request["text"].get<std::string>());
        return nlohmann::json{{"ok", true}, {"text", nameEdit.InputText()}};
    });
}

OnlineSettings LoadShippedSettings() {
    std::string error;
    if (auto settings = OnlineSettings::Load(OnlineSettings::DefaultPath(), &error)) return *settings;
    // Without the word list no name is refused; say so loudly rather than stop the game.
    AddToLog("ONLINE SETTINGS NOT READ: " + error);
    return OnlineSettings{};
}

}  // namespace

GenericErrorController& AddMessagePopup(World& world) {
    return world.Add<GenericErrorController>(world.Get<Scene>(), PopupStack::In(world));
}

void AddOnlineServices(World& world, const OnlineSetup& setup) {
    Scene& scene = world.Get<Scene>();
    KeyValueStore& settings = world.Get<KeyValueStore>();
    AssetStorage& catalogue = world.Get<AssetStorage>();
    PlayerController& players = world.Get<PlayerController>();
    const bool appleSupported = setup.signIn.AppleSupported();

    GenericErrorController& messages = world.Get<GenericErrorController>();
    CredentialStore& credentials = world.Add<CredentialStore>(world.Get<SecureStore>(), world.TryGet<AccountKeyring>());
    // Shared by the server and the accounts: a proof that PlayerAccounts offers lands in the very
    // object the server was given.
    LinkProofs& linkProofs = world.Add<LinkProofs>();
    Server& server = world.Add<Server>(*setup.http, credentials, setup.baseUrl);
    server.SetLinkProofs(&linkProofs);
    server.SetMessageHandler([&messages](const std::string& text) { messages.Show(text); });
    WirePlayerService(players, server, setup.settings);
    // The setup may be a local of the caller, as in AddDefaultOnlineServices, so the world gets
    // its own copy of the settings.
    world.Add<OnlineSettings>(setup.settings);

    TextUtility& text = world.Add<TextUtility>(setup.settings.inappropriateWords);
    PlayerAccounts& accounts = world.Add<PlayerAccounts>(players, settings);
    accounts.SetPlayGamesProofs(&linkProofs, setup.signIn.playGames);
    world.Add<ForcedUpdatePopupController>(scene, setup.web, setup.settings.appStoreUrl, PopupStack::In(world));
    world.Add<OneYearPopupController>(scene, PopupStack::In(world));
    world.Add<NameEditPopupController>(scene, accounts, text, messages, PopupStack::In(world));
    auto& returning = world.Add<ReturningPlayerPopupController>(scene, appleSupported, PopupStack::In(world));
    auto& sync = world.Add<SyncPlayerPopupController>(scene, players, settings, messages, appleSupported,
                                                      PopupStack::In(world));
    auto& landing = world.Add<NewLandingPageController>(scene, catalogue);
    // A confirm menu already in the world is reused, so the login's questions appear on that one.
    auto& confirm = AddIfMissing<PotionConfirmMenuController>(world, scene.Root(), PopupStack::In(world));

    // The name confirm refers to an object in the world, so the lambda's reference stays valid
    // after this function returns. The yes and no callbacks are moved on because this call is
    // their last use.
    LoginController::Screens screens{&landing, &messages, &returning,
                                     [&confirm](const std::string& question, std::function<void()> yes,
                                                std::function<void()> no) {
                                         confirm.SetupNew(question, ConfirmType::Confirm, std::move(yes), std::move(no));
                                     }};
    LoginController::DeviceMemory memory{&credentials, {}};
    // A world without a StorageReport leaves memory.storage at its default value.
    if (const StorageReport* storage = world.TryGet<StorageReport>()) memory.storage = *storage;
    auto& login = world.Add<LoginController>(server, players, accounts, settings, setup.signIn, std::move(screens),
                                             memory);
    // The login's constructor needs the landing screen, so the way back is set afterwards. That is
    // in time: the intro waits one frame before the music and another 1.5 seconds before it can
    // lead to LoginPlayer.
    landing.SetLoginLogic([&login] { login.LoginLogic(); });
    // Audio is looked up when the music starts, so a player added after this wiring is still found
    // and a world without one stays silent.
    landing.SetMusicPlayer([&world](const std::string& list) {
        if (AudioPlayerController* audio = world.TryGet<AudioPlayerController>()) audio->LoadPlayerWithSongList({list});
    });
    WirePopups(login, returning, sync);

    // Start-up: the sign-in services come up and the content is asked for while the landing
    // screen plays its intro.
    world.Add<SocialSdkBootstrap>(setup.signIn, world.Get<Engine>());
    ForcedUpdatePopupController& forced = world.Get<ForcedUpdatePopupController>();
    // Set before Load, so the handler is in place whatever the load finds.
    catalogue.SetForcedUpdateHandler([&forced] { forced.Show(); });
    catalogue.Load(server);

    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) AddAutomation(*console, world);
}

void AddDefaultOnlineServices(World& world, HttpClient& http, WebOpener* web, const BackendChoice& choice) {
    OnlineSetup setup;
    setup.http = &http;
    setup.web = web;
    setup.settings = LoadShippedSettings();

    // The stand-ins' users and key live in the device's own stores.
    DevSignInServices& dev = world.Add<DevSignInServices>(world.Get<SecureStore>(), world.Get<KeyValueStore>(),
                                                          world.Get<Clock>());
    // These pointers are borrowed from dev, which is added to the world, so they do not depend on
    // the local setup.
    setup.signIn = SignInServices{&dev.Facebook(), &dev.PlayGames(), &dev.Apple(), &dev.GameCenter()};

    if (!choice.backendUrl.empty()) {
        setup.baseUrl = choice.backendUrl;
    } else {
        EmbeddedBackend& backend = world.Add<EmbeddedBackend>();
        EmbeddedBackend::Options options{choice.dataFolder, EmbeddedBackend::DefaultAssetsFolder(),
                                         dev.Key().PublicKeyText()};
        std::string error;
        // Headless games and tests reach it in-process (see EmbeddedBackend); the desktop game
        // over a loopback port, like any backend.
        auto* scripted = dynamic_cast<ScriptedHttp*>(&http);
        // The cast gives null for an HttpClient that is not a ScriptedHttp, and that null selects
        // the loopback start.
        const bool started = scripted ? backend.StartInProcess(*scripted, world.Get<Clock>(), options, error)
                                      : backend.StartLoopback(options, error);
        // A failed start is logged and set-up goes on; BaseUrl() is asked for only after a
        // successful one.
        if (!started) AddToLog("EMBEDDED BACKEND NOT STARTED: " + error);
        // A backend that did not start is an unreachable one: a known device plays on its own copy.
        setup.baseUrl = started ? backend.BaseUrl() : EmbeddedBackend::IN_PROCESS_URL;
    }
    AddOnlineServices(world, setup);
}

}  // namespace delvyn
