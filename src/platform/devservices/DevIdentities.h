#pragma once
// Who the local stand-in sign-in services sign in as on this device: one user per service, kept in
// the plain setting DEV_SIGN_IN_IDENTITIES as JSON
//   {"facebook": {"userId": "...", "displayName": "...", "email": "..."}, "playgames": {...},
//    "apple": {...}, "gamecenter": {...}}
// and made up on first use. Change the setting (automation's "setting" command) to play as the
// same user on another device. A user id of "" makes that service's sign-in fail (cancelled).
#include <map>
#include <string>

#include "platform/SignIn.h"
#include "platform/Settings.h"

namespace delvyn {

class DevIdentities {
public:
    static constexpr const char* SETTING = "DEV_SIGN_IN_IDENTITIES";

    struct Identity {
        std::string userId;
        std::string displayName;
        std::string email;
    };

    // Reads the setting, filling in (and storing) a new user for every service it lacks.
    explicit DevIdentities(KeyValueStore& settings);

    // Read afresh each time, so a changed setting counts at the next sign-in.
    Identity For(SignInProvider provider) const;

    static const char* Name(SignInProvider provider);

private:
    std::map<std::string, Identity> Read() const;
    static Identity MadeUp(SignInProvider provider);

    KeyValueStore& settings;
};

}  // namespace delvyn
