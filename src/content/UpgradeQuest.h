#pragma once
// Buy gear upgrades for one loot type.
#include "content/LootType.h"
#include "content/Quest.h"

namespace delvyn {

struct UpgradeQuest : Quest {
    LootType UpgradeType = LootType::Weapon;

    static const FieldTable<UpgradeQuest>& Fields();

    bool operator==(const UpgradeQuest&) const = default;
};

}  // namespace delvyn
