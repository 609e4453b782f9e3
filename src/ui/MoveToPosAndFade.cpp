/*
 * Plays a one-shot flight: FlyIn resets the node and starts Fly, whose waits pace the tweens.
 */
#include "ui/MoveToPosAndFade.h"

#include "platform/Tween.h"
#include "platform/World.h"

namespace delvyn {

void MoveToPosAndFade::FlyIn(float delay) {
    Node* target = GetNode();
    if (!target) return;
    target->SetActive(true);
    target->SetPosition(startLocation);
    if (Image* image = target->GetImage()) image->tint.a = 1.0f;
    // A Fly still waiting from an earlier call would otherwise deactivate the node in the middle
    // of the new flight.
    StopAllSequences();
    StartSequence(Fly(delay));
}

Sequence MoveToPosAndFade::Fly(float delay) {
    co_await Wait(delay);
    auto& tweens = delvyn::Instance<TweenRunner>();
    Node* target = GetNode();
    if (!target) co_return;
    tweens.Move(*target, endLocation, moveTime);
    co_await Wait(moveTime + aliveTime);
    // Fetched again after the wait, as the node may have gone meanwhile.
    target = GetNode();
    if (!target) co_return;
    if (Image* image = target->GetImage()) {
        Color faded = image->tint;
        faded.a = 0.0f;
        tweens.Tint(*target, faded, fadeTime);
    }
    co_await Wait(fadeTime);
    if (Node* done = GetNode()) done->SetActive(false);
}

}  // namespace delvyn
