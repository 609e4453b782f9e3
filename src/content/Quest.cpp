/*
 * Lists the fields that quest kinds share. DefeatQuest, FleeWithQuest and PotionUseQuest include
 * this table in theirs, so an entry changed here changes for them too.
 */
#include "content/Quest.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Quest>& Quest::Fields() {
    // RewardPotionType is bound whatever RewardType holds, and starts as Berserker, so a quest
    // that pays coins carries a potion type as well.
    static const FieldTable<Quest> table = FieldTable<Quest>("Quest")
                                               .Add("QuestID", &Quest::QuestID)
                                               .Add("Description", &Quest::Description)
                                               .Add("QuestType", &Quest::QuestType)
                                               .Add("Goal", &Quest::Goal)
                                               .Add("RewardType", &Quest::RewardType)
                                               .Add("Amount", &Quest::Amount)
                                               .Add("RewardPotionType", &Quest::RewardPotionType)
                                               .Add("Difficulty", &Quest::Difficulty);
    return table;
}

}  // namespace delvyn
