#pragma once
// Soaked: as Frost, with its own multiplier.
#include "content/Status.h"

namespace delvyn {

struct Water : Status {
    float DamageReductionMultiplierWater = 0.0f;

    static const FieldTable<Water>& Fields();

    bool operator==(const Water&) const = default;
};

}  // namespace delvyn
