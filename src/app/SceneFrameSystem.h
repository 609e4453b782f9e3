#pragma once
// Lets the frame loop advance the scene's animators and ask when their next event is due.
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace delvyn {

class SceneFrameSystem : public FrameSystem {
public:
    explicit SceneFrameSystem(Scene& s) : scene(s) {}
    void Advance(float scaledDelta, float unscaledDelta) override { scene.AdvanceAnimators(scaledDelta, unscaledDelta); }
    double SecondsToNextEvent(float timeScale) const override { return scene.SecondsToNextEvent(timeScale); }

private:
    Scene& scene;
};

}  // namespace delvyn
