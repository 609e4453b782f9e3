#pragma once
// A chest in an endless pile: blue coins for the checkpoints' shops, more on later laps.
#include "endless/EndlessCard.h"

namespace delvyn {

struct EndlessChestCard : EndlessCard {
    int coins = 0;

    int GetCoins(const EndlessLap& lap) const { return coins + lap.GetBlueCoinMod(); }

    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<EndlessChestCard>& Fields();
};

}  // namespace delvyn
