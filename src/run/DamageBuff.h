#pragma once
// A berserker potion's effect: extra strike damage for a number of fights.

namespace delvyn {

struct DamageBuff {
    int damage = 0;
    int duration = 0;  // fights left
};

}  // namespace delvyn
