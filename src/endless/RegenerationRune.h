#pragma once
// Heals a little at the start of every card while active.
// Its description fills {0}, {1}.
#include "endless/Rune.h"

namespace delvyn {

struct RegenerationRune : Rune {
    int healthPerCard = 0;  // health restored at the start of every card

    RegenerationRune() { runeType = RuneType::Regeneration; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<RegenerationRune>& Fields();
};

}  // namespace delvyn
