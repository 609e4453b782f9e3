/*
 * Switches the "on" flag of all the card back's animators together.
 */
#include "run/AnimatedCardBackController.h"

#include "platform/scene/Animator.h"

namespace delvyn {

void AnimatedCardBackController::OnCardShow() {
    for (Animator* animator : animators) animator->SetBool("on", true);
}

void AnimatedCardBackController::OnCardHide() {
    for (Animator* animator : animators) animator->SetBool("on", false);
}

// The first animator answers for the rest; with none, the back counts as off.
bool AnimatedCardBackController::IsOn() const { return !animators.empty() && animators.front()->GetBool("on"); }

}  // namespace delvyn
