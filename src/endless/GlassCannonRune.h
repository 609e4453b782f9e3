#pragma once
// Hits harder and is hit harder for whole fights while active.
// Its description fills {0}, {1}, {2}.
#include "endless/Rune.h"

namespace delvyn {

struct GlassCannonRune : Rune {
    float damageMultiplier = 0.0f;  // extra damage dealt, a fraction
    float healthReduction = 0.0f;   // extra damage taken, a fraction

    GlassCannonRune() { runeType = RuneType::GlassCannon; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<GlassCannonRune>& Fields();
};

}  // namespace delvyn
