#pragma once
// Effect family of a trinket; None (or any unknown value) has no effect.
// Stored as its integer value in the content document.

namespace delvyn {

enum class TrinketType {
    None = 0,
    Damage = 1,
    Health = 2,
    Accuracy = 3,
    Resist = 4,
    Crit = 5,
};

}  // namespace delvyn
