#pragma once
// Brings the sign-in services up while the first screen loads: Facebook login is initialised (the
// app-activation event goes out at once when it already is, otherwise once initialisation
// succeeds), Google Play Games is initialised and activated, and Sign in with Apple, where the
// platform supports it, gets its per-frame update.
#include "online/SignInServices.h"

namespace delvyn {

class Engine;

class SocialSdkBootstrap {
public:
    static constexpr const char* FACEBOOK_INIT_FAILED = "Failed to Initialize the Facebook SDK";

    SocialSdkBootstrap(SignInServices services, Engine& engine);
    ~SocialSdkBootstrap();
    SocialSdkBootstrap(const SocialSdkBootstrap&) = delete;
    SocialSdkBootstrap& operator=(const SocialSdkBootstrap&) = delete;

private:
    Engine& engine;
    int appleUpdate = 0;
};

}  // namespace delvyn
