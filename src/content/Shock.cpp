/*
 * Builds the field table of a shock on top of the shared Status fields, pairing each of its two
 * percentages with the key it is stored under.
 */
#include "content/Shock.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Shock>& Shock::Fields() {
    static const FieldTable<Shock> table = FieldTable<Shock>("Shock")
                                               .Include(Status::Fields())
                                               .Add("DamageToSelfPercent", &Shock::DamageToSelfPercent)
                                               .Add("ChanceToHitSelfPercent", &Shock::ChanceToHitSelfPercent);
    return table;
}

}  // namespace delvyn
