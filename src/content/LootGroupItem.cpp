/*
 * Binds the three members of a loot group's entry. Weight is a float, unlike the two integer ids,
 * so a fraction such as 0.5 can be held.
 */
#include "content/LootGroupItem.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<LootGroupItem>& LootGroupItem::Fields() {
    static const FieldTable<LootGroupItem> table = FieldTable<LootGroupItem>("LootGroupItem")
                                                       .Add("LootGroupItemID", &LootGroupItem::LootGroupItemID)
                                                       .Add("LootID", &LootGroupItem::LootID)
                                                       .Add("Weight", &LootGroupItem::Weight);
    return table;
}

}  // namespace delvyn
