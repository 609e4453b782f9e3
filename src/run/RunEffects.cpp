/*
 * Listens for the run's effect events and plays the matching particle burst at the node that came
 * with the event. The name picks one of two fixed settings, and a name without settings is
 * dropped.
 */
#include "run/RunEffects.h"

#include <string>

#include "platform/scene/ParticleSystem.h"
#include "run/RunEvents.h"

namespace delvyn {

namespace {

ParticleSettings DefeatBurst() {
    ParticleSettings s;
    s.size = {22.0f, 22.0f};
    s.tint = {0.78f, 0.16f, 0.12f, 1.0f};
    s.burst = 28;
    s.duration = 0.0f;
    s.lifetime = 0.9f;
    s.speedMin = 180.0f;
    s.speedMax = 520.0f;
    s.gravity = 900.0f;
    s.spawnExtent = {60.0f, 40.0f};
    s.startScale = 1.2f;
    s.endScale = 0.3f;
    return s;
}

ParticleSettings LevelUpBurst() {
    ParticleSettings s;
    s.size = {18.0f, 18.0f};
    s.tint = {1.0f, 0.85f, 0.3f, 1.0f};
    s.burst = 24;
    s.rate = 30.0f;
    s.duration = 0.4f;
    s.lifetime = 1.1f;
    s.speedMin = 120.0f;
    s.speedMax = 320.0f;
    // The fan is centred on 270 degrees and opens 40 to each side.
    s.angleMin = 230.0f;  // upwards, fanned
    s.angleMax = 310.0f;
    s.gravity = 120.0f;
    s.spawnExtent = {300.0f, 10.0f};
    s.startScale = 0.6f;
    s.endScale = 1.4f;
    return s;
}

}  // namespace

// The handler captures this, so the object must stay at one address while connected.
RunEffects::RunEffects(RunEvents& events, ParticleSystem& p)
    : particles(p), heard(events.effect.Connect([this](std::string_view name, Node& at) { Play(name, at); })) {}

// The settings are built once, on the first call, and the returned pointers stay valid afterwards.
// Names must match exactly, including case.
const ParticleSettings* RunEffects::SettingsFor(std::string_view name) {
    static const ParticleSettings defeat = DefeatBurst();
    static const ParticleSettings levelUp = LevelUpBurst();
    if (name == "Defeat") return &defeat;
    if (name == "LevelUp") return &levelUp;
    return nullptr;
}

void RunEffects::Play(std::string_view name, Node& at) {
    const ParticleSettings* settings = SettingsFor(name);
    if (!settings) return;
    // "Defeat" is played under the name "DefeatEffect".
    particles.PlayEffect(at, std::string(name) + "Effect", *settings);
}

}  // namespace delvyn
