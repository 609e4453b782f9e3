/*
 * Binds the three integers of a level row to their text names, in a table that callers of Fields()
 * share.
 */
#include "content/LevelUp.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<LevelUp>& LevelUp::Fields() {
    static const FieldTable<LevelUp> table = FieldTable<LevelUp>("LevelUp")
                                                 .Add("LevelUpID", &LevelUp::LevelUpID)
                                                 .Add("Level", &LevelUp::Level)
                                                 .Add("ExperienceRequired", &LevelUp::ExperienceRequired);
    return table;
}

}  // namespace delvyn
