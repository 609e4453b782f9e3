/*
 * Holds the field table shared by the trinket kinds, from identity and texts to price, image keys,
 * rarity and type. ResistTrinket includes it ahead of its own fields, so a key added here must not
 * clash with one used there.
 */
#include "content/Trinket.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Trinket>& Trinket::Fields() {
    // The quoted names are the keys of the content document and are independent of the members.
    // Renaming a member leaves stored content readable, whereas changing a string breaks the match
    // with existing documents.
    static const FieldTable<Trinket> table = FieldTable<Trinket>("Trinket")
                                                 .Add("TrinketID", &Trinket::TrinketID)
                                                 .Add("Name", &Trinket::Name)
                                                 .Add("VagueDescription", &Trinket::VagueDescription)
                                                 .Add("FunctionalDescription", &Trinket::FunctionalDescription)
                                                 .Add("Description", &Trinket::Description)
                                                 .Add("Cost", &Trinket::Cost)
                                                 .Add("RequiredLevel", &Trinket::RequiredLevel)
                                                 .Add("InGameImage", &Trinket::InGameImage)
                                                 .Add("InGameImageKey", &Trinket::InGameImageKey)
                                                 .Add("TrinketBagKey", &Trinket::TrinketBagKey)
                                                 .Add("LockedBagKey", &Trinket::LockedBagKey)
                                                 .Add("Rarity", &Trinket::Rarity)
                                                 .Add("TrinketType", &Trinket::TrinketType);
    return table;
}

}  // namespace delvyn
