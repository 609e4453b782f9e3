#pragma once
// How a card back moves: a plain picture, an animated one, or one with particles. The run starts
// the top cards' backs by kind (GameflowController::UpdateCardBackAnimations).

namespace delvyn {

enum class CardBackType {
    Basic = 0,
    Animated = 1,
    Particle = 2,
};

}  // namespace delvyn
