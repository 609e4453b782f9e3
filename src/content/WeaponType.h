#pragma once
// Weapon family: picks the attack animation and the hit sound.
// Stored as its integer value in the content document.

namespace delvyn {

enum class WeaponType {
    None = 0,
    Sword = 1,
    Hammer = 2,
    Axe = 3,
    Daggers = 4,
    Bow = 5,
    Staff = 6,
};

}  // namespace delvyn
