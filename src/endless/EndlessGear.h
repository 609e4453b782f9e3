#pragma once
// A weapon or armour of the endless dungeon: a campaign loot record (name, picture, weapon type,
// whether it is a weapon, base numbers) with endless overrides. Its damage and health grow with
// the lap in which it is bought; whoever equips it keeps the numbers of that moment. The
// catalogue's loot is bound when the endless content is read.
#include <memory>
#include <string>

#include "content/Loot.h"
#include "content/Rarity.h"
#include "endless/EndlessLoot.h"

namespace delvyn {

struct EndlessGear : EndlessLoot {
    std::string key;  // how the endless file names it (shops and starting gear refer to it)
    int gearID = 0;   // LootID of a campaign weapon or armour
    std::string overrideName;
    int overrideAttack = 0;                  // base damage when above 0, else the loot's Damage
    int overrideHealth = 0;                  // base health when above 0, else the loot's Health
    int overrideStatusID = 0;                // status when above 0, else the loot's StatusID
    Rarity overrideRarity = Rarity::Common;  // the background drawn behind it

    std::shared_ptr<const Loot> loot;  // the catalogue's record of gearID

    int GetCost(const EndlessLap& lap) const override { return cost + lap.GetCostMod(); }
    int GetDamage(const EndlessLap& lap) const { return BaseDamage() + lap.GetPlayerDamageMod(); }
    int GetHealth(const EndlessLap& lap) const { return BaseHealth() + lap.GetPlayerHealthMod(); }
    int GetStatusID() const;
    std::string GetName() const;
    // overrideSprite when set, else the catalogue picture of the loot.
    std::string GetSprite() const;
    // A weapon exactly when the catalogue's loot is one; everything else is worn as armour.
    bool IsWeapon() const;

    int BaseDamage() const;
    int BaseHealth() const;

    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<EndlessGear>& Fields();
};

}  // namespace delvyn
