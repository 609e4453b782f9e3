#pragma once
// What the automation console learns about coming back each day ("state" under "dailies"): the
// streak and today's reward, whether the calendar is open and what today's tile offers, the quest
// board's advertisement row and how many of its rewards are left today, the gift waiting for the
// player and the gift popup.
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class World;

class DailiesAutomation {
public:
    static void Register(AutomationConsole& console, World& world);
    static nlohmann::json State(World& world);
};

}  // namespace delvyn
