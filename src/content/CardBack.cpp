/*
 * Ties the field names of a card-back record to the members that hold them.
 */
#include "content/CardBack.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<CardBack>& CardBack::Fields() {
    // Built on the first call; later calls return the same table.
    static const FieldTable<CardBack> table = FieldTable<CardBack>("CardBack")
                                                  .Add("CardBackID", &CardBack::CardBackID)
                                                  .Add("CardBackImage", &CardBack::CardBackImage)
                                                  .Add("CardBackKey", &CardBack::CardBackKey);
    return table;
}

}  // namespace delvyn
