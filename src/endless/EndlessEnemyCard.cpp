/*
 * Lists the JSON fields of an endless enemy card and works out its base numbers and picture, which
 * the header's getters raise by the lap's modifiers.
 */
#include "endless/EndlessEnemyCard.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<EndlessEnemyCard>& EndlessEnemyCard::Fields() {
    // Built on the first call and shared afterwards; Include brings in the fields common to the
    // endless cards, so one Read fills both.
    static const FieldTable<EndlessEnemyCard> table = FieldTable<EndlessEnemyCard>("EndlessEnemyCard")
                                                          .Include(EndlessCard::Fields())
                                                          .Add("enemyID", &EndlessEnemyCard::enemyID)
                                                          .Add("overrideDamage", &EndlessEnemyCard::overrideDamage)
                                                          .Add("overrideHealth", &EndlessEnemyCard::overrideHealth)
                                                          .Add("overrideStatusID", &EndlessEnemyCard::overrideStatusID);
    return table;
}

bool EndlessEnemyCard::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

int EndlessEnemyCard::BaseDamage() const {
    // An override of 7 beats a catalogue Damage of 4; an override of 0 or less gives 4, or 0 while
    // no enemy is bound.
    if (overrideDamage > 0) return overrideDamage;
    return enemy ? enemy->Damage : 0;
}

int EndlessEnemyCard::BaseHealth() const {
    if (overrideHealth > 0) return overrideHealth;
    return enemy ? enemy->Health : 0;
}

std::string EndlessEnemyCard::GetSprite() const {
    if (!overrideSprite.empty()) return overrideSprite;
    return enemy ? enemy->CardImageKey : std::string();
}

}  // namespace delvyn
