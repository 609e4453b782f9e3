/*
 * Ties the field names of an insert-frame record to the members that hold them.
 */
#include "content/CardInsert.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<CardInsert>& CardInsert::Fields() {
    // Built on the first call and shared by later ones, so references to it stay valid.
    static const FieldTable<CardInsert> table = FieldTable<CardInsert>("CardInsert")
                                                    .Add("CardInsertID", &CardInsert::CardInsertID)
                                                    .Add("CardInsertImage", &CardInsert::CardInsertImage)
                                                    .Add("CardInsertKey", &CardInsert::CardInsertKey);
    return table;
}

}  // namespace delvyn
