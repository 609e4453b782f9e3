/*
 * Binds a potion's id, name, type and two prices in one table. The prices are independent
 * integers: nothing here requires SalePrice to be lower than CurrentPrice.
 */
#include "content/Potion.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Potion>& Potion::Fields() {
    static const FieldTable<Potion> table = FieldTable<Potion>("Potion")
                                                .Add("PotionID", &Potion::PotionID)
                                                .Add("PotionName", &Potion::PotionName)
                                                .Add("PotionType", &Potion::PotionType)
                                                .Add("CurrentPrice", &Potion::CurrentPrice)
                                                .Add("SalePrice", &Potion::SalePrice);
    return table;
}

}  // namespace delvyn
