#pragma once
// Drink potions of one type.
#include "content/Quest.h"

namespace delvyn {

struct PotionUseQuest : Quest {
    PotionType PotionUseType = PotionType::Berserker;

    static const FieldTable<PotionUseQuest>& Fields();

    bool operator==(const PotionUseQuest&) const = default;
};

}  // namespace delvyn
