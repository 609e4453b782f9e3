#pragma once
// A trinket the player can buy with gems and wear. The kind is picked by TrinketType when the
// content is read; None (or an unknown type) keeps these fields and has no effect.
#include <string>

#include "content/Rarity.h"
#include "content/TrinketType.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct Trinket {
    virtual ~Trinket() = default;

    int TrinketID = 0;
    std::string Name;
    std::string VagueDescription;
    std::string FunctionalDescription;
    std::string Description;
    int Cost = 0;
    int RequiredLevel = 0;
    std::string InGameImage;
    std::string InGameImageKey;
    std::string TrinketBagKey;
    std::string LockedBagKey;
    delvyn::Rarity Rarity = Rarity::Common;
    delvyn::TrinketType TrinketType = TrinketType::None;

    static const FieldTable<Trinket>& Fields();

    bool operator==(const Trinket&) const = default;
};

}  // namespace delvyn
