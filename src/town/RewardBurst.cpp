/*
 * Adds an icon that grows to 2.2 times its size while fading out.
 */
#include "town/RewardBurst.h"

#include "platform/Tween.h"
#include "ui/UiKit.h"

namespace delvyn {

Node& RewardBurst::Play(Node& parent, Vec2 at, const std::string& picture, TweenRunner& tweens) {
    Node& burst = UiKit::Icon(parent, "burst", picture, {140, 140});
    burst.SetPosition(at);
    tweens.Scale(burst, 2.2f, SECONDS);
    // The handle yields null if the burst was already destroyed, so it isn't destroyed twice.
    tweens.Fade(burst, 0.0f, SECONDS).OnComplete([handle = burst.Handle()] {
        if (Node* spent = handle.Get()) spent->Destroy();
    });
    return burst;
}

}  // namespace delvyn
