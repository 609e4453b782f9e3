/*
 * Ties the field names of a card's main-picture record to the members that hold them.
 */
#include "content/CardImage.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<CardImage>& CardImage::Fields() {
    // Built on the first call; later calls return the same table.
    static const FieldTable<CardImage> table = FieldTable<CardImage>("CardImage")
                                                   .Add("CardImageID", &CardImage::CardImageID)
                                                   .Add("CardImageImage", &CardImage::CardImageImage)
                                                   .Add("CardImageKey", &CardImage::CardImageKey);
    return table;
}

}  // namespace delvyn
