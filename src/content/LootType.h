#pragma once
// What a piece of gear is worn as. Loot records are weapons or armour; trinkets are their own records.
// Stored as its integer value in the content document.

namespace delvyn {

enum class LootType {
    Weapon = 0,
    Armor = 1,
    Trinket = 2,
};

}  // namespace delvyn
