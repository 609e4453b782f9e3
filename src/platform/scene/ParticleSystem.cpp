#include "platform/scene/ParticleSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/ParticleEmitter.h"

namespace delvyn {

ParticleSystem::ParticleSystem(uint64_t seed) : random(seed) {}

ParticleSystem::~ParticleSystem() {
    // Effects' nodes may outlive us in the scene: their emitters go, the nodes stay to their owner.
    effects.clear();
}

ParticleEmitter& ParticleSystem::PlayEffect(Node& parent, const std::string& name, const ParticleSettings& settings) {
    Node& node = parent.AddChild(name);
    auto emitter = std::make_unique<ParticleEmitter>(*this, settings);
    emitter->AttachTo(node);
    emitter->Play();
    ParticleEmitter& result = *emitter;
    effects.push_back({node.Handle(), std::move(emitter)});
    return result;
}

void ParticleSystem::Register(ParticleEmitter& emitter) { emitters.push_back(&emitter); }

void ParticleSystem::Unregister(ParticleEmitter& emitter) {
    emitters.erase(std::remove(emitters.begin(), emitters.end(), &emitter), emitters.end());
}

void ParticleSystem::Advance(float scaledDelta, float /*unscaledDelta*/) {
    // A copy: an emitter's step may create or free others.
    const std::vector<ParticleEmitter*> current = emitters;
    for (ParticleEmitter* emitter : current) {
        if (std::find(emitters.begin(), emitters.end(), emitter) == emitters.end()) continue;
        if (emitter->IsEnabled() || !emitter->GetNode()) emitter->Advance(scaledDelta, random);
    }
    FreeFinishedEffects();
}

void ParticleSystem::FreeFinishedEffects() {
    auto done = [](const Effect& effect) { return !effect.node || !effect.emitter->IsBusy(); };
    std::vector<Effect> finished;
    for (auto it = effects.begin(); it != effects.end();) {
        if (done(*it)) {
            finished.push_back(std::move(*it));
            it = effects.erase(it);
        } else {
            ++it;
        }
    }
    for (Effect& effect : finished) {
        Node* node = effect.node.Get();
        effect.emitter.reset();
        if (node) node->Destroy();
    }
}

double ParticleSystem::SecondsToNextEvent(float timeScale) const {
    if (timeScale <= 0.0f) return -1.0;
    // An emitter that plays until stopped looks the same at any step, so only the ones that end
    // (effects, bursts) ask for every frame.
    const bool ending = std::any_of(emitters.begin(), emitters.end(), [](const ParticleEmitter* e) {
        return e->IsEnabled() && e->IsBusy() && !e->PlaysUntilStopped();
    });
    return ending || !effects.empty() ? Engine::FRAME_SECONDS / timeScale : -1.0;
}

bool ParticleSystem::Animating(float timeScale) const {
    return timeScale > 0.0f && (!effects.empty() || BusyEmitters() > 0);
}

int ParticleSystem::BusyEmitters() const {
    return static_cast<int>(std::count_if(emitters.begin(), emitters.end(),
                                          [](const ParticleEmitter* e) { return e->IsEnabled() && e->IsBusy(); }));
}

}  // namespace delvyn
