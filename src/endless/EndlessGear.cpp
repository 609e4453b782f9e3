/*
 * Reads a gear record through a field table and answers its base numbers, status, name and
 * picture. In each lookup the record's own override wins, then the bound campaign loot, then 0 or
 * an empty string. Reading fills gearID but not the loot pointer, so until that is bound only
 * overrides show and nothing counts as a weapon.
 */
#include "endless/EndlessGear.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<EndlessGear>& EndlessGear::Fields() {
    // Built once on first use, with the inherited loot fields included first.
    static const FieldTable<EndlessGear> table = FieldTable<EndlessGear>("EndlessGear")
                                                     .Include(EndlessLoot::Fields())
                                                     .Add("key", &EndlessGear::key)
                                                     .Add("gearID", &EndlessGear::gearID)
                                                     .Add("overrideName", &EndlessGear::overrideName)
                                                     .Add("overrideAttack", &EndlessGear::overrideAttack)
                                                     .Add("overrideHealth", &EndlessGear::overrideHealth)
                                                     .Add("overrideStatusID", &EndlessGear::overrideStatusID)
                                                     .Add("overrideRarity", &EndlessGear::overrideRarity);
    return table;
}

bool EndlessGear::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

int EndlessGear::BaseDamage() const {
    // Zero means unset, so an override cannot force 0: with a loot Damage of 10, an override of 0
    // still gives 10.
    if (overrideAttack > 0) return overrideAttack;
    return loot ? loot->Damage : 0;
}

int EndlessGear::BaseHealth() const {
    if (overrideHealth > 0) return overrideHealth;
    return loot ? loot->Health : 0;
}

int EndlessGear::GetStatusID() const {
    if (overrideStatusID > 0) return overrideStatusID;
    return loot ? loot->StatusID : 0;
}

std::string EndlessGear::GetName() const {
    if (!overrideName.empty()) return overrideName;
    return loot ? loot->Name : std::string();
}

std::string EndlessGear::GetSprite() const {
    if (!overrideSprite.empty()) return overrideSprite;
    return loot ? loot->InGameImageKey : std::string();
}

bool EndlessGear::IsWeapon() const { return loot && loot->LootType == LootType::Weapon; }

}  // namespace delvyn
