/*
 * Reads a campfire card from JSON: the table includes EndlessCard's fields and adds healAmount, so
 * a single Read call fills the inherited and the own members.
 */
#include "endless/EndlessRestCard.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<EndlessRestCard>& EndlessRestCard::Fields() {
    static const FieldTable<EndlessRestCard> table = FieldTable<EndlessRestCard>("EndlessRestCard")
                                                         .Include(EndlessCard::Fields())
                                                         .Add("healAmount", &EndlessRestCard::healAmount);
    return table;
}

bool EndlessRestCard::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

}  // namespace delvyn
