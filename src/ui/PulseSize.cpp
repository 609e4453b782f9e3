/*
 * Runs an endless yoyo scale tween between enable and disable, keeping its id so that it can be
 * stopped.
 */
#include "ui/PulseSize.h"

#include "platform/World.h"

namespace delvyn {

void PulseSize::OnEnable() {
    Node* target = GetNode();
    if (!target) return;
    target->SetScale(startScale);
    auto& tweens = delvyn::Instance<TweenRunner>();
    tween = tweens.Scale(*target, endScale, scaleDuration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).Id();
}

void PulseSize::OnDisable() {
    // Looked up without creating anything, since the world or its tween runner may already be
    // gone.
    World* world = World::Current();
    if (TweenRunner* tweens = world ? world->TryGet<TweenRunner>() : nullptr) tweens->Kill(tween);
    tween = 0;
    if (Node* target = GetNode()) target->SetScale(startScale);
}

}  // namespace delvyn
