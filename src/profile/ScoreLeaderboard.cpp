/*
 * Binds each member of a leaderboard row to its JSON key.
 */
#include "profile/ScoreLeaderboard.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<ScoreLeaderboard>& ScoreLeaderboard::Fields() {
    // Initialised once, on the first call; later calls return the same table. A member added to
    // the struct needs its own Add here to become part of it.
    static const FieldTable<ScoreLeaderboard> table = FieldTable<ScoreLeaderboard>("ScoreLeaderboard")
                                                          .Add("playerID", &ScoreLeaderboard::playerID)
                                                          .Add("name", &ScoreLeaderboard::name)
                                                          .Add("score", &ScoreLeaderboard::score)
                                                          .Add("cardbackID", &ScoreLeaderboard::cardbackID);
    return table;
}

}  // namespace delvyn
