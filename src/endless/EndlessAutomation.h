#pragma once
// What the automation console learns about an endless attempt ("state" under "endless") and its
// commands: "startEndless" (through the portal as from the town, or at once without one), "dare"
// and "flee" (the player card's buttons, refused unless they take a tap). The runebook, the trap
// and the shop add their own readers and commands beside these.
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class EndlessGameflowController;
class ShellRequests;

class EndlessAutomation {
public:
    static void Register(AutomationConsole& console, EndlessGameflowController& gameflow, ShellRequests* requests);

    static nlohmann::json State(const EndlessGameflowController& gameflow);
    static nlohmann::json StartEndless(EndlessGameflowController& gameflow, ShellRequests* requests);
    static nlohmann::json Tap(EndlessGameflowController& gameflow, bool dare);
};

}  // namespace delvyn
