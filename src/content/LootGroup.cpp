#include "content/LootGroup.h"

namespace delvyn {

const FieldTable<LootGroup>& LootGroup::Fields() {
    static const FieldTable<LootGroup> table = FieldTable<LootGroup>("LootGroup")
                                     .Add("LootGroupID", &LootGroup::LootGroupID)
                                     .Add("LootGroupItems", &LootGroup::LootGroupItems);
    return table;
}

}  // namespace delvyn
