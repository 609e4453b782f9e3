#pragma once
// FlyIn(delay): activates its node, jumps to startLocation, waits `delay`, moves to endLocation
// in moveTime, stays aliveTime, fades its image out in fadeTime, then deactivates.
#include "platform/Scene.h"

namespace delvyn {

class MoveToPosAndFade : public Behaviour {
public:
    Vec2 startLocation;
    Vec2 endLocation;
    float moveTime = 0.3f;
    float aliveTime = 0.6f;
    float fadeTime = 0.3f;

    void FlyIn(float delay);

private:
    Sequence Fly(float delay);
};

}  // namespace delvyn
