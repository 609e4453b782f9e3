/*
 * Extends the common quest record with one weapon family, which stays None until a value is set.
 */
#pragma once
// Use a weapon family.
#include "content/Quest.h"
#include "content/WeaponType.h"

namespace delvyn {

struct WeaponTypeQuest : Quest {
    WeaponType WeaponUseType = WeaponType::None;

    static const FieldTable<WeaponTypeQuest>& Fields();

    bool operator==(const WeaponTypeQuest&) const = default;
};

}  // namespace delvyn
