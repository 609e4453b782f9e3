/*
 * Lays out a treasure card for the JSON layer: the fields common to encounter cards, then the coin
 * range with its chance, then the loot group with the draw range and chance for gear.
 */
#include "content/TreasureCard.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<TreasureCard>& TreasureCard::Fields() {
    // Initialised once, on the first call; later calls return the same object, so a reference to
    // it may be kept.
    static const FieldTable<TreasureCard> table = FieldTable<TreasureCard>("TreasureCard")
                                                      .Include(EncounterCard::Fields())
                                                      .Add("CurrencyMin", &TreasureCard::CurrencyMin)
                                                      .Add("CurrencyMax", &TreasureCard::CurrencyMax)
                                                      .Add("CurrencyChance", &TreasureCard::CurrencyChance)
                                                      .Add("LootGroupID", &TreasureCard::LootGroupID)
                                                      .Add("EquipmentMin", &TreasureCard::EquipmentMin)
                                                      .Add("EquipmentMax", &TreasureCard::EquipmentMax)
                                                      .Add("EquipmentChance", &TreasureCard::EquipmentChance);
    return table;
}

}  // namespace delvyn
