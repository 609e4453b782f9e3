/*
 * Runs the card's turn as a timed sequence that calls back into the shop at the midpoint and at
 * the end. The flipping flag is raised before the sequence starts and lowered just before
 * FinishedFlipping, so the shop can start another flip from then on. The immediate path in Flip
 * makes the same callbacks in the same order.
 */
#include "town/TrinketFlipController.h"

#include "audio/SoundCues.h"
#include "town/TrinketShopMenuController.h"

namespace delvyn {

TrinketFlipController::TrinketFlipController(Node& flipped, SoundCues& cues, TrinketShopMenuController& owner)
    : card(flipped), sounds(cues), shop(owner) {
    AttachTo(card);
}

void TrinketFlipController::Flip(bool isNew) {
    if (flipping) return;
    flipping = true;
    sounds.Play("Card_Flip1");
    if (!StartSequence(FlipCard(isNew))) {
        // No frame loop (a bare test world): the flip happens at once.
        if (isNew) shop.MidFlip();
        else shop.ChangeBuyMenuInfo();
        flipping = false;
        shop.FinishedFlipping();
    }
}

void TrinketFlipController::OnDisable() {
    card.SetScale(1.0f);
    flipping = false;
}

Sequence TrinketFlipController::FlipCard(bool isNew) {
    // Each step lasts 0.2 / 6, about 0.033 s; at i = 3 the card is half as wide, and a whole turn
    // takes about 0.4 s.
    const float step = HALF_SECONDS / STEPS_PER_HALF;
    for (int i = 1; i <= STEPS_PER_HALF; ++i) {
        co_await Wait(step);
        card.SetScale({1.0f - static_cast<float>(i) / STEPS_PER_HALF, 1.0f});
    }
    // The width is 0 here, so the change of contents is not seen.
    if (isNew) shop.MidFlip();
    else shop.ChangeBuyMenuInfo();
    for (int i = 1; i <= STEPS_PER_HALF; ++i) {
        co_await Wait(step);
        card.SetScale({static_cast<float>(i) / STEPS_PER_HALF, 1.0f});
    }
    card.SetScale(1.0f);
    flipping = false;
    shop.FinishedFlipping();
}

}  // namespace delvyn
