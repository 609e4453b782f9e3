#pragma once
// Bonus weapon damage: ceiling(DamageMultiplier x base damage) - base damage.
#include "content/Trinket.h"

namespace delvyn {

struct DamageTrinket : Trinket {
    float DamageMultiplier = 0.0f;

    static const FieldTable<DamageTrinket>& Fields();

    bool operator==(const DamageTrinket&) const = default;
};

}  // namespace delvyn
