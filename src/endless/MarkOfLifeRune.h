#pragma once
// Marks the enemy: when it falls, the player heals part of its full health.
// Its description fills {0}, {1}.
#include "endless/Rune.h"

namespace delvyn {

struct MarkOfLifeRune : Rune {
    float maxHealthPercent = 0.0f;  // share of the marked enemy's full health healed when it falls, a fraction

    MarkOfLifeRune() { runeType = RuneType::MarkOfLife; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<MarkOfLifeRune>& Fields();
};

}  // namespace delvyn
