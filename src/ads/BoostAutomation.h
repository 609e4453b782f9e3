#pragma once
// What the automation console learns about the boost shops ("state" under "boosts"): which menu is
// the slide-out panel's page ("exp", "coin" or null) and, for each, its path, the owned and the chosen level, the chosen levels' coin and gem
// prices, the boost text and which of its buttons take a tap.
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class World;

class BoostAutomation {
public:
    static void Register(AutomationConsole& console, World& world);
    static nlohmann::json State(World& world);
};

}  // namespace delvyn
