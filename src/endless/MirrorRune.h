#pragma once
// Turns part of every enemy blow back on the enemy while active.
// Its description fills {0}, {1}.
#include "endless/Rune.h"

namespace delvyn {

struct MirrorRune : Rune {
    float reflectedDamage = 0.0f;  // share of each enemy blow turned back on the enemy, a fraction

    MirrorRune() { runeType = RuneType::Mirror; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<MirrorRune>& Fields();
};

}  // namespace delvyn
