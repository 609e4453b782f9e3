#pragma once
// Sign in with Apple's local stand-in: an Apple ID credential for this device's made-up Apple user
// (DevIdentities), answered at once; a user id of "" answers with an error. The identity token is a
// signed DevSignInKey token. Supported unless told otherwise (to try the game as on a platform
// without Sign in with Apple).
#include "platform/Clock.h"
#include "platform/SignIn.h"
#include "platform/devservices/DevIdentities.h"
#include "platform/devservices/DevSignInKey.h"

namespace delvyn {

class DevAppleSignIn : public AppleSignIn {
public:
    DevAppleSignIn(const DevIdentities& identities, const DevSignInKey& key, const Clock& clock, bool supported = true);

    bool IsSupported() const override { return supported; }
    void Update() override {}
    double SecondsToNextUpdate() const override { return -1.0; }
    void RequestAppleIdCredential(std::function<void(AppleCredentialKind kind, const SignInIdentity&)> done) override;

private:
    const DevIdentities& identities;
    const DevSignInKey& key;
    const Clock& clock;
    bool supported = true;
};

}  // namespace delvyn
