#pragma once
// What the automation console learns about the guide's walk-through ("state" under "tutorial"):
// the sequence running, the step on screen with its words, the speaker and where it stands, whether
// a tap on the dimming ("tutorial/overlay") moves it on and the bubble to tap for it ("moveOnTap":
// the middle of the dimming may be under a lifted object), and the lifted objects with their node
// paths and canvas rectangles, the only places a headless player can tap meanwhile.
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class TutorialPopupController;

class TutorialAutomation {
public:
    static void Register(AutomationConsole& console, const TutorialPopupController& tutorials);
    static nlohmann::json State(const TutorialPopupController& tutorials);
};

}  // namespace delvyn
