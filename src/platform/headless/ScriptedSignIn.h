/*
 * Public fields act as both script and record: a test sets outcomes and identities before a call
 * and reads flags and counters after it. The four classes share no state, so a login on one leaves
 * the others as they were. Getters return the fields as they stand, without checking that they
 * agree with each other.
 */
#pragma once
// Sign-in services for tests: each answers from what the test set beforehand, at once, and
// records how often it was asked.
#include <map>
#include <string>
#include <vector>

#include "platform/SignIn.h"

namespace delvyn {

class ScriptedFacebook : public FacebookLogin {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void(bool ok)> done) override;
    void ActivateApp() override { ++activations; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) override;
    bool IsLoggedIn() const override { return loggedIn; }
    // Returned even while loggedIn is false, so a test of a cancelled login has to set the
    // identity it wants seen.
    SignInIdentity AccessToken() const override { return identity; }
    // Independent of the permissions asked for: a login records those in lastPermissions and
    // leaves granted alone.
    std::vector<std::string> GrantedPermissions() const override { return granted; }
    void GraphRequest(const std::string& query,
                      std::function<void(const std::map<std::string, std::string>& result)> done) override;

    // What the next login does: succeed as `identity` with `granted`, or be cancelled.
    bool loginSucceeds = true;
    // Copied into initialized by Initialize(), so a failing call also clears an earlier success.
    bool initSucceeds = true;
    SignInIdentity identity;
    std::vector<std::string> granted;
    // Given to every GraphRequest() whatever its query; a test changes it between calls to vary
    // the answer.
    std::map<std::string, std::string> graphAnswer;
    bool initialized = false;
    bool loggedIn = false;
    int activations = 0;
    int logins = 0;
    std::vector<std::string> lastPermissions;
    std::vector<std::string> graphQueries;
};

class ScriptedPlayGames : public PlayGamesSignIn {
public:
    void Initialize() override { initialized = true; }
    void Authenticate(std::function<void(bool success)> done) override;
    bool IsAuthenticated() const override { return authenticated; }
    SignInIdentity LocalUser() const override { return identity; }

    // Decides the next Authenticate() and replaces authenticated, so a failed attempt also ends an
    // earlier sign-in.
    bool succeeds = true;
    SignInIdentity identity;
    bool initialized = false;
    bool authenticated = false;
    int attempts = 0;
};

class ScriptedApple : public AppleSignIn {
public:
    bool IsSupported() const override { return supported; }
    void Update() override { ++updates; }
    double SecondsToNextUpdate() const override { return -1.0; }
    void RequestAppleIdCredential(std::function<void(AppleCredentialKind, const SignInIdentity&)> done) override;

    bool supported = true;
    // Handed to the callback together with identity, which is passed unchanged whatever the kind.
    AppleCredentialKind answer = AppleCredentialKind::AppleId;
    SignInIdentity identity;
    int updates = 0;
    int requests = 0;
};

// Has no sign-in call to script, so the test sets authenticated directly.
class ScriptedGameCenter : public GameCenterPlayer {
public:
    bool IsAuthenticated() const override { return authenticated; }
    SignInIdentity LocalPlayer() const override { return identity; }

    bool authenticated = false;
    SignInIdentity identity;
};

}  // namespace delvyn
