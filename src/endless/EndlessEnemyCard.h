#pragma once
// An enemy of an endless pile: a campaign enemy (its picture and base numbers) with endless
// overrides. The campaign enemy's own status is never used here: only overrideStatusID inflicts
// one. The catalogue enemy is bound when the endless content is read.
#include <memory>
#include <string>

#include "content/EnemyCard.h"
#include "endless/EndlessCard.h"

namespace delvyn {

struct EndlessEnemyCard : EndlessCard {
    int enemyID = 0;           // CardID of a campaign enemy
    int overrideDamage = 0;    // base damage when above 0, else the enemy's Damage
    int overrideHealth = 0;    // base health when above 0, else the enemy's Health
    int overrideStatusID = 0;  // status its blows may inflict; 0 or less for none

    std::shared_ptr<const EnemyCard> enemy;  // the catalogue's card of enemyID

    int GetEnemyDamage(const EndlessLap& lap) const { return BaseDamage() + lap.GetEnemyDamageMod(); }
    int GetEnemyHealth(const EndlessLap& lap) const { return BaseHealth() + lap.GetEnemyHealthMod(); }
    int GetStatusID() const { return overrideStatusID; }
    // overrideSprite when set, else the campaign card's picture.
    std::string GetSprite() const;

    int BaseDamage() const;
    int BaseHealth() const;

    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<EndlessEnemyCard>& Fields();
};

}  // namespace delvyn
