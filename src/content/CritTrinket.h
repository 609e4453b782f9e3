#pragma once
// Raises the critical-hit chance by the whole part of AddedCritChance.
#include "content/Trinket.h"

namespace delvyn {

struct CritTrinket : Trinket {
    float AddedCritChance = 0.0f;

    static const FieldTable<CritTrinket>& Fields();

    bool operator==(const CritTrinket&) const = default;
};

}  // namespace delvyn
