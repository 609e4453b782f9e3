#pragma once
// Lets the frame loop advance anything with Advance(scaled, unscaled) and SecondsToNextEvent
// (the tween runner, the scene's animators) without those knowing about the loop.
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace delvyn {

template <class T>
class FrameSystemOf : public FrameSystem {
public:
    explicit FrameSystemOf(T& t) : target(t) {}
    void Advance(float scaledDelta, float unscaledDelta) override { target.Advance(scaledDelta, unscaledDelta); }
    double SecondsToNextEvent(float timeScale) const override { return target.SecondsToNextEvent(timeScale); }
    bool Animating(float timeScale) const override { return target.Animating(timeScale); }

private:
    T& target;
};

// The scene's part of the frame: its animators.
class SceneAnimators {
public:
    explicit SceneAnimators(Scene& s) : scene(s) {}
    void Advance(float scaledDelta, float unscaledDelta) { scene.AdvanceAnimators(scaledDelta, unscaledDelta); }
    double SecondsToNextEvent(float timeScale) const { return scene.SecondsToNextEvent(timeScale); }
    bool Animating(float timeScale) const { return scene.AnimatorsPlaying(timeScale); }

private:
    Scene& scene;
};

}  // namespace delvyn
