/*
 * Builds the record's field table once, on the first call, by including the Trinket fields and
 * then binding AddedAccuracyPercent under its own name; later calls share that table.
 */
#include "content/AccuracyTrinket.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<AccuracyTrinket>& AccuracyTrinket::Fields() {
    static const FieldTable<AccuracyTrinket> table = FieldTable<AccuracyTrinket>("AccuracyTrinket")
                                                         .Include(Trinket::Fields())
                                                         .Add("AddedAccuracyPercent",
                                                              &AccuracyTrinket::AddedAccuracyPercent);
    return table;
}

}  // namespace delvyn
