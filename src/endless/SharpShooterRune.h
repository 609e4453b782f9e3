#pragma once
// Steadies the aim; no fight reads its numbers yet, so it stays lit once activated.
// Its description fills {0}, {1}.
#include "endless/Rune.h"

namespace delvyn {

struct SharpShooterRune : Rune {
    float extraAccuracyPercent = 0.0f;  // extra accuracy, a fraction

    SharpShooterRune() { runeType = RuneType::SharpShooter; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<SharpShooterRune>& Fields();
};

}  // namespace delvyn
