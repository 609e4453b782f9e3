#pragma once
// One row of the endless leaderboard, as the backend lists it and as built for the current player.
#include <string>

#include "platform/JsonFwd.h"

namespace delvyn {

struct ScoreLeaderboard {
    int playerID = 0;
    std::string name;
    int score = 0;
    int cardbackID = 0;

    static const FieldTable<ScoreLeaderboard>& Fields();

    bool operator==(const ScoreLeaderboard&) const = default;
};

}  // namespace delvyn
