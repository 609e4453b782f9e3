/*
 * Plays a two-half turn by scaling the holder's width to nothing and back, calling midFlip between
 * the halves and afterFlip at the end. A flip asked for during another is ignored.
 */
#include "town/CardBackFlipController.h"

#include "audio/SoundCues.h"
#include "platform/scene/Node.h"

namespace delvyn {

CardBackFlipController::CardBackFlipController(Node& flipped, SoundCues& cues, std::function<void()> mid,
                                               std::function<void()> after)
    : holder(flipped), sounds(cues), midFlip(std::move(mid)), afterFlip(std::move(after)) {
    AttachTo(holder);
}

void CardBackFlipController::Flip() {
    if (flipping) return;
    flipping = true;
    sounds.Play("Card_Flip1");
    if (!StartSequence(Turn())) {
        // Same order as in Turn: flipping is cleared before afterFlip, so that callback already
        // sees the flip as done.
        midFlip();
        flipping = false;
        afterFlip();
    }
}

void CardBackFlipController::OnDisable() {
    holder.SetScale(1.0f);
    flipping = false;
}

Sequence CardBackFlipController::Turn() {
    const float step = HALF_SECONDS / STEPS_PER_HALF;
    for (int i = 1; i <= STEPS_PER_HALF; ++i) {
        // Each step takes 0.15 / 6 = 0.025 seconds; the width falls from 5/6 to 0.
        co_await Wait(step);
        holder.SetScale({1.0f - static_cast<float>(i) / STEPS_PER_HALF, 1.0f});
    }
    midFlip();
    for (int i = 1; i <= STEPS_PER_HALF; ++i) {
        co_await Wait(step);
        holder.SetScale({static_cast<float>(i) / STEPS_PER_HALF, 1.0f});
    }
    holder.SetScale(1.0f);
    flipping = false;
    afterFlip();
}

}  // namespace delvyn
