#pragma once
// The outside sign-in services the login and the link offer use. They belong to whoever made them
// (the platform's real SDKs, the local stand-ins, or a test) and outlive the online services.
#include "platform/SignIn.h"

namespace delvyn {

struct SignInServices {
    FacebookLogin* facebook = nullptr;
    PlayGamesSignIn* playGames = nullptr;
    AppleSignIn* apple = nullptr;
    GameCenterPlayer* gameCenter = nullptr;

    bool AppleSupported() const { return apple && apple->IsSupported(); }
};

}  // namespace delvyn
