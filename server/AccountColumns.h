#pragma once
// Column names shared by the SQL of both stores. They are fixed names, never built from input.
#include <string>

#include "SignInService.h"

namespace delvyn::backend {

inline std::string SignInColumn(SignInService service) {
    switch (service) {
        case SignInService::Facebook: return "fb_id";
        case SignInService::PlayGames: return "play_games_id";
        case SignInService::Apple: return "apple_user_id";
    }
    return "";
}

}  // namespace delvyn::backend
