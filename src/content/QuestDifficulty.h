#pragma once
// Gates which quests a player may draw: a quest is drawn only from the level band (level / 15) of its difficulty on.
// Stored as its integer value in the content document.

namespace delvyn {

enum class QuestDifficulty {
    Easy = 0,
    Medium = 1,
    Hard = 2,
    Insane = 3,
};

}  // namespace delvyn
