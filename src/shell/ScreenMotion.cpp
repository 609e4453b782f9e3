/*
 * Holds the chosen motion level and keeps the scene, the tweens and the particles in step with it.
 * The constructor reads the stored level and applies it; each later change goes through Set, which
 * applies the new level and then stores it.
 */
#include "shell/ScreenMotion.h"

#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "platform/scene/ParticleSystem.h"

namespace delvyn {

namespace {
// Anything but a stored "reduced" (a newer build's value, or one edited by hand) moves in full.
Motion Stored(const KeyValueStore& settings) {
    // A device with nothing stored yet gets full motion through the default.
    const int value = settings.GetInt(ScreenMotion::MOTION, static_cast<int>(Motion::Full));
    return value == static_cast<int>(Motion::Reduced) ? Motion::Reduced : Motion::Full;
}
}  // namespace

ScreenMotion::ScreenMotion(Scene& gameScene, TweenRunner& tweenRunner, ParticleSystem& particleSystem,
                           KeyValueStore& store)
    : scene(gameScene), tweens(tweenRunner), particles(particleSystem), settings(store) {
    motion = Stored(settings);
    Apply();
}

void ScreenMotion::Set(Motion value) {
    motion = value;
    Apply();
    settings.SetInt(MOTION, static_cast<int>(motion));
}

void ScreenMotion::Next() { Set(motion == Motion::Full ? Motion::Reduced : Motion::Full); }

// The one place that passes the level on; a further system that moves things needs its call here.
void ScreenMotion::Apply() {
    const bool reduced = motion == Motion::Reduced;
    scene.SetReducedMotion(reduced);
    tweens.SetReducedMotion(reduced);
    particles.SetReducedMotion(reduced);
}

std::string ScreenMotion::Label(Motion value) { return value == Motion::Reduced ? "REDUCED" : "FULL"; }

}  // namespace delvyn
