#pragma once
// The local stand-ins for every sign-in service, with the key they sign with and the users they
// sign in as. The game builds one when no real SDKs are present; the embedded backend trusts its
// public key.
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/devservices/DevAppleSignIn.h"
#include "platform/devservices/DevFacebookLogin.h"
#include "platform/devservices/DevGameCenterPlayer.h"
#include "platform/devservices/DevIdentities.h"
#include "platform/devservices/DevPlayGamesSignIn.h"
#include "platform/devservices/DevSignInKey.h"

namespace delvyn {

class DevSignInServices {
public:
    DevSignInServices(SecureStore& secure, KeyValueStore& settings, const Clock& clock);
    DevSignInServices(const DevSignInServices&) = delete;
    DevSignInServices& operator=(const DevSignInServices&) = delete;

    FacebookLogin& Facebook() { return facebook; }
    PlayGamesSignIn& PlayGames() { return playGames; }
    AppleSignIn& Apple() { return apple; }
    GameCenterPlayer& GameCenter() { return gameCenter; }
    const DevSignInKey& Key() const { return key; }
    DevIdentities& Identities() { return identities; }

private:
    DevSignInKey key;
    DevIdentities identities;
    DevFacebookLogin facebook;
    DevPlayGamesSignIn playGames;
    DevAppleSignIn apple;
    DevGameCenterPlayer gameCenter;
};

}  // namespace delvyn
