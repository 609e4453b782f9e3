#pragma once
// What the automation console learns about the quests ("state" under "quests"): each slot's
// quest, progress, reward and whether it can be claimed (and whether its claim button shows),
// the town's marks, and whether the board, its swap popup or a row exchange is on screen.
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class World;

class QuestAutomation {
public:
    static void Register(AutomationConsole& console, World& world);
    static nlohmann::json State(World& world);
};

}  // namespace delvyn
