/*
 * Puts HealthMultiplier beside the fields of Trinket, whose table is completed first because it is
 * asked for while this one is built.
 */
#include "content/HealthTrinket.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<HealthTrinket>& HealthTrinket::Fields() {
    static const FieldTable<HealthTrinket> table = FieldTable<HealthTrinket>("HealthTrinket")
                                                       .Include(Trinket::Fields())
                                                       .Add("HealthMultiplier", &HealthTrinket::HealthMultiplier);
    return table;
}

}  // namespace delvyn
