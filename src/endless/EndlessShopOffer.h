#pragma once
// One offer on the endless shop's list: the gear or rune record on sale, how a piece of gear
// compares with what the player wears, and whether a rune is the next level of an owned one. The
// shop builds the list afresh each time it is shown; its entries and its detail page read them.
#include <memory>

#include "endless/EndlessGear.h"
#include "endless/EndlessRune.h"
#include "run/Comparing.h"

namespace delvyn {

struct EndlessShopOffer {
    std::shared_ptr<const EndlessLoot> loot;
    Comparing comparing = Comparing::Same;  // gear against the worn piece; Same for runes
    bool isUpgrade = false;                 // a rune that raises an owned kind by one level

    // The record as gear or as a rune offer; null when it is the other kind.
    const EndlessGear* Gear() const { return dynamic_cast<const EndlessGear*>(loot.get()); }
    const EndlessRune* RuneOffer() const { return dynamic_cast<const EndlessRune*>(loot.get()); }
    const Rune* GetRune() const {
        const EndlessRune* offer = RuneOffer();
        return offer ? offer->rune.get() : nullptr;
    }
    // What the shop calls it: the gear's name or the rune's display name.
    std::string Name() const {
        if (const EndlessGear* gear = Gear()) return gear->GetName();
        const Rune* rune = GetRune();
        return rune ? rune->displayName : std::string();
    }
};

}  // namespace delvyn
