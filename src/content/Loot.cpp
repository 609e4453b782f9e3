/*
 * Maps the twelve members of Loot to text names in a single flat table. Weapons and armour share
 * this one record and are told apart by LootType, unlike cards and quests, which have derived
 * types with tables of their own.
 */
#include "content/Loot.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Loot>& Loot::Fields() {
    // The text is the name in the data and the member pointer says where the value lives, so
    // renaming a C++ member does not require a new text name.
    static const FieldTable<Loot> table = FieldTable<Loot>("Loot")
                                              .Add("LootID", &Loot::LootID)
                                              .Add("Name", &Loot::Name)
                                              .Add("Rarity", &Loot::Rarity)
                                              .Add("Value", &Loot::Value)
                                              .Add("InGameImage", &Loot::InGameImage)
                                              .Add("InGameImageKey", &Loot::InGameImageKey)
                                              .Add("LootType", &Loot::LootType)
                                              .Add("WeaponType", &Loot::WeaponType)
                                              .Add("Damage", &Loot::Damage)
                                              .Add("Health", &Loot::Health)
                                              .Add("Description", &Loot::Description)
                                              .Add("StatusID", &Loot::StatusID);
    return table;
}

}  // namespace delvyn
