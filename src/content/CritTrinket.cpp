/*
 * Builds the crit trinket's field table once, on first use, from Trinket's shared fields plus
 * AddedCritChance, and returns that same table afterwards.
 */
#include "content/CritTrinket.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<CritTrinket>& CritTrinket::Fields() {
    static const FieldTable<CritTrinket> table = FieldTable<CritTrinket>("CritTrinket")
                                                     .Include(Trinket::Fields())
                                                     .Add("AddedCritChance", &CritTrinket::AddedCritChance);
    return table;
}

}  // namespace delvyn
