/*
 * Fills a chest card from JSON through a field table, built on first use and then shared, that
 * joins the common card fields with the chest's own coins.
 */
#include "endless/EndlessChestCard.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<EndlessChestCard>& EndlessChestCard::Fields() {
    static const FieldTable<EndlessChestCard> table = FieldTable<EndlessChestCard>("EndlessChestCard")
                                                          .Include(EndlessCard::Fields())
                                                          .Add("coins", &EndlessChestCard::coins);
    return table;
}

bool EndlessChestCard::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

}  // namespace delvyn
