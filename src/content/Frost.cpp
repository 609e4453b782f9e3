/*
 * Adds Frost's own multiplier to the entries that Status supplies, so the shared status fields are
 * not bound a second time here.
 */
#include "content/Frost.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Frost>& Frost::Fields() {
    static const FieldTable<Frost> table = FieldTable<Frost>("Frost")
                                               .Include(Status::Fields())
                                               .Add("DamageReductionMultiplier", &Frost::DamageReductionMultiplier);
    return table;
}

}  // namespace delvyn
