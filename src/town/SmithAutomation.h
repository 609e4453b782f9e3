#pragma once
// What the automation console learns about the blacksmith ("state" under "blacksmith": the page
// on show, the slot, its starting and chosen level, the price and its currency, which buttons
// take taps, "MAX") and the armory ("armory": its sections with their dungeon and lock, their
// tiles with the loot id and whether it was seen, and the gear page on show).
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class World;

class SmithAutomation {
public:
    static void Register(AutomationConsole& console, World& world);
    static nlohmann::json BlacksmithState(World& world);
    static nlohmann::json ArmoryState(World& world);
};

}  // namespace delvyn
