#pragma once
// How much the screen moves, as the player chose in the settings: full, or reduced for players who
// find motion hard to watch. Reduced leaves out the shakes, the swings (turning, swaying, a card
// back's play) and every particle, through the scene's animators, the tweens and the particle
// system; every state change and every wait stays as it was, so the game plays the same, only
// stiller. Remembered on the device under "MOTION" and applied when the game starts. A World
// service of the shell.
#include <string>

namespace delvyn {

class KeyValueStore;
class ParticleSystem;
class Scene;
class TweenRunner;

enum class Motion { Full = 0, Reduced = 1 };

class ScreenMotion {
public:
    static constexpr const char* MOTION = "MOTION";

    ScreenMotion(Scene& scene, TweenRunner& tweens, ParticleSystem& particles, KeyValueStore& settings);

    Motion Current() const { return motion; }
    void Set(Motion value);
    // Full, reduced, full again.
    void Next();

    // "FULL", "REDUCED".
    static std::string Label(Motion value);

private:
    void Apply();

    Scene& scene;
    TweenRunner& tweens;
    ParticleSystem& particles;
    KeyValueStore& settings;
    Motion motion = Motion::Full;
};

}  // namespace delvyn
