#pragma once
// What the fight sequence keeps from a fight's start to its end.
#include <memory>

#include "content/EnemyCard.h"
#include "content/Status.h"

namespace delvyn {

struct FightState {
    std::shared_ptr<const EnemyCard> enemy;
    bool isCombatOver = false;
    bool isPlayerDead = false;
    bool isEnemyDead = false;
    bool noMisses = true;
    bool enemyIsGolden = false;
    bool playerFirst = false;
    std::shared_ptr<const Status> enemyPoison;
    std::shared_ptr<const Status> playerPoison;
    bool didEnemyDie = false;
    int round = 0;
};

}  // namespace delvyn
