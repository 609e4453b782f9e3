/*
 * Lists the fields that encounter cards share, each text name bound to a member. The table of a
 * derived card such as EnemyCard takes this one in through Include, so an entry changed here
 * changes there as well.
 */
#include "content/EncounterCard.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<EncounterCard>& EncounterCard::Fields() {
    // A function-local static is built on first use, so a derived table that calls Fields() while
    // building itself gets a finished one, whatever order the source files are initialised in.
    // Threads that arrive during the build wait for it to end.
    static const FieldTable<EncounterCard> table = FieldTable<EncounterCard>("EncounterCard")
                                                       .Add("CardID", &EncounterCard::CardID)
                                                       .Add("CardName", &EncounterCard::CardName)
                                                       .Add("CardType", &EncounterCard::CardType)
                                                       .Add("CardBackKey", &EncounterCard::CardBackKey)
                                                       .Add("CardBaseKey", &EncounterCard::CardBaseKey)
                                                       .Add("CardImageKey", &EncounterCard::CardImageKey)
                                                       .Add("CardInsertKey", &EncounterCard::CardInsertKey)
                                                       .Add("CardInsertBackgroundKey",
                                                            &EncounterCard::CardInsertBackgroundKey)
                                                       .Add("Description", &EncounterCard::Description);
    return table;
}

}  // namespace delvyn
