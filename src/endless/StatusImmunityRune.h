#pragma once
// The elemental shield: enemy blows inflict no status while active.
// Its description fills {0}.
#include "endless/Rune.h"

namespace delvyn {

struct StatusImmunityRune : Rune {
    StatusImmunityRune() { runeType = RuneType::ElementalShield; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<StatusImmunityRune>& Fields();
};

}  // namespace delvyn
