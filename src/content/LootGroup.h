#pragma once
// A weighted loot table that chests draw gear from (AssetStorage::GetRandomLootByGroup).
#include <vector>

#include "content/LootGroupItem.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct LootGroup {
    int LootGroupID = 0;
    std::vector<LootGroupItem> LootGroupItems;

    static const FieldTable<LootGroup>& Fields();

    bool operator==(const LootGroup&) const = default;
};

}  // namespace delvyn
