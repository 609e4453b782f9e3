/*
 * Binds each member of Gift to its text name in one table, built on first use.
 */
#include "content/Gift.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Gift>& Gift::Fields() {
    // Players is bound as plain text, not as a list, so splitting it into ids is left to the code
    // that uses it. ExpirationDate goes in as a DateTime, so the table has to support that type.
    static const FieldTable<Gift> table = FieldTable<Gift>("Gift")
                                              .Add("GiftID", &Gift::GiftID)
                                              .Add("IsGlobal", &Gift::IsGlobal)
                                              .Add("Players", &Gift::Players)
                                              .Add("Name", &Gift::Name)
                                              .Add("Message", &Gift::Message)
                                              .Add("Gems", &Gift::Gems)
                                              .Add("Coins", &Gift::Coins)
                                              .Add("ExpirationDate", &Gift::ExpirationDate);
    return table;
}

}  // namespace delvyn
