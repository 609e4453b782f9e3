#pragma once
// An animated card back: each of its animators loops its motion while the bool "on" is set and
// rests while it is not; the card turns "on" when its back should come alive.
#include <vector>

#include "run/GenericCardBackController.h"

namespace delvyn {

class Animator;

class AnimatedCardBackController : public GenericCardBackController {
public:
    AnimatedCardBackController() : GenericCardBackController(CardBackType::Animated) {}

    std::vector<Animator*> animators;

    void OnCardShow() override;
    void OnCardHide() override;
    bool IsOn() const;
};

}  // namespace delvyn
