/*
 * Answers a credential request by looking up the device's Apple user and issuing a token for it,
 * calling the callback before the request returns.
 */
#include "platform/devservices/DevAppleSignIn.h"

#include "platform/devservices/DevSignInClock.h"

namespace delvyn {

DevAppleSignIn::DevAppleSignIn(const DevIdentities& users, const DevSignInKey& signingKey, const Clock& time,
                               bool isSupported)
    : identities(users), key(signingKey), clock(time), supported(isSupported) {}

void DevAppleSignIn::RequestAppleIdCredential(std::function<void(AppleCredentialKind, const SignInIdentity&)> done) {
    // Without a callback nothing is looked up or issued.
    if (!done) return;
    DevIdentities::Identity user = identities.For(SignInProvider::Apple);
    // An unsupported platform and an empty user id give the same Error answer with an empty
    // identity.
    if (!supported || user.userId.empty()) {
        done(AppleCredentialKind::Error, SignInIdentity{});
        return;
    }
    done(AppleCredentialKind::AppleId,
         SignInIdentity{user.userId, user.displayName, key.Issue(SignInProvider::Apple, user.userId, UnixSeconds(clock))});
}

}  // namespace delvyn
