/*
 * Adds the upgraded loot type to the shared quest fields, so both are read through one table.
 */
#include "content/UpgradeQuest.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<UpgradeQuest>& UpgradeQuest::Fields() {
    static const FieldTable<UpgradeQuest> table =
        FieldTable<UpgradeQuest>("UpgradeQuest").Include(Quest::Fields()).Add("UpgradeType", &UpgradeQuest::UpgradeType);
    return table;
}

}  // namespace delvyn
