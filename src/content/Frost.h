#pragma once
// Frozen: the bearer's own strike damage is multiplied (rounded down in the campaign).
#include "content/Status.h"

namespace delvyn {

struct Frost : Status {
    float DamageReductionMultiplier = 0.0f;

    static const FieldTable<Frost>& Fields();

    bool operator==(const Frost&) const = default;
};

}  // namespace delvyn
