#pragma once
// Lets enemy blows pass through the player now and then while active.
// Its description fills {0}, {1}.
#include "endless/Rune.h"

namespace delvyn {

struct InvisibilityRune : Rune {
    int dodgeChance = 0;  // chance in percent that an enemy blow misses

    InvisibilityRune() { runeType = RuneType::Invisibility; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<InvisibilityRune>& Fields();
};

}  // namespace delvyn
