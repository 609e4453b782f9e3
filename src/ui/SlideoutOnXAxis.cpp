/*
 * Slides a node in, then back and forth along x, with tweens for the motion and a sequence for the
 * timing. OnEnable starts both, and OnDisable kills the tweens by their stored ids.
 */
#include "ui/SlideoutOnXAxis.h"

#include "platform/World.h"

namespace delvyn {

void SlideoutOnXAxis::OnEnable() {
    Node* target = GetNode();
    if (!target) return;
    target->SetPosition(preX, target->Position().y);
    entry = delvyn::Instance<TweenRunner>().MoveX(*target, startX, speed).SetEase(Ease::InQuad).Id();
    StartSequence(Loop());
}

Sequence SlideoutOnXAxis::Loop() {
    auto& tweens = delvyn::Instance<TweenRunner>();
    while (true) {
        co_await Wait(waitBeforeSlide);
        Node* target = GetNode();
        if (!target) co_return;
        slide = tweens.MoveX(*target, endX, speed).SetEase(Ease::OutQuad).Id();
        // The wait includes the slide itself: with the defaults, 0.4 + 2.0 = 2.4 seconds, and a
        // whole cycle takes 4.8.
        co_await Wait(speed + waitAfterSlide);
        target = GetNode();
        if (!target) co_return;
        slide = tweens.MoveX(*target, startX, speed).SetEase(Ease::InQuad).Id();
        co_await Wait(speed);
    }
}

void SlideoutOnXAxis::OnDisable() {
    World* world = World::Current();
    if (TweenRunner* tweens = world ? world->TryGet<TweenRunner>() : nullptr) {
        tweens->Kill(entry);
        tweens->Kill(slide);
    }
}

}  // namespace delvyn
