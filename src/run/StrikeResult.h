#pragma once
// What the player's strike tells the fight: how long to wait, whether the enemy died, whether the
// strike did no damage.

namespace delvyn {

struct StrikeResult {
    float waitTime = 0.0f;
    bool didEnemyDie = false;
    bool miss = false;
};

}  // namespace delvyn
