/*
 * Ties the field names of an insert-background record to the members that hold them.
 */
#include "content/CardInsertBackground.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<CardInsertBackground>& CardInsertBackground::Fields() {
    // Built on the first call and shared by later ones, so references to it stay valid.
    static const FieldTable<CardInsertBackground> table =
        FieldTable<CardInsertBackground>("CardInsertBackground")
            .Add("CardInsertBackgroundID", &CardInsertBackground::CardInsertBackgroundID)
            .Add("CardInsertBackgroundImage", &CardInsertBackground::CardInsertBackgroundImage)
            .Add("CardInsertBackgroundKey", &CardInsertBackground::CardInsertBackgroundKey);
    return table;
}

}  // namespace delvyn
