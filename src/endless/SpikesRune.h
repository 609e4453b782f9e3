#pragma once
// Wounds every enemy as its fight starts while active.
// Its description fills {0}, {1}.
#include "endless/Rune.h"

namespace delvyn {

struct SpikesRune : Rune {
    int damagePerEnemy = 0;  // damage each enemy takes when its fight starts

    SpikesRune() { runeType = RuneType::Spikes; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<SpikesRune>& Fields();
};

}  // namespace delvyn
