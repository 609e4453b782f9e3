/*
 * Binds the JSON keys common to shop offers to their members; EndlessRune reads itself through
 * this table, which is built on the first call and then shared.
 */
#include "endless/EndlessLoot.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<EndlessLoot>& EndlessLoot::Fields() {
    static const FieldTable<EndlessLoot> table = FieldTable<EndlessLoot>("EndlessLoot")
                                                     .Add("cost", &EndlessLoot::cost)
                                                     .Add("lootType", &EndlessLoot::lootType)
                                                     .Add("overrideSprite", &EndlessLoot::overrideSprite);
    return table;
}

}  // namespace delvyn
