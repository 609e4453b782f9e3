/*
 * Joins the weapon family of this quest to the shared Quest fields, so that one table covers the
 * base part and the derived part alike.
 */
#include "content/WeaponTypeQuest.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<WeaponTypeQuest>& WeaponTypeQuest::Fields() {
    static const FieldTable<WeaponTypeQuest> table = FieldTable<WeaponTypeQuest>("WeaponTypeQuest")
                                                         .Include(Quest::Fields())
                                                         .Add("WeaponUseType", &WeaponTypeQuest::WeaponUseType);
    return table;
}

}  // namespace delvyn
