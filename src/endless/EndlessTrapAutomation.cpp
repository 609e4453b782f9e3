/*
 * Turns a trap's game into JSON and a JSON command into a tap. State reports each live target's
 * index, and the same index sent back goes through TapTarget to the trap, which alone decides
 * whether that target can be hit.
 */
#include "endless/EndlessTrapAutomation.h"

#include <string>
#include <utility>

#include "endless/EndlessCardTrapController.h"
#include "platform/AutomationConsole.h"

namespace delvyn {

using json = nlohmann::json;

namespace {
json Fail(const std::string& sentence) { return json{{"ok", false}, {"error", sentence}}; }
}  // namespace

void EndlessTrapAutomation::Register(AutomationConsole& console, CurrentTrap current) {
    // current is kept and called anew for each command, so a tap reaches the trap in play at that
    // moment, not at registration.
    console.AddCommand("tapTrapTarget",
                       [current = std::move(current)](const json& request) { return TapTarget(current(), request); });
}

json EndlessTrapAutomation::State(const EndlessCardTrapController& trap) {
    json targets = json::array();
    for (const auto& live : trap.LiveTargets()) {
        targets.push_back({{"index", live.index}, {"x", live.position.x}, {"y", live.position.y}, {"scale", live.scale}});
    }
    json disarmed = json::array();
    for (bool tapped : trap.disarmedList) disarmed.push_back(tapped);
    // Without a current card the count reads 0.
    return json{{"targetCount", trap.currentCard ? trap.currentCard->targetCount : 0},
                {"disarmed", disarmed},
                {"targets", targets}};
}

json EndlessTrapAutomation::TapTarget(EndlessCardTrapController* trap, const json& request) {
    // Checked before the trap, so a malformed request gets the same answer between traps; 2
    // passes, 2.0 and "2" do not.
    if (!request.contains("index") || !request["index"].is_number_integer()) {
        return Fail("\"tapTrapTarget\" needs an \"index\" whole number.");
    }
    if (!trap) return Fail("No trap is being played.");
    const int index = request["index"].get<int>();
    if (!trap->TapTarget(index)) return Fail("Trap target " + std::to_string(index) + " is not up.");
    return json{{"ok", true}};
}

}  // namespace delvyn
