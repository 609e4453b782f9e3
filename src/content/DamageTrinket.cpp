/*
 * Extends the shared Trinket field table with DamageMultiplier; the table is a function-local
 * static, built on the first call and reused after that.
 */
#include "content/DamageTrinket.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<DamageTrinket>& DamageTrinket::Fields() {
    static const FieldTable<DamageTrinket> table = FieldTable<DamageTrinket>("DamageTrinket")
                                                       .Include(Trinket::Fields())
                                                       .Add("DamageMultiplier", &DamageTrinket::DamageMultiplier);
    return table;
}

}  // namespace delvyn
