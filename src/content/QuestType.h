#pragma once
// What counts as progress for a quest.
// Stored as its integer value in the content document.

namespace delvyn {

enum class QuestType {
    Defeat = 0,
    Loot = 1,
    UsePotion = 2,
    Upgrade = 3,
    Continue = 4,
    Sell = 5,
    WeaponType = 6,
    ZoneAttempts = 7,
    ElementalAttacks = 8,
    FleeWith = 9,
};

}  // namespace delvyn
