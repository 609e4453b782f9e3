#pragma once
// Stunned: chance in percent that the bearer loses its strike.
#include "content/Status.h"

namespace delvyn {

struct Stun : Status {
    float HitChance = 0.0f;

    static const FieldTable<Stun>& Fields();

    bool operator==(const Stun&) const = default;
};

}  // namespace delvyn
