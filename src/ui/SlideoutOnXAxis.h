#pragma once
// While enabled: jumps to x = preX and moves to startX in `speed` seconds (ease-in, quadratic);
// alongside, forever: wait waitBeforeSlide, move to endX in `speed` (ease-out, quadratic), wait
// waitAfterSlide, move back to startX (ease-in, quadratic). Disabling stops the loop.
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace delvyn {

class SlideoutOnXAxis : public Behaviour {
public:
    float preX = 0.0f;
    float startX = 0.0f;
    float endX = 0.0f;
    float speed = 0.4f;
    float waitBeforeSlide = 2.0f;
    float waitAfterSlide = 2.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence Loop();
    TweenId entry = 0;
    TweenId slide = 0;
};

}  // namespace delvyn
