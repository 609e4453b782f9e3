/*
 * Ties a bonfire card's field names to its members, on top of those every encounter card has.
 */
#include "content/BonfireCard.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<BonfireCard>& BonfireCard::Fields() {
    // Built once, on the first call.
    static const FieldTable<BonfireCard> table = FieldTable<BonfireCard>("BonfireCard")
                                                     .Include(EncounterCard::Fields())
                                                     .Add("HealthRecover", &BonfireCard::HealthRecover);
    return table;
}

}  // namespace delvyn
