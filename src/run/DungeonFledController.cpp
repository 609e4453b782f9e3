/*
 * Keeps the fled text up for SHOW_SECONDS, gives its exit animation EXIT_SECONDS, then hides it
 * and only then calls the caller's continuation.
 */
#include "run/DungeonFledController.h"

#include "audio/SoundCues.h"
#include "ui/PopupStack.h"
#include "ui/RequireNode.h"

namespace delvyn {

DungeonFledController::DungeonFledController(Node& panel, SoundCues& cues, PopupStack& stack)
    : sounds(cues), popups(stack), fledText(&RequireNode(panel, "fledText")) {
    RequireAnimator(panel, "fledText");
    fledText->SetActive(false);
}

void DungeonFledController::StartFlee(std::function<void()> afterFlee) {
    // A flee still running is dropped together with its callback, so just the newest callback gets
    // called.
    StopAllSequences();
    StartSequence(Flee(std::move(afterFlee)));
}

Sequence DungeonFledController::Flee(std::function<void()> afterFlee) {
    fledText->SetActive(true);
    popups.Guard();
    sounds.Play("Zone_Flee", 4, 0.65f);
    co_await Wait(SHOW_SECONDS);
    fledText->GetAnimator()->SetTrigger("exit");
    co_await Wait(EXIT_SECONDS);
    fledText->SetActive(false);
    if (afterFlee) afterFlee();
}

}  // namespace delvyn
