#pragma once
// Poisoned or bleeding: the bearer loses PoisonDamage hit points once per round.
#include "content/Status.h"

namespace delvyn {

struct Poison : Status {
    int PoisonDamage = 0;

    static const FieldTable<Poison>& Fields();

    bool operator==(const Poison&) const = default;
};

}  // namespace delvyn
