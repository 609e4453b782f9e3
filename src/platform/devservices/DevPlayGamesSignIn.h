#pragma once
// Google Play Games sign-in's local stand-in: authentication succeeds at once as this device's
// made-up Play Games user (DevIdentities), who is also the game-service user the town adopts a name
// from. Like Play Games on a phone, it signs that user in silently when it is initialised. The
// proof it hands out is a signed DevSignInKey token.
#include "platform/Clock.h"
#include "platform/SignIn.h"
#include "platform/devservices/DevIdentities.h"
#include "platform/devservices/DevSignInKey.h"

namespace delvyn {

class DevPlayGamesSignIn : public PlayGamesSignIn {
public:
    DevPlayGamesSignIn(const DevIdentities& identities, const DevSignInKey& key, const Clock& clock);

    void Initialize() override;
    void Authenticate(std::function<void(bool success)> done) override;
    bool IsAuthenticated() const override { return authenticated; }
    SignInIdentity LocalUser() const override;

private:
    const DevIdentities& identities;
    const DevSignInKey& key;
    const Clock& clock;
    bool initialized = false;
    bool authenticated = false;
};

}  // namespace delvyn
