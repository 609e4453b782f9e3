#pragma once
// What a registration hands its caller: the keys of the answer map, each present or not.
//   succeeded: usernameTaken = false and player = the new account's record
//   refused:   usernameTaken = true (no player)
//   failed:    error = "Network error"
#include <optional>
#include <string>

#include "profile/Player.h"

namespace delvyn {

struct RegisterPlayerAnswer {
    std::optional<bool> usernameTaken;
    std::optional<Player> player;
    std::optional<std::string> error;
};

}  // namespace delvyn
