/*
 * Turns the state of the guide's walk-through into JSON for the automation console. Registering
 * hands over a callback, so every call of it reads the controller afresh and nothing is cached
 * here. The fields come in two groups: those that hold with or without a step on screen, then
 * those that need one.
 */
#include "tutorial/TutorialAutomation.h"

#include "platform/AutomationConsole.h"
#include "platform/scene/Node.h"
#include "tutorial/TutorialPopupController.h"

namespace delvyn {

using nlohmann::json;

namespace {

const char* CharacterName(TutorialCharacter who) { return who == TutorialCharacter::Deziv ? "Deziv" : "Vozur"; }

json Target(const Node& node) {
    const Rect rect = node.WorldRect();
    return {{"path", node.Path()}, {"rect", {{"x", rect.x}, {"y", rect.y}, {"w", rect.w}, {"h", rect.h}}}};
}

}  // namespace

void TutorialAutomation::Register(AutomationConsole& console, const TutorialPopupController& tutorials) {
    // The callback keeps a reference, so the controller must outlive the console's use of it.
    console.AddStateProvider("tutorial", [&tutorials] { return State(tutorials); });
}

json TutorialAutomation::State(const TutorialPopupController& tutorials) {
    const Tutorial* step = tutorials.ShownStep();
    json out = {{"running", tutorials.IsRunning()},
                {"sequence", tutorials.SequenceName()},
                {"stepIndex", tutorials.CurrentIndex()},
                {"stepCount", tutorials.StepCount()},
                {"shown", step != nullptr},
                {"character", CharacterName(tutorials.Character())}};
    // Without a step the text, overlay and target keys are absent rather than null, so a reader
    // checks "shown" first.
    if (!step) return out;
    out["text"] = step->tutorialText;
    out["characterUpper"] = step->isUpper;
    out["bubbleUpper"] = step->isBubbleUpper;
    out["overlayAdvances"] = step->isOverlayActive;
    out["overlay"] = tutorials.Overlay().Path();
    const Node* moveOn = tutorials.MoveOnButton();
    out["moveOnTap"] = moveOn ? json(moveOn->Path()) : json(nullptr);
    json targets = json::array();
    for (const Node* node : tutorials.LiftedObjects()) targets.push_back(Target(*node));
    out["targets"] = std::move(targets);
    return out;
}

}  // namespace delvyn
