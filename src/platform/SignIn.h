#pragma once
// The outside sign-in services the game links accounts to: Facebook login, Google Play Games,
// Sign in with Apple and Game Center. Real SDKs plug in behind these; the build ships local
// stand-ins (devservices) whose signed tokens the reference backend can verify, and tests script
// them (headless). Every callback arrives on the main thread.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace delvyn {

enum class SignInProvider { Facebook, GooglePlayGames, Apple, GameCenter };

// What a completed sign-in yields. `proof` is the token the backend checks before it trusts
// `userId`; it is a secret and never logged.
struct SignInIdentity {
    std::string userId;
    std::string displayName;
    std::string proof;
};

class FacebookLogin {
public:
    virtual ~FacebookLogin() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void(bool ok)> done) = 0;
    virtual void ActivateApp() = 0;
    // Logs in with read permissions; afterwards IsLoggedIn() tells whether it worked (cancel: no).
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual SignInIdentity AccessToken() const = 0;
    virtual std::vector<std::string> GrantedPermissions() const = 0;
    // A Graph request by GET; the result is the answer's fields (e.g. "email"), empty on failure.
    virtual void GraphRequest(const std::string& query,
                              std::function<void(const std::map<std::string, std::string>& result)> done) = 0;
};

class PlayGamesSignIn {
public:
    virtual ~PlayGamesSignIn() = default;
    virtual void Initialize() = 0;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual SignInIdentity LocalUser() const = 0;
};

enum class AppleCredentialKind { AppleId, Password, Error };

class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;
    virtual bool IsSupported() const = 0;
    virtual void Update() = 0;  // per frame, where supported
    // Real seconds until Update has work: 0 for every frame, negative when it has none.
    virtual double SecondsToNextUpdate() const = 0;
    virtual void RequestAppleIdCredential(std::function<void(AppleCredentialKind kind, const SignInIdentity&)> done) = 0;
};

class GameCenterPlayer {
public:
    virtual ~GameCenterPlayer() = default;
    virtual bool IsAuthenticated() const = 0;
    virtual SignInIdentity LocalPlayer() const = 0;
};

}  // namespace delvyn
