/*
 * Plays the defeat as one timed sequence of mark, text, sound and effect, then calls back;
 * starting or resetting stops the sequence that is running.
 */
#include "run/PlayerDeathController.h"

#include "audio/SoundCues.h"
#include "run/RunEvents.h"
#include "ui/PopupStack.h"
#include "ui/RequireNode.h"

namespace delvyn {

PlayerDeathController::PlayerDeathController(Node& node, RunEvents& runEvents, SoundCues& cues, PopupStack& stack)
    : sounds(cues),
      popups(stack),
      panel(&node),
      events(runEvents),
      deathMark(&RequireNode(node, "deathMark")),
      defeatText(&RequireNode(node, "defeatText")) {
    ResetDeath();
}

void PlayerDeathController::StartDeath(std::function<void()> afterDeath) {
    StopAllSequences();
    StartSequence(Death(std::move(afterDeath)));
}

Sequence PlayerDeathController::Death(std::function<void()> afterDeath) {
    co_await Wait(deathMarkTime);
    deathMark->SetActive(true);
    popups.Guard();
    co_await Wait(textTime);
    defeatText->SetActive(true);
    co_await Wait(animationLength);
    sounds.Play("Defeated", 1);
    events.effect.Emit("Defeat", *panel);
    co_await Wait(AFTER_EFFECT_SECONDS);
    if (afterDeath) afterDeath();
}

void PlayerDeathController::ResetDeath() {
    // Stopped before hiding, so a pending step cannot show the mark or text again.
    StopAllSequences();
    deathMark->SetActive(false);
    defeatText->SetActive(false);
}

}  // namespace delvyn
