/*
 * Binds a group's id and its list of items, whose elements are records with a field table of their
 * own, LootGroupItem::Fields().
 */
#include "content/LootGroup.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<LootGroup>& LootGroup::Fields() {
    static const FieldTable<LootGroup> table = FieldTable<LootGroup>("LootGroup")
                                                   .Add("LootGroupID", &LootGroup::LootGroupID)
                                                   .Add("LootGroupItems", &LootGroup::LootGroupItems);
    return table;
}

}  // namespace delvyn
