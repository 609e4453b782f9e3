#pragma once
// Facebook login's local stand-in: it signs in at once as this device's made-up Facebook user
// (DevIdentities), grants the permissions asked for, and answers "/me?fields=email" with that
// user's e-mail. The access token it hands out is a signed DevSignInKey token.
#include "platform/Clock.h"
#include "platform/SignIn.h"
#include "platform/devservices/DevIdentities.h"
#include "platform/devservices/DevSignInKey.h"

namespace delvyn {

class DevFacebookLogin : public FacebookLogin {
public:
    DevFacebookLogin(const DevIdentities& identities, const DevSignInKey& key, const Clock& clock);

    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void(bool ok)> done) override;
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) override;
    bool IsLoggedIn() const override { return loggedIn; }
    SignInIdentity AccessToken() const override;
    std::vector<std::string> GrantedPermissions() const override { return granted; }
    void GraphRequest(const std::string& query,
                      std::function<void(const std::map<std::string, std::string>& result)> done) override;

private:
    const DevIdentities& identities;
    const DevSignInKey& key;
    const Clock& clock;
    bool initialized = false;
    bool loggedIn = false;
    std::string userId;
    std::vector<std::string> granted;
};

}  // namespace delvyn
