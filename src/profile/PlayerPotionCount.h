#pragma once
// Potions the player owns, one count per potion type (in the potion type's order).
#include "platform/JsonFwd.h"

namespace delvyn {

struct PlayerPotionCount {
    int PlayerPotionCountID = 0;
    int BerserkerPotionCount = 0;
    int EndurancePotionCount = 0;
    int BarrierPotionCount = 0;
    int ClairvoyancePotionCount = 0;
    int SwiftnessPotionCount = 0;
    int RecoveryPotionCount = 0;
    int FortunePotionCount = 0;

    static constexpr int TYPE_COUNT = 7;

    // The count for a potion type's integer value; nullptr for a value outside the seven types.
    int* CountByType(int potionType);
    const int* CountByType(int potionType) const;

    static const FieldTable<PlayerPotionCount>& Fields();

    bool operator==(const PlayerPotionCount&) const = default;
};

}  // namespace delvyn
