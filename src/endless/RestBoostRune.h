#pragma once
// Makes campfires heal more while active.
// Its description fills {0}, {1}.
#include "endless/Rune.h"

namespace delvyn {

struct RestBoostRune : Rune {
    float boostPercent = 0.0f;  // extra healing at a campfire, in percent (25 is 25 %)

    RestBoostRune() { runeType = RuneType::RestBoost; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<RestBoostRune>& Fields();
};

}  // namespace delvyn
