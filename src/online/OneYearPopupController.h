#pragma once
// The one-year anniversary popup (scene node "oneYearPopup"); the town decides when it shows.
// ShowPopup shows it and, CELEBRATION_DELAY_SECONDS later, has the shell's celebration burst
// spawned at the popup's panel; its close button hides it.
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

class PopupStack;
class OneYearPopupController : public Behaviour {
public:
    static constexpr float CELEBRATION_DELAY_SECONDS = 0.5f;
    static constexpr const char* ANNIVERSARY_TEXT = "HAPPY ANNIVERSARY!\nThank you for a year of delving.";

    OneYearPopupController(Scene& scene, PopupStack& popups);

    static OneYearPopupController& Instance();

    // The generic celebration burst, spawned at a node's position.
    void SetCelebration(std::function<void(Node& at)> spawn) { celebrate = std::move(spawn); }

    void ShowPopup();
    void HidePopup();

    bool IsShowing() const;

private:
    PopupStack& popups;
    Sequence Celebrate();

    Node* root = nullptr;
    Node* panel = nullptr;
    std::function<void(Node&)> celebrate;
};

}  // namespace delvyn
