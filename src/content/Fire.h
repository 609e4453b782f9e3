#pragma once
// Burning: plain damage the bearer receives is multiplied (rounded up).
#include "content/Status.h"

namespace delvyn {

struct Fire : Status {
    float DamageReceivedMultiplier = 0.0f;

    static const FieldTable<Fire>& Fields();

    bool operator==(const Fire&) const = default;
};

}  // namespace delvyn
