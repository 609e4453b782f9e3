#pragma once
// An endurance potion's effect: extra hit points that absorb damage first, for a number of fights.

namespace delvyn {

struct HealthBuff {
    int health = 0;    // extra hit points left
    int duration = 0;  // fights left
};

}  // namespace delvyn
