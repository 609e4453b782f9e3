#pragma once
// An offer of a shop checkpoint: the base of endless gear and rune offers. Gear grows dearer with
// each lap; a rune's price never changes.
#include <string>

#include "endless/EndlessLap.h"
#include "endless/EndlessLootType.h"
#include "platform/JsonFwd.h"

namespace delvyn {

class JsonReadError;

struct EndlessLoot {
    virtual ~EndlessLoot() = default;

    int cost = 0;  // base price in blue coins
    EndlessLootType lootType = EndlessLootType::Gear;
    std::string overrideSprite;  // a gear item's picture when set

    virtual int GetCost(const EndlessLap& lap) const = 0;
    virtual bool ReadJson(const Json& in, JsonReadError& error) = 0;

    static const FieldTable<EndlessLoot>& Fields();
};

}  // namespace delvyn
