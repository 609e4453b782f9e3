#pragma once
// Builds the online part of the game into a World: the backend client, the start-up screens and
// popups, the account setters and the login, and starts start-up (the content request, the
// sign-in services, the landing screen). The world must already hold the platform services, the
// Engine, the Scene, the AutomationConsole, AssetStorage, the message popup and PlayerController.
#include <filesystem>
#include <string>

#include "online/OnlineSettings.h"
#include "online/SignInServices.h"
#include "platform/Http.h"
#include "platform/Web.h"

namespace delvyn {

class GenericErrorController;
class World;

struct OnlineSetup {
    HttpClient* http = nullptr;
    std::string baseUrl;
    SignInServices signIn;
    OnlineSettings settings;
    WebOpener* web = nullptr;
};

// Where the game's default backend comes from.
struct BackendChoice {
    // Given (--backend): that server, reached with `http`. Empty: the embedded backend.
    std::string backendUrl;
    // The embedded backend's folder; empty: a temporary one (the device's stores are in memory).
    std::filesystem::path dataFolder;
};

// The message popup, on the world's scene. It comes before the player service, which shows its
// account problem on it.
GenericErrorController& AddMessagePopup(World& world);

void AddOnlineServices(World& world, const OnlineSetup& setup);

// The game's own choice: the local stand-in sign-in services and, without a backend URL, the
// embedded backend (in-process when `http` is a ScriptedHttp, else on a loopback port), each added
// to the world; the shipped online settings. Then AddOnlineServices.
void AddDefaultOnlineServices(World& world, HttpClient& http, WebOpener* web, const BackendChoice& choice);

}  // namespace delvyn
