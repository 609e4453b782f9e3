#pragma once
// Shocked: with ChanceToHitSelfPercent the bearer's strike turns on itself for
// DamageToSelfPercent (a factor) times its own damage.
#include "content/Status.h"

namespace delvyn {

struct Shock : Status {
    float DamageToSelfPercent = 0.0f;
    float ChanceToHitSelfPercent = 0.0f;

    static const FieldTable<Shock>& Fields();

    bool operator==(const Shock&) const = default;
};

}  // namespace delvyn
