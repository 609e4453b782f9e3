/*
 * Starts the sign-in services from the constructor, skipping those that are null, and takes the
 * Apple update out of the frame loop again on destruction.
 */
#include "online/SocialSdkBootstrap.h"

#include "common/DebugLog.h"
#include "platform/Engine.h"

namespace delvyn {

SocialSdkBootstrap::SocialSdkBootstrap(SignInServices services, Engine& frameLoop) : engine(frameLoop) {
    if (FacebookLogin* facebook = services.facebook) {
        if (facebook->IsInitialized()) {
            facebook->ActivateApp();
        } else {
            // Captures the service and not this, so the callback may arrive after the bootstrap is
            // gone.
            facebook->Initialize([facebook](bool ok) {
                if (ok) facebook->ActivateApp();
                else AddToLog(FACEBOOK_INIT_FAILED);
            });
        }
    }
    if (services.AppleSupported()) {
        AppleSignIn* apple = services.apple;
        appleUpdate = engine.AddUpdate([apple](float) { apple->Update(); },
                                       [apple] { return apple->SecondsToNextUpdate(); });
    }
    if (services.playGames) services.playGames->Initialize();
}

SocialSdkBootstrap::~SocialSdkBootstrap() {
    // 0 means no update was added.
    if (appleUpdate != 0) engine.RemoveUpdate(appleUpdate);
}

}  // namespace delvyn
