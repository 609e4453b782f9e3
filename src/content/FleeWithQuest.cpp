/*
 * Joins IsCoins to the fields that Quest already lists, in a table made on the first call.
 */
#include "content/FleeWithQuest.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<FleeWithQuest>& FleeWithQuest::Fields() {
    static const FieldTable<FleeWithQuest> table =
        FieldTable<FleeWithQuest>("FleeWithQuest").Include(Quest::Fields()).Add("IsCoins", &FleeWithQuest::IsCoins);
    return table;
}

}  // namespace delvyn
