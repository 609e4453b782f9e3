#pragma once
// What the automation console learns about the town ("state" under "town"): whether the town is
// shown and what its last arrival showed, the dungeon selection's plates, map and portal, the
// replay setting and the portal transition.
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class World;

class TownAutomation {
public:
    static void Register(AutomationConsole& console, World& world);
    static nlohmann::json State(World& world);
};

}  // namespace delvyn
