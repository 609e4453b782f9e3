/*
 * Joins the whole-number PoisonDamage to the fields of Status, in a table built on first use.
 */
#include "content/Poison.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Poison>& Poison::Fields() {
    static const FieldTable<Poison> table =
        FieldTable<Poison>("Poison").Include(Status::Fields()).Add("PoisonDamage", &Poison::PoisonDamage);
    return table;
}

}  // namespace delvyn
