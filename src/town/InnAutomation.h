#pragma once
// What the automation console learns about the inn ("state" under "inn"): whether it is open and
// which section of the book shows, the statistics page's rows (name, value, colour, edit button),
// the device's run history (every entry newest first with its facts and shown line, and whether
// the page shows it), and the bestiary's sections with their dungeon and lock, their tiles with the enemy id, whether
// it was met, its shown name and its golden badge, and the enemy's page on show. The armory's own
// report stays under "armory".
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class World;

class InnAutomation {
public:
    static void Register(AutomationConsole& console, World& world);
    static nlohmann::json State(World& world);
};

}  // namespace delvyn
