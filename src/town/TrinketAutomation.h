#pragma once
// What the automation console learns about the trinket shop ("state" under "trinkets"): whether
// it is open, the list's tiles (id, locked / comingSoon / bag / owned, new tag, worn) and, on the
// detail view, the trinket shown, the name it shows, its price, whether buy and equip can be
// tapped and whether the arrows show.
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class World;

class TrinketAutomation {
public:
    static void Register(AutomationConsole& console, World& world);
    static nlohmann::json State(World& world);
};

}  // namespace delvyn
