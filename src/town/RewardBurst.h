#pragma once
// The burst of a reward being paid: its picture swells and fades where it was won, then goes.
// Shared by the calendar's tiles, the quest board's advertisement row and the gift popup.
#include <string>

#include "platform/Scene.h"

namespace delvyn {

class TweenRunner;

class RewardBurst {
public:
    static constexpr float SECONDS = 0.8f;

    static Node& Play(Node& parent, Vec2 at, const std::string& picture, TweenRunner& tweens);
};

}  // namespace delvyn
