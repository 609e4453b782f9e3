#include "SignInService.h"

namespace delvyn::backend {

std::string_view SignInServiceName(SignInService service) {
    switch (service) {
        case SignInService::Facebook: return "facebook";
        case SignInService::PlayGames: return "playgames";
        case SignInService::Apple: return "apple";
    }
    return "";
}

std::string_view SignInServiceField(SignInService service) {
    switch (service) {
        case SignInService::Facebook: return "FBID";
        case SignInService::PlayGames: return "PlayGamesID";
        case SignInService::Apple: return "AppleUserID";
    }
    return "";
}

std::string_view SignInServiceTitle(SignInService service) {
    switch (service) {
        case SignInService::Facebook: return "Facebook";
        case SignInService::PlayGames: return "Google Play Games";
        case SignInService::Apple: return "Apple";
    }
    return "";
}

std::optional<SignInService> SignInServiceByName(std::string_view name) {
    for (SignInService service : ALL_SIGN_IN_SERVICES) {
        if (SignInServiceName(service) == name) return service;
    }
    return std::nullopt;
}

}  // namespace delvyn::backend
