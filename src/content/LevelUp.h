#pragma once
// One row of the level table: the experience a player of Level must gather to reach the
// next level.
#include "platform/JsonFwd.h"

namespace delvyn {

struct LevelUp {
    int LevelUpID = 0;
    int Level = 0;
    int ExperienceRequired = 0;

    static const FieldTable<LevelUp>& Fields();

    bool operator==(const LevelUp&) const = default;
};

}  // namespace delvyn
