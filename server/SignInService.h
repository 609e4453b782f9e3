#pragma once
// The outside sign-in services a player can link an account to and log in with on a new device.
// Each has a name (used in sign-in tokens and the settings file) and the player record field that
// holds the service's user id.
#include <array>
#include <optional>
#include <string_view>

namespace delvyn::backend {

enum class SignInService { Facebook, PlayGames, Apple };

inline constexpr std::array<SignInService, 3> ALL_SIGN_IN_SERVICES = {SignInService::Facebook, SignInService::PlayGames,
                                                                      SignInService::Apple};

// "facebook", "playgames", "apple".
std::string_view SignInServiceName(SignInService service);
// "FBID", "PlayGamesID", "AppleUserID".
std::string_view SignInServiceField(SignInService service);
// "Facebook", "Google Play Games", "Apple": for sentences shown to the player.
std::string_view SignInServiceTitle(SignInService service);
std::optional<SignInService> SignInServiceByName(std::string_view name);

}  // namespace delvyn::backend
