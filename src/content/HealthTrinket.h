#pragma once
// Bonus armour health: ceiling(HealthMultiplier x base health) - base health.
#include "content/Trinket.h"

namespace delvyn {

struct HealthTrinket : Trinket {
    float HealthMultiplier = 0.0f;

    static const FieldTable<HealthTrinket>& Fields();

    bool operator==(const HealthTrinket&) const = default;
};

}  // namespace delvyn
