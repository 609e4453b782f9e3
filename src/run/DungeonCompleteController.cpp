/*
 * Runs the deck-complete panel as two timed sequences, one lowering its parts and one raising them
 * before the panel is hidden. Setup and Leave each stop whatever is running first, so the two
 * never drive the same animators at once.
 */
#include "run/DungeonCompleteController.h"

#include "audio/SoundCues.h"
#include "common/TextFormat.h"
#include "ui/PopupStack.h"
#include "ui/RequireNode.h"

namespace delvyn {

DungeonCompleteController::DungeonCompleteController(Node& node, SoundCues& cues, PopupStack& stack)
    : sounds(cues),
      popups(stack),
      panel(&node),
      shield(&RequireAnimator(node, "shield")),
      text(&RequireAnimator(node, "text")),
      buttonStrip(&RequireAnimator(node, "buttonStrip")) {
    panel->SetActive(false);
}

std::string DungeonCompleteController::RetryLine(int retryNum) { return "+" + std::to_string(retryNum) + " DIFFICULTY"; }

std::string DungeonCompleteController::MultiplierLine(float mult) { return ShortestFloat(mult) + "X LOOT"; }

void DungeonCompleteController::Setup(float mult, int retryNum) {
    RequireText(*panel, "text/retryText").SetText(RetryLine(retryNum));
    RequireText(*panel, "text/multiplierText").SetText(MultiplierLine(mult));
    // A Raise still waiting from an earlier Leave would otherwise switch the panel off after it
    // has been shown again.
    StopAllSequences();
    panel->SetActive(true);
    popups.Guard();
    StartSequence(Lower());
}

// The waits add up: with the default times the shield drops at 0.3 seconds, the text at 0.8 and
// the button strip at 1.3.
Sequence DungeonCompleteController::Lower() {
    co_await Wait(shieldTime);
    shield->SetTrigger("lower");
    sounds.Play("Zone_Complete", 3, 0.5f);
    co_await Wait(textTime);
    text->SetTrigger("lower");
    co_await Wait(dropDownTime);
    buttonStrip->SetTrigger("lower");
}

// REPLAY and LEAVE go live under a finger that may still be tapping the last card.
void DungeonCompleteController::ButtonsLive() { popups.Guard(); }

void DungeonCompleteController::Leave() {
    // Leaving early must cancel Lower, or a part could still be told to come down after it was
    // told to rise.
    StopAllSequences();
    StartSequence(Raise());
}

// The strip rises first, the shield and text 0.8 seconds later, and the panel goes off at 1.6.
// IsShown stays true until then.
Sequence DungeonCompleteController::Raise() {
    buttonStrip->SetTrigger("raise");
    co_await Wait(RAISE_SECONDS);
    shield->SetTrigger("raise");
    text->SetTrigger("raise");
    co_await Wait(RAISE_SECONDS);
    panel->SetActive(false);
}

const std::string& DungeonCompleteController::RetryText() const { return RequireText(*panel, "text/retryText").Text(); }

const std::string& DungeonCompleteController::MultiplierText() const {
    return RequireText(*panel, "text/multiplierText").Text();
}

}  // namespace delvyn
