#pragma once
// While enabled, scales its node from startScale to endScale over scaleDuration seconds and back,
// forever; when disabled it stops and returns to startScale.
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace delvyn {

class PulseSize : public Behaviour {
public:
    PulseSize(float from, float to, float seconds) : startScale(from), endScale(to), scaleDuration(seconds) {}

    float startScale;
    float endScale;
    float scaleDuration;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TweenId tween = 0;
};

}  // namespace delvyn
