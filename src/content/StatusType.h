#pragma once
// Effect family of a status. None never occurs in content: combat uses it to mark plain physical damage.
// Stored as its integer value in the content document.

namespace delvyn {

enum class StatusType {
    Fire = 0,
    Frost = 1,
    Stun = 2,
    Shock = 3,
    Poison = 4,
    Water = 5,
    Bleed = 6,
    None = 7,
};

}  // namespace delvyn
