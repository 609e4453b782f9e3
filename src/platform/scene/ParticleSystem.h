#pragma once
// Advances every particle emitter of the world once a frame and tells the frame loop whether any
// has work (so an idle screen lets the loop sleep). It also plays one-shot effects: an emitter on
// a node of its own under a given node, freed once its particles are gone (or its node is). Rolls
// come from a generator of its own, so effects never take rolls from the game's rules; a test
// seeds it for repeatable particles. A World service, advanced as a frame system.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/SeededRandom.h"
#include "platform/scene/NodeHandle.h"
#include "platform/scene/ParticleSettings.h"

namespace delvyn {

class Node;
class ParticleEmitter;

class ParticleSystem {
public:
    static constexpr uint64_t DEFAULT_SEED = 0x5eedULL;

    explicit ParticleSystem(uint64_t seed = DEFAULT_SEED);
    ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    void Seed(uint64_t seed) { random.Seed(seed); }

    // A one-shot effect under `parent` (named `name`), playing at once; freed when done.
    ParticleEmitter& PlayEffect(Node& parent, const std::string& name, const ParticleSettings& settings);
    int EffectCount() const { return static_cast<int>(effects.size()); }

    void Advance(float scaledDelta, float unscaledDelta);
    // One frame while an effect or an emitter that ends has work, negative otherwise (idle).
    double SecondsToNextEvent(float timeScale) const;
    int BusyEmitters() const;
    // Whether particles move on screen this frame.
    bool Animating(float timeScale) const;

private:
    friend class ParticleEmitter;
    void Register(ParticleEmitter& emitter);
    void Unregister(ParticleEmitter& emitter);
    void FreeFinishedEffects();

    struct Effect {
        NodeHandle node;
        std::unique_ptr<ParticleEmitter> emitter;
    };

    SeededRandom random;
    std::vector<ParticleEmitter*> emitters;
    std::vector<Effect> effects;
};

}  // namespace delvyn
