/*
 * Moves and draws an emitter's particles as child nodes of its node. Each Advance ages and moves
 * the live particles, retires the dead, throws new ones, then writes every survivor's look to its
 * node. Retired nodes are hidden and wait in a spare list that Emit draws from before a new child
 * is made. ParticleSystem drives Advance, and enabling or disabling the node starts or clears the
 * emission.
 */
#include "platform/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Random.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/ParticleSystem.h"

namespace delvyn {

ParticleEmitter::ParticleEmitter(ParticleSystem& s, ParticleSettings value) : system(s), settings(std::move(value)) {
    system.Register(*this);
}

ParticleEmitter::~ParticleEmitter() {
    system.Unregister(*this);
    Clear();
}

void ParticleEmitter::Play() {
    emitting = true;
    burstPending = true;
    elapsed = 0.0f;
    owed = 0.0f;
    emitted = 0;
}

void ParticleEmitter::Clear() {
    emitting = false;
    burstPending = false;
    DropParticles();
}

void ParticleEmitter::DropParticles() {
    // Retire copies each handle into the spare list, so it has to run before the clear.
    for (Particle& particle : live) Retire(particle);
    live.clear();
}

void ParticleEmitter::OnEnable() {
    if (playOnShow) Play();
}

void ParticleEmitter::OnDisable() { Clear(); }

void ParticleEmitter::Advance(float delta, Random& random) {
    // ParticleSystem also steps emitters that have no node. Dropping the handles and the flag here
    // makes IsBusy false.
    if (!GetNode()) {
        live.clear();
        spare.clear();
        emitting = false;
        return;
    }
    const float gravity = settings.gravity;
    for (Particle& particle : live) {
        particle.age += delta;
        particle.velocity.y += gravity * delta;
        particle.position = particle.position + particle.velocity * delta;
    }
    // A partition keeps the dead intact behind the survivors, where Retire still reads their
    // handles. Particles whose node was destroyed leave here too.
    auto dead = std::stable_partition(live.begin(), live.end(),
                                      [this](const Particle& p) { return p.age < settings.lifetime && p.node; });
    for (auto it = dead; it != live.end(); ++it) Retire(*it);
    live.erase(dead, live.end());

    if (emitting) {
        int count = 0;
        if (burstPending) {
            count += settings.burst;
            burstPending = false;
        }
        // The rate only earns particles for the part of the step inside the emission's duration.
        const bool timed = settings.duration >= 0.0f;
        // With a duration of 1, 0.9 elapsed and a step of 0.25, only 0.1 seconds earn. A duration
        // of 0 throws just the burst.
        const float active = timed ? std::clamp(settings.duration - elapsed, 0.0f, delta) : delta;
        owed += settings.rate * active;
        // The fraction carries over: at rate 10 and steps of 0.25, 2.5 owed throws 2, then 3.0
        // throws 3.
        const int fromRate = static_cast<int>(std::floor(owed));
        owed -= static_cast<float>(fromRate);
        count += fromRate;
        elapsed += delta;
        Emit(count, random);
        if (timed && elapsed >= settings.duration) emitting = false;
    }
    for (const Particle& particle : live) Show(particle);
}

void ParticleEmitter::Emit(int count, Random& random) {
    constexpr float DEGREES = std::numbers::pi_v<float> / 180.0f;
    // Particles refused here or by the cap are lost, as the caller has already taken them off what
    // is owed.
    if (system.ReducedMotion()) return;
    for (int i = 0; i < count && LiveCount() < settings.maxParticles; ++i) {
        Node* dot = TakeNode();
        if (!dot) return;
        Particle particle;
        particle.node = dot->Handle();
        particle.position = {random.Range(-settings.spawnExtent.x, settings.spawnExtent.x),
                             random.Range(-settings.spawnExtent.y, settings.spawnExtent.y)};
        const float angle = random.Range(settings.angleMin, settings.angleMax) * DEGREES;
        const float speed = random.Range(settings.speedMin, settings.speedMax);
        particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        live.push_back(particle);
        ++emitted;
    }
}

void ParticleEmitter::Show(const Particle& particle) const {
    Node* dot = particle.node.Get();
    if (!dot) return;
    // A lifetime of zero counts as the end of life, which avoids dividing by zero.
    const float life = settings.lifetime > 0.0f ? std::clamp(particle.age / settings.lifetime, 0.0f, 1.0f) : 1.0f;
    dot->SetPosition(particle.position);
    dot->SetScale(settings.startScale + (settings.endScale - settings.startScale) * life);
    dot->SetOpacity(settings.startOpacity + (settings.endOpacity - settings.startOpacity) * life);
    dot->SetActive(true);
}

Node* ParticleEmitter::TakeNode() {
    // Spare nodes may have been destroyed meanwhile; their handles read null and are skipped.
    while (!spare.empty()) {
        Node* dot = spare.back().Get();
        spare.pop_back();
        if (dot) return dot;
    }
    Node* owner = GetNode();
    if (!owner) return nullptr;
    Node& dot = owner->AddChild("particle");
    dot.SetSize(settings.size);
    Image& image = dot.AddImage(settings.sprite);
    image.tint = settings.tint;
    // Hidden until Show has placed it.
    dot.SetActive(false);
    return &dot;
}

void ParticleEmitter::Retire(Particle& particle) {
    Node* dot = particle.node.Get();
    if (!dot) return;
    dot->SetActive(false);
    spare.push_back(particle.node);
}

}  // namespace delvyn
