/*
 * Describes a resist trinket to the JSON layer by taking in the shared Trinket fields first and
 * then adding its own two, all in one table built on first use.
 */
#include "content/ResistTrinket.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<ResistTrinket>& ResistTrinket::Fields() {
    static const FieldTable<ResistTrinket> table = FieldTable<ResistTrinket>("ResistTrinket")
                                                       .Include(Trinket::Fields())
                                                       .Add("StatusResist", &ResistTrinket::StatusResist)
                                                       .Add("ResistPercent", &ResistTrinket::ResistPercent);
    return table;
}

}  // namespace delvyn
