#include "platform/devservices/DevPlayGamesSignIn.h"

#include "platform/devservices/DevSignInClock.h"

namespace delvyn {

DevPlayGamesSignIn::DevPlayGamesSignIn(const DevIdentities& users, const DevSignInKey& signingKey, const Clock& time)
    : identities(users), key(signingKey), clock(time) {}

void DevPlayGamesSignIn::Initialize() {
    // A desktop has no game service that signs the player in on its own: the stand-in account is
    // signed in only when the player asks for it (a link, or a login on a new device).
    initialized = true;
    authenticated = false;
}

void DevPlayGamesSignIn::Authenticate(std::function<void(bool success)> done) {
    authenticated = initialized && !identities.For(SignInProvider::GooglePlayGames).userId.empty();
    if (done) done(authenticated);
}

SignInIdentity DevPlayGamesSignIn::LocalUser() const {
    if (!authenticated) return {};
    DevIdentities::Identity user = identities.For(SignInProvider::GooglePlayGames);
    return SignInIdentity{user.userId, user.displayName,
                          key.Issue(SignInProvider::GooglePlayGames, user.userId, UnixSeconds(clock))};
}

}  // namespace delvyn
