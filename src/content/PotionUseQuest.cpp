/*
 * Adds PotionUseType to the fields of Quest. It is separate from the inherited RewardPotionType,
 * so a quest can name one potion type here and another as its reward.
 */
#include "content/PotionUseQuest.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<PotionUseQuest>& PotionUseQuest::Fields() {
    static const FieldTable<PotionUseQuest> table = FieldTable<PotionUseQuest>("PotionUseQuest")
                                                        .Include(Quest::Fields())
                                                        .Add("PotionUseType", &PotionUseQuest::PotionUseType);
    return table;
}

}  // namespace delvyn
