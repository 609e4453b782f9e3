#pragma once
// What the automation console learns about potions ("state" under "potions"): the shop (open,
// travelling, list or page, the chosen potion with its count, prices and number owned, and each
// tile's tags), the drinking menu of a run (open, potion shown, number owned, whether it can be
// drunk) and the potion overlays lit on the dungeon screen.
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class World;

class PotionAutomation {
public:
    static void Register(AutomationConsole& console, World& world);
    static nlohmann::json State(World& world);
};

}  // namespace delvyn
