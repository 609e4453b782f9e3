#pragma once
// Drinks back part of the damage dealt; no fight reads its numbers yet, so it stays lit once activated.
// Its description fills {0}, {1}.
#include "endless/Rune.h"

namespace delvyn {

struct LifeStealRune : Rune {
    float stealPercent = 0.0f;  // share of the damage dealt drunk back, a fraction (0.25 is 25 %)

    LifeStealRune() { runeType = RuneType::LifeSteal; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<LifeStealRune>& Fields();
};

}  // namespace delvyn
