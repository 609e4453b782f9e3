/*
 * Runs one tap target from its appearance to a single report. Setup stores the listener and starts
 * the shrinking tween; then either Tap or the tween's end, through Missed, settles the node and
 * calls Finish. The field shrink holds the running tween's id, with 0 for none, so Tap and Missed
 * both clear it.
 */
#include "endless/EndlessTargetController.h"

#include <utility>

#include "audio/SoundCues.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace delvyn {

EndlessTargetController::EndlessTargetController(Node& parent, Vec2 position, TweenRunner& runner, SoundCues& cues)
    : tweens(runner), sounds(cues) {
    Node& target = parent.AddChild("target");
    target.SetPosition(position);
    target.SetSize(SIZE, SIZE);
    target.SetScale(START_SCALE);
    target.AddImage(PICTURE);
    target.AddButton([this] { Tap(); });
    node = target.Handle();
}

EndlessTargetController::~EndlessTargetController() {
    // The tween's callback captures this object, so it must be stopped before the object goes. The
    // node is reached through a handle because it may already have been destroyed.
    if (shrink != 0) tweens.Kill(shrink);
    if (Node* alive = node.Get()) alive->Destroy();
}

void EndlessTargetController::Setup(float targetTime, bool isTutorial, Report onReport) {
    report = std::move(onReport);
    started = true;
    Node* target = node.Get();
    if (!target) return;
    target->SetScale(START_SCALE);
    if (isTutorial) return;
    shrink = tweens.Scale(*target, 0.0f, targetTime)
                 .From(Vec2{START_SCALE, START_SCALE})
                 .SetEase(Ease::InSine)
                 .OnComplete([this] { Missed(); })
                 .Id();
}

bool EndlessTargetController::Tap() {
    if (!IsLive()) return false;
    // A tap and the last shrinking step in one frame: the tap comes first in the frame and wins.
    if (shrink != 0) tweens.Kill(shrink);
    shrink = 0;
    sounds.Play(CLICK_SOUND);
    if (Node* alive = node.Get()) alive->Destroy();
    Finish(true);
    return true;
}

void EndlessTargetController::Missed() {
    shrink = 0;
    // Nothing left to tap: the node stays, hidden, until the section clears its targets.
    if (Node* alive = node.Get()) alive->SetActive(false);
    Finish(false);
}

void EndlessTargetController::Finish(bool disarmed) {
    if (reported) return;
    reported = true;
    // The listener may destroy this object, so the function is moved to a local that outlives the
    // call, and no member is touched after it.
    Report heard = std::move(report);
    report = nullptr;
    if (heard) heard(disarmed);
}

float EndlessTargetController::RemainingScale() const {
    Node* target = node.Get();
    return target && !reported ? target->Scale().x : 0.0f;
}

Vec2 EndlessTargetController::CanvasPosition() const {
    Node* target = node.Get();
    return target ? target->WorldRect().Center() : Vec2{};
}

}  // namespace delvyn
