#pragma once
// One weighted entry of a loot group: the loot it yields and its relative weight.
#include "platform/JsonFwd.h"

namespace delvyn {

struct LootGroupItem {
    int LootGroupItemID = 0;
    int LootID = 0;
    float Weight = 0.0f;

    static const FieldTable<LootGroupItem>& Fields();

    bool operator==(const LootGroupItem&) const = default;
};

}  // namespace delvyn
