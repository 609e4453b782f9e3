#pragma once
// A rune as a shop offers it: its price (which never grows) and the rune record it grants. The
// rune catalogue (RuneUtility) holds one per kind and level.
#include <memory>

#include "endless/EndlessLoot.h"
#include "endless/Rune.h"

namespace delvyn {

struct EndlessRune : EndlessLoot {
    std::shared_ptr<const Rune> rune;

    EndlessRune() { lootType = EndlessLootType::Rune; }

    int GetCost(const EndlessLap&) const override { return cost; }
    // The offer's own keys; the rune under "rune" is read by its kind (see EndlessContent).
    bool ReadJson(const Json& in, JsonReadError& error) override;
};

}  // namespace delvyn
