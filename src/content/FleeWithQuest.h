#pragma once
// Flee with a haul. Declared for completeness: the content loader keeps type-9 quests as plain
// Quest records, so IsCoins is never read from the document.
#include "content/Quest.h"

namespace delvyn {

struct FleeWithQuest : Quest {
    bool IsCoins = false;

    static const FieldTable<FleeWithQuest>& Fields();

    bool operator==(const FleeWithQuest&) const = default;
};

}  // namespace delvyn
