/*
 * Reads the base keys of an endless card from JSON, through a table that pairs each key with its
 * field; the table is built on the first call and shared by later ones.
 */
#include "endless/EndlessCard.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<EndlessCard>& EndlessCard::Fields() {
    static const FieldTable<EndlessCard> table = FieldTable<EndlessCard>("EndlessCard")
                                                     .Add("overrideSprite", &EndlessCard::overrideSprite)
                                                     .Add("cardType", &EndlessCard::cardType)
                                                     .Add("scoreValue", &EndlessCard::scoreValue);
    return table;
}

bool EndlessCard::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

}  // namespace delvyn
