#pragma once
// An elemental imbue: a rune whose numbers no fight reads yet; it stays lit once activated.
// Its description fills {0}.
#include "endless/Rune.h"

namespace delvyn {

struct ElementalRune : Rune {
    ElementalRune() { runeType = RuneType::ElementalImbue; }

    std::vector<std::string> DescriptionValues() const override;
    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<ElementalRune>& Fields();
};

}  // namespace delvyn
