#pragma once
// The player's progress in one zone; stored as its integer value in the player record.

namespace delvyn {

enum class ZoneStatus {
    Locked = 0,
    Unlocked = 1,
    Complete = 2,
};

}  // namespace delvyn
