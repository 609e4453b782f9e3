#pragma once
// Game Center's local stand-in. Game Center exists only on Apple's platforms, so off them its local
// player is never authenticated and has no identity.
#include "platform/SignIn.h"

namespace delvyn {

class DevGameCenterPlayer : public GameCenterPlayer {
public:
    bool IsAuthenticated() const override { return false; }
    SignInIdentity LocalPlayer() const override { return {}; }
};

}  // namespace delvyn
