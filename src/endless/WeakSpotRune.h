#pragma once
// Finds the enemy's weak spot: more critical blows while active.
// Its description fills {0}, {1}.
#include "endless/Rune.h"

namespace delvyn {

struct WeakSpotRune : Rune {
    float extraCritChance = 0.0f;  // extra critical chance, in percentage points

    WeakSpotRune() { runeType = RuneType::WeakSpot; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<WeakSpotRune>& Fields();
};

}  // namespace delvyn
