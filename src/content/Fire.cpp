/*
 * Describes Fire as the fields of Status plus one multiplier, in a table built once and handed out
 * by reference.
 */
#include "content/Fire.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Fire>& Fire::Fields() {
    static const FieldTable<Fire> table = FieldTable<Fire>("Fire")
                                              .Include(Status::Fields())
                                              .Add("DamageReceivedMultiplier", &Fire::DamageReceivedMultiplier);
    return table;
}

}  // namespace delvyn
