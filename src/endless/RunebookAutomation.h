#pragma once
// What the automation console learns about the runebook and does with it. A headless player
// reads the owned runes (kind, level, state, charge, uses), whether the book is open and which
// rune is on its page, and opens, browses, activates and closes it the way a player's taps would:
//
//   {"cmd":"runebook"}                              the runebook's state
//   {"cmd":"runebook","open":true,"show":0}         open it (as the button's tap), a slot onto the page
//   {"cmd":"runebook","open":false}                 close it (as the tap outside the book)
//   {"cmd":"activateRune","kind":"Invisibility"}    or {"slot":2}: open, show, tap the page's rune
//                                                   and close again when it was closed before
// State() is also what the endless section of "state" may carry under "runebook".
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class EndlessRunebookController;

class RunebookAutomation {
public:
    static void Register(AutomationConsole& console, EndlessRunebookController& runebook);

    static nlohmann::json State(const EndlessRunebookController& runebook);
    static nlohmann::json Browse(EndlessRunebookController& runebook, const nlohmann::json& request);
    static nlohmann::json Activate(EndlessRunebookController& runebook, const nlohmann::json& request);
};

}  // namespace delvyn
