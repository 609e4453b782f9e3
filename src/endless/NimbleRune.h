#pragma once
// Gives the player a chance to strike first while active.
// Its description fills {0}, {1}.
#include "endless/Rune.h"

namespace delvyn {

struct NimbleRune : Rune {
    float attackFirstChance = 0.0f;  // chance in percent to strike before the enemy

    NimbleRune() { runeType = RuneType::Nimble; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<NimbleRune>& Fields();
};

}  // namespace delvyn
