/*
 * Binds the two members that DefeatQuest adds to their text names, on top of the entries that
 * Quest supplies.
 */
#include "content/DefeatQuest.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<DefeatQuest>& DefeatQuest::Fields() {
    // Quest::Fields() runs while this table is being built, so the base entries are ready before
    // the two here are added.
    static const FieldTable<DefeatQuest> table = FieldTable<DefeatQuest>("DefeatQuest")
                                                     .Include(Quest::Fields())
                                                     .Add("EnemyID", &DefeatQuest::EnemyID)
                                                     .Add("NoMisses", &DefeatQuest::NoMisses);
    return table;
}

}  // namespace delvyn
