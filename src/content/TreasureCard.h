#pragma once
// A treasure chest: a chance of coins in a range and a chance of a number of gear draws from
// a loot group.
#include "content/EncounterCard.h"

namespace delvyn {

struct TreasureCard : EncounterCard {
    float CurrencyMin = 0.0f;
    float CurrencyMax = 0.0f;
    float CurrencyChance = 0.0f;
    int LootGroupID = 0;
    int EquipmentMin = 0;
    int EquipmentMax = 0;
    float EquipmentChance = 0.0f;

    static const FieldTable<TreasureCard>& Fields();

    bool operator==(const TreasureCard&) const = default;
};

}  // namespace delvyn
