/*
 * Extends the shared status field table with the stun's own hit chance.
 */
#include "content/Stun.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Stun>& Stun::Fields() {
    static const FieldTable<Stun> table =
        FieldTable<Stun>("Stun").Include(Status::Fields()).Add("HitChance", &Stun::HitChance);
    return table;
}

}  // namespace delvyn
