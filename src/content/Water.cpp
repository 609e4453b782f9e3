/*
 * Combines the shared status fields with the water multiplier, whose key carries the Water suffix
 * just as the member does.
 */
#include "content/Water.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Water>& Water::Fields() {
    static const FieldTable<Water> table = FieldTable<Water>("Water")
                                               .Include(Status::Fields())
                                               .Add("DamageReductionMultiplierWater",
                                                    &Water::DamageReductionMultiplierWater);
    return table;
}

}  // namespace delvyn
