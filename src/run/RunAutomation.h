#pragma once
// What the automation console learns about a campaign run ("state" under "run") and the command
// that starts one without the zone selection ("startZone" {"zoneID": n}). Everything else a
// headless player does in a run is a tap on the run's buttons.
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class GameflowController;

class RunAutomation {
public:
    static void Register(AutomationConsole& console, GameflowController& gameflow);

    static nlohmann::json State(const GameflowController& gameflow);
    static nlohmann::json StartZone(GameflowController& gameflow, const nlohmann::json& request);
};

}  // namespace delvyn
