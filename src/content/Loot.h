#pragma once
// A weapon or a piece of armour. Ids grow with strength within each LootType; ids 1 and 2
// are the starting gear.
#include <string>

#include "content/LootType.h"
#include "content/Rarity.h"
#include "content/WeaponType.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct Loot {
    int LootID = 0;
    std::string Name;
    delvyn::Rarity Rarity = Rarity::Common;
    int Value = 0;
    std::string InGameImage;
    std::string InGameImageKey;
    delvyn::LootType LootType = LootType::Weapon;
    delvyn::WeaponType WeaponType = WeaponType::None;
    int Damage = 0;
    int Health = 0;
    std::string Description;
    int StatusID = 0;

    static const FieldTable<Loot>& Fields();

    bool operator==(const Loot&) const = default;
};

}  // namespace delvyn
