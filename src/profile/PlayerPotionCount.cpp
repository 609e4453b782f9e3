/*
 * Maps a potion type's integer value to the matching count in the record, and gives the JSON layer
 * the field table for the same record. Both count lookups go through one array of member pointers,
 * so its order must follow the potion type's values.
 */
#include "profile/PlayerPotionCount.h"

#include "platform/Json.h"

namespace delvyn {

namespace {

using CountMember = int PlayerPotionCount::*;

// Indexed by the potion type's value.
constexpr CountMember COUNT_BY_TYPE[PlayerPotionCount::TYPE_COUNT] = {
    &PlayerPotionCount::BerserkerPotionCount, &PlayerPotionCount::EndurancePotionCount,
    &PlayerPotionCount::BarrierPotionCount,   &PlayerPotionCount::ClairvoyancePotionCount,
    &PlayerPotionCount::SwiftnessPotionCount, &PlayerPotionCount::RecoveryPotionCount,
    &PlayerPotionCount::FortunePotionCount,
};

}  // namespace

int* PlayerPotionCount::CountByType(int potionType) {
    // The range check comes before the array is indexed: 2 yields BarrierPotionCount, while -1 and
    // 7 yield nullptr, which callers must test for.
    if (potionType < 0 || potionType >= TYPE_COUNT) return nullptr;
    return &(this->*COUNT_BY_TYPE[potionType]);
}

const int* PlayerPotionCount::CountByType(int potionType) const {
    // The cast is sound because the non-const overload only picks an address and writes nothing;
    // the result becomes pointer-to-const again on return.
    return const_cast<PlayerPotionCount*>(this)->CountByType(potionType);
}

const FieldTable<PlayerPotionCount>& PlayerPotionCount::Fields() {
    // Built on the first call and shared by later ones.
    static const FieldTable<PlayerPotionCount> table =
        FieldTable<PlayerPotionCount>("PlayerPotionCount")
            .Add("PlayerPotionCountID", &PlayerPotionCount::PlayerPotionCountID)
            .Add("BerserkerPotionCount", &PlayerPotionCount::BerserkerPotionCount)
            .Add("EndurancePotionCount", &PlayerPotionCount::EndurancePotionCount)
            .Add("BarrierPotionCount", &PlayerPotionCount::BarrierPotionCount)
            .Add("ClairvoyancePotionCount", &PlayerPotionCount::ClairvoyancePotionCount)
            .Add("SwiftnessPotionCount", &PlayerPotionCount::SwiftnessPotionCount)
            .Add("RecoveryPotionCount", &PlayerPotionCount::RecoveryPotionCount)
            .Add("FortunePotionCount", &PlayerPotionCount::FortunePotionCount);
    return table;
}

}  // namespace delvyn
