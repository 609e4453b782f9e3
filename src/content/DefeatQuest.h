#pragma once
// Defeat enemies: EnemyID 0 or less counts any enemy; NoMisses counts only fights without a
// miss and resets after one with a miss.
#include "content/Quest.h"

namespace delvyn {

struct DefeatQuest : Quest {
    int EnemyID = 0;
    bool NoMisses = false;

    static const FieldTable<DefeatQuest>& Fields();

    bool operator==(const DefeatQuest&) const = default;
};

}  // namespace delvyn
