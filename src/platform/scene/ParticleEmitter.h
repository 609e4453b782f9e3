#pragma once
// A particle emitter on a node: while it plays it throws particles by its settings (a burst at the
// start and a steady rate), and every live particle moves, falls, fades and grows over its life.
// Particles are small child nodes of the emitter's node, so every renderer draws them like any
// other picture; they are reused once dead. An emitter is advanced by the world's ParticleSystem
// while its node is active; hiding the node clears its particles, showing it again plays it again
// when it is set to play on show. Whoever creates the emitter owns it (a card back, an effect of
// the ParticleSystem); it registers itself with the system for its lifetime.
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/NodeHandle.h"
#include "platform/scene/ParticleSettings.h"

namespace delvyn {

class ParticleSystem;
class Random;

class ParticleEmitter : public Behaviour {
public:
    ParticleEmitter(ParticleSystem& system, ParticleSettings settings);
    ~ParticleEmitter() override;

    const ParticleSettings& Settings() const { return settings; }
    void SetSettings(const ParticleSettings& value) { settings = value; }
    // Starts emitting from the beginning (its burst first).
    void Play();
    // Stops emitting; live particles live out their lives.
    void Stop() { emitting = false; }
    // Removes every live particle and stops.
    void Clear();
    // Removes every live particle; emitting goes on.
    void DropParticles();
    void SetPlayOnShow(bool play) { playOnShow = play; }

    bool IsEmitting() const { return emitting; }
    int LiveCount() const { return static_cast<int>(live.size()); }
    // Emitting or with particles still alive: the frame loop has work.
    bool IsBusy() const { return emitting || !live.empty(); }
    // Emitting with no end: its particles never run out by themselves.
    bool PlaysUntilStopped() const { return emitting && settings.duration < 0.0f; }
    // Particles thrown since the last Play.
    int EmittedCount() const { return emitted; }

    // One step of `delta` seconds: ages and moves the live particles, then throws new ones.
    void Advance(float delta, Random& random);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        NodeHandle node;
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
    };

    void Emit(int count, Random& random);
    void Show(const Particle& particle) const;
    Node* TakeNode();
    void Retire(Particle& particle);

    ParticleSystem& system;
    ParticleSettings settings;
    std::vector<Particle> live;
    std::vector<NodeHandle> spare;
    bool emitting = false;
    bool burstPending = false;
    bool playOnShow = false;
    float elapsed = 0.0f;
    float owed = 0.0f;  // fraction of a particle the rate has earned but not thrown yet
    int emitted = 0;
};

}  // namespace delvyn
