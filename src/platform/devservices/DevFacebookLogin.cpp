/*
 * Keeps a login state that LogInWithReadPermissions sets and that AccessToken and GraphRequest
 * depend on. Callbacks run before the calls return.
 */
#include "platform/devservices/DevFacebookLogin.h"

#include "platform/devservices/DevSignInClock.h"

namespace delvyn {

DevFacebookLogin::DevFacebookLogin(const DevIdentities& users, const DevSignInKey& signingKey, const Clock& time)
    : identities(users), key(signingKey), clock(time) {}

void DevFacebookLogin::Initialize(std::function<void(bool ok)> done) {
    initialized = true;
    if (done) done(true);
}

// Each attempt replaces the previous state: an empty user id logs out an earlier user and clears
// the granted permissions.
void DevFacebookLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) {
    userId = identities.For(SignInProvider::Facebook).userId;
    loggedIn = !userId.empty();
    granted = loggedIn ? permissions : std::vector<std::string>{};
    if (done) done();
}

// The id is the one remembered at login, while the display name is read afresh. Each call issues a
// new token stamped with the current time.
SignInIdentity DevFacebookLogin::AccessToken() const {
    if (!loggedIn) return {};
    DevIdentities::Identity user = identities.For(SignInProvider::Facebook);
    return SignInIdentity{userId, user.displayName, key.Issue(SignInProvider::Facebook, userId, UnixSeconds(clock))};
}

// The callback runs in every case; its map is empty when logged out, for another query or without
// an e-mail.
void DevFacebookLogin::GraphRequest(const std::string& query,
                                    std::function<void(const std::map<std::string, std::string>& result)> done) {
    std::map<std::string, std::string> result;
    const std::string email = identities.For(SignInProvider::Facebook).email;
    if (loggedIn && query == "/me?fields=email" && !email.empty()) result["email"] = email;
    if (done) done(result);
}

}  // namespace delvyn
