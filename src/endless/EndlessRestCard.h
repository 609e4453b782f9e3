#pragma once
// A campfire in an endless pile: heals the player, more on later laps.
#include "endless/EndlessCard.h"

namespace delvyn {

struct EndlessRestCard : EndlessCard {
    int healAmount = 0;

    int GetHealAmount(const EndlessLap& lap) const { return healAmount + lap.GetHealingMod(); }

    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<EndlessRestCard>& Fields();
};

}  // namespace delvyn
