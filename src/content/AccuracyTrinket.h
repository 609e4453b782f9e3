#pragma once
// Lowers the armour miss chance by the whole part of AddedAccuracyPercent.
#include "content/Trinket.h"

namespace delvyn {

struct AccuracyTrinket : Trinket {
    float AddedAccuracyPercent = 0.0f;

    static const FieldTable<AccuracyTrinket>& Fields();

    bool operator==(const AccuracyTrinket&) const = default;
};

}  // namespace delvyn
