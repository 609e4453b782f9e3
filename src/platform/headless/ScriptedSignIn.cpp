/*
 * Answers sign-in calls before they return, storing the new state first so that a callback already
 * sees it.
 */
#include "platform/headless/ScriptedSignIn.h"

namespace delvyn {

void ScriptedFacebook::Initialize(std::function<void(bool ok)> done) {
    initialized = initSucceeds;
    if (done) done(initSucceeds);
}

void ScriptedFacebook::LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) {
    ++logins;
    lastPermissions = permissions;
    // Overwrites the earlier state, so a failed login after a successful one leaves the player
    // logged out.
    loggedIn = loginSucceeds;
    // The callback carries no result; the caller learns the outcome from IsLoggedIn().
    if (done) done();
}

void ScriptedFacebook::GraphRequest(const std::string& query,
                                    std::function<void(const std::map<std::string, std::string>&)> done) {
    graphQueries.push_back(query);
    if (done) done(graphAnswer);
}

void ScriptedPlayGames::Authenticate(std::function<void(bool success)> done) {
    ++attempts;
    authenticated = succeeds;
    if (done) done(succeeds);
}

void ScriptedApple::RequestAppleIdCredential(std::function<void(AppleCredentialKind, const SignInIdentity&)> done) {
    ++requests;
    if (done) done(answer, identity);
}

}  // namespace delvyn
