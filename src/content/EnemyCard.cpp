/*
 * Extends the shared card table with an enemy's own seven fields, so that one table covers the
 * whole record.
 */
#include "content/EnemyCard.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<EnemyCard>& EnemyCard::Fields() {
    // The inherited card members come in through Include and are not repeated. A new member needs
    // its own Add line here, whereas the defaulted operator== picks it up by itself.
    static const FieldTable<EnemyCard> table = FieldTable<EnemyCard>("EnemyCard")
                                                   .Include(EncounterCard::Fields())
                                                   .Add("Health", &EnemyCard::Health)
                                                   .Add("Damage", &EnemyCard::Damage)
                                                   .Add("Armor", &EnemyCard::Armor)
                                                   .Add("EnemyType", &EnemyCard::EnemyType)
                                                   .Add("StatusID", &EnemyCard::StatusID)
                                                   .Add("ExperienceGiven", &EnemyCard::ExperienceGiven)
                                                   .Add("MostOften", &EnemyCard::MostOften);
    return table;
}

}  // namespace delvyn
