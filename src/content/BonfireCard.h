#pragma once
// A rest card: heals the player when played.
#include "content/EncounterCard.h"

namespace delvyn {

struct BonfireCard : EncounterCard {
    int HealthRecover = 0;

    static const FieldTable<BonfireCard>& Fields();

    bool operator==(const BonfireCard&) const = default;
};

}  // namespace delvyn
