#pragma once
// Devices and launches of the game's online part against the embedded backend, in-process: the
// real backend client, login, popups and backend routes, a manual clock and scripted sign-in
// services whose proofs are signed with the key the backend trusts.
//
//   TestBackend backend;                  // one backend, its database in a temporary folder
//   TestDevice phone(backend);            // what survives a restart: stores, network, sign-ins
//   auto launch = std::make_unique<TestLaunch>(phone, backend);   // one run of the game
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/WorldBuilder.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "online/EmbeddedBackend.h"
#include "online/GenericErrorController.h"
#include "online/LoginController.h"
#include "online/NewLandingPageController.h"
#include "online/OnlineServices.h"
#include "online/ReturningPlayerPopupController.h"
#include "online/Server.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "platform/devservices/DevSignInClock.h"
#include "platform/devservices/DevSignInKey.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryAccountKeyring.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/MemorySecureStore.h"
#include "platform/headless/RecordingWebOpener.h"
#include "platform/headless/ScriptedHttp.h"
#include "platform/headless/ScriptedSignIn.h"
#include "platform/headless/SeededRandom.h"
#include "profile/PlayerController.h"
#include "shell/PotionConfirmMenuController.h"

namespace delvyn::test {

inline OnlineSettings TestOnlineSettings() {
    OnlineSettings settings;
    settings.appStoreUrl = "https://store.example/delvyn";
    settings.supportEmail = "help@delvyn.test";
    settings.inappropriateWords = {"ogre", "troll", "goblin"};
    return settings;
}

class TestBackend {
public:
    TestBackend() : key(DevSignInKey::Generate()) {
        std::string error;
        EmbeddedBackend::Options options{"", EmbeddedBackend::DefaultAssetsFolder(), key.PublicKeyText()};
        started = backend.StartInProcess(hub, clock, options, error);
        EXPECT_TRUE(started) << error;
    }

    // A proof the backend believes, for a user of a sign-in service.
    std::string Proof(SignInProvider provider, const std::string& userId) const {
        return key.Issue(provider, userId, UnixSeconds(clock));
    }

    ManualClock clock;
    DevSignInKey key;
    ScriptedHttp hub;  // the first client; devices attach their own
    EmbeddedBackend backend;
    bool started = false;
};

// What a device keeps between launches.
struct TestDevice {
    explicit TestDevice(TestBackend& backend) { backend.backend.AttachInProcess(http); }

    SignInServices SignIn() { return SignInServices{&facebook, &playGames, &apple, &gameCenter}; }

    MemoryKeyValueStore settings;
    MemorySecureStore secure;
    MemoryAccountKeyring keyring;
    // What the next launch's storage found lost.
    StorageReport storage;
    ScriptedHttp http;
    RecordingWebOpener web;
    ScriptedFacebook facebook;
    ScriptedPlayGames playGames;
    ScriptedApple apple;
    ScriptedGameCenter gameCenter;
};

// One run of the game on a device: built like the game's own world, up to the online services.
class TestLaunch {
public:
    TestLaunch(TestDevice& phone, TestBackend& server, std::string appVersion = "1.0.0",
               OnlineSettings settings = TestOnlineSettings())
        : device(phone), backend(server) {
        WorldBuilder build(world, {backend.clock, random, device.settings, &device.secure, &device.keyring,
                                   &device.storage, &device.http});
        build.WithEngine().WithCatalogue(std::move(appVersion)).WithBuiltInPictures().WithPlayers(AddMessagePopup(world));
        log = &world.Get<DebugLog>();
        engine = &build.GetEngine();
        engine->SetClampDelta(false);
        scene = &build.GetScene();
        catalogue = &build.Catalogue();
        players = &build.Players();

        OnlineSetup setup;
        setup.http = &device.http;
        setup.baseUrl = EmbeddedBackend::IN_PROCESS_URL;
        setup.signIn = device.SignIn();
        setup.settings = std::move(settings);
        setup.web = &device.web;
        AddOnlineServices(world, setup);
        Get<NewLandingPageController>().SetTownSetup([this] { ++townSetups; });
    }

    template <class T>
    T& Get() {
        return world.Get<T>();
    }

    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 30.0) {
        world.MakeCurrent();
        return engine->RunUntil(done, limitSeconds, [this](double s) { backend.clock.Advance(s); });
    }
    void RunFor(double seconds) {
        world.MakeCurrent();
        engine->RunFor(seconds, [this](double s) { backend.clock.Advance(s); });
    }

    bool Showing(const std::string& path) const {
        const Node* node = scene->Find(path);
        return node && node->ActiveInHierarchy();
    }
    // Taps a button like a finger would (what covers it gets the tap). False when not tappable.
    // A deliberate tap: the player has read the panel, so the input guard is over first.
    bool Tap(const std::string& path) {
        world.MakeCurrent();
        if (const double guard = engine->TapGuardLeft(); guard > 0.0) RunFor(guard + 1e-4);
        Node* node = scene->Find(path);
        if (!node || !node->ActiveInHierarchy()) return false;
        const Vec2 centre = node->WorldRect().Center();
        if (scene->HitTest(centre.x, centre.y) != node) return false;
        engine->QueueTap(centre.x, centre.y);
        engine->Step();
        return true;
    }

    // Start-up has run to the new-player question (or timed out).
    bool ReachQuestion() {
        return RunUntil([this] { return Get<PotionConfirmMenuController>().IsOpen(); });
    }
    // Logged in and on the way to the town: the landing's zoom-out has set the town up.
    bool ReachTown() {
        return RunUntil([this] { return townSetups > 0 && !Showing("landing"); });
    }
    std::string Status() { return Get<NewLandingPageController>().StatusText(); }
    GenericErrorController& Messages() { return Get<GenericErrorController>(); }

    TestDevice& device;
    TestBackend& backend;
    SeededRandom random{3};
    World world;
    DebugLog* log = nullptr;
    Engine* engine = nullptr;
    Scene* scene = nullptr;
    AssetStorage* catalogue = nullptr;
    PlayerController* players = nullptr;
    int townSetups = 0;
};

}  // namespace delvyn::test
