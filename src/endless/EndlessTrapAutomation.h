#pragma once
// What the automation console learns about a trap card's game and the command that taps one of
// its targets ("tapTrapTarget" {"index": n}), so that a headless player can play a trap by its
// targets' numbers instead of hunting for them on the canvas. The endless attempt says which trap
// is in play (none between traps) and puts State under its own part of "state".
#include <functional>

#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class EndlessCardTrapController;

class EndlessTrapAutomation {
public:
    // The trap whose game runs now, or null.
    using CurrentTrap = std::function<EndlessCardTrapController*()>;

    static void Register(AutomationConsole& console, CurrentTrap current);

    // {"targetCount", "disarmed": [..], "targets": [{"index", "x", "y", "scale"}]}: the live
    // targets in canvas pixels, the finished ones as true (tapped) or false (missed).
    static nlohmann::json State(const EndlessCardTrapController& trap);
    static nlohmann::json TapTarget(EndlessCardTrapController* trap, const nlohmann::json& request);
};

}  // namespace delvyn
