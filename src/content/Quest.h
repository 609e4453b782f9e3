#pragma once
// A quest of the quest board's catalogue. The kind (DefeatQuest, PotionUseQuest, UpgradeQuest,
// WeaponTypeQuest) is picked by QuestType when the content is read; other types keep these fields.
#include <string>

#include "content/PotionType.h"
#include "content/QuestDifficulty.h"
#include "content/QuestRewardType.h"
#include "content/QuestType.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct Quest {
    virtual ~Quest() = default;

    int QuestID = 0;
    std::string Description;
    delvyn::QuestType QuestType = QuestType::Defeat;
    int Goal = 0;
    QuestRewardType RewardType = QuestRewardType::Coins;
    int Amount = 0;
    PotionType RewardPotionType = PotionType::Berserker;
    QuestDifficulty Difficulty = QuestDifficulty::Easy;

    static const FieldTable<Quest>& Fields();

    bool operator==(const Quest&) const = default;
};

}  // namespace delvyn
