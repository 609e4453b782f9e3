/*
 * Describes the quest record to the JSON layer, pairing each field's name in the text with its
 * member. The slots are plain integers, while the completed list brings its own codec.
 */
#include "profile/PlayerQuest.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<PlayerQuest>& PlayerQuest::Fields() {
    // Built once, on the first call. CompletedQuestsList is an IdList rather than a number, so its
    // entry also passes IdList::Codec() to say how it is converted.
    static const FieldTable<PlayerQuest> table = FieldTable<PlayerQuest>("PlayerQuest")
                                                     .Add("PlayerQuestID", &PlayerQuest::PlayerQuestID)
                                                     .Add("Quest1ID", &PlayerQuest::Quest1ID)
                                                     .Add("Quest1Progression", &PlayerQuest::Quest1Progression)
                                                     .Add("Quest2ID", &PlayerQuest::Quest2ID)
                                                     .Add("Quest2Progression", &PlayerQuest::Quest2Progression)
                                                     .Add("Quest3ID", &PlayerQuest::Quest3ID)
                                                     .Add("Quest3Progression", &PlayerQuest::Quest3Progression)
                                                     .Add("CompletedQuestsList", &PlayerQuest::CompletedQuestsList,
                                                          IdList::Codec());
    return table;
}

}  // namespace delvyn
