#pragma once
// The player's three quest slots with their progress, and every quest ever completed (quest ids
// in completion order, repeats kept; null or empty text reads as no quests).
#include <optional>
#include <string>

#include "platform/JsonFwd.h"
#include "profile/IdList.h"

namespace delvyn {

struct PlayerQuest {
    int PlayerQuestID = 0;
    int Quest1ID = 0;
    int Quest1Progression = 0;
    int Quest2ID = 0;
    int Quest2Progression = 0;
    int Quest3ID = 0;
    int Quest3Progression = 0;
    IdList CompletedQuestsList;

    static const FieldTable<PlayerQuest>& Fields();

    bool operator==(const PlayerQuest&) const = default;
};

}  // namespace delvyn
