/*
 * Maps the three fields of a trinket bag picture to their JSON keys. The table includes no other,
 * because the record has no base type, and it is created when Fields is first called.
 */
#include "content/TrinketBagImage.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<TrinketBagImage>& TrinketBagImage::Fields() {
    static const FieldTable<TrinketBagImage> table = FieldTable<TrinketBagImage>("TrinketBagImage")
                                                         .Add("TrinketBagImageID", &TrinketBagImage::TrinketBagImageID)
                                                         .Add("TrinketBagImageUrl", &TrinketBagImage::TrinketBagImageUrl)
                                                         .Add("TrinketBagImageKey", &TrinketBagImage::TrinketBagImageKey);
    return table;
}

}  // namespace delvyn
