#pragma once
// Deployment settings of the online part of the game (assets/online/settings.json): the address of
// the game's page in the app store (the forced-update popup opens it), the support e-mail address
// (shown when no account can be found), the inappropriate-word list the name rules test
// against, and the help popup's terms-of-use and privacy-policy pages. Nothing in it is secret.
// A World service once the online part is built.
#include <optional>
#include <string>
#include <vector>

#include "platform/JsonFwd.h"

namespace delvyn {

struct OnlineSettings {
    std::string appStoreUrl;
    std::string supportEmail;
    std::string termsOfUseUrl;
    std::string privacyPolicyUrl;
    std::vector<std::string> inappropriateWords;

    // The shipped file in the game's data folder.
    static std::string DefaultPath();
    // None (with `error` set) when the file cannot be read or a key has the wrong type. Words that
    // are not 3 to 10 lower-case letters are left out, each with a debug line.
    static std::optional<OnlineSettings> Load(const std::string& path, std::string* error = nullptr);
    static std::optional<OnlineSettings> FromJson(const Json& document, std::string* error = nullptr);
};

}  // namespace delvyn
