/*
 * Ties the field names of a card-frame record to the members that hold them.
 */
#include "content/CardBase.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<CardBase>& CardBase::Fields() {
    // Built on the first call; later calls return the same table.
    static const FieldTable<CardBase> table = FieldTable<CardBase>("CardBase")
                                                  .Add("CardBaseID", &CardBase::CardBaseID)
                                                  .Add("CardBaseImage", &CardBase::CardBaseImage)
                                                  .Add("CardBaseKey", &CardBase::CardBaseKey);
    return table;
}

}  // namespace delvyn
