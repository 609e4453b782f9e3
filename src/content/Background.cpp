/*
 * Ties the field names of a background record to the members that hold them.
 */
#include "content/Background.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Background>& Background::Fields() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const FieldTable<Background> table = FieldTable<Background>("Background")
                                                    .Add("BackgroundID", &Background::BackgroundID)
                                                    .Add("BackgroundImage", &Background::BackgroundImage)
                                                    .Add("BackgroundKey", &Background::BackgroundKey);
    return table;
}

}  // namespace delvyn
