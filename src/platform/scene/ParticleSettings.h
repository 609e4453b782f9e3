#pragma once
// How an emitter throws its particles: how many (a steady rate and a burst when it starts), for
// how long, how fast and where to, how they fall, and how they fade, grow and look over their life.
// Plain values, so effects and card backs can keep their looks in a table.
#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Vec2.h"

namespace delvyn {

struct ParticleSettings {
    std::string sprite;       // picture of one particle; empty draws a tinted square
    Vec2 size{24.0f, 24.0f};  // a particle's rectangle at scale 1
    Color tint = Color::White();
    float rate = 0.0f;       // particles per second while emitting
    int burst = 0;           // particles thrown at once when the emitter starts
    float duration = -1.0f;  // seconds of emission; negative emits until stopped
    float lifetime = 1.0f;   // seconds one particle lives
    float speedMin = 0.0f;   // canvas pixels per second
    float speedMax = 0.0f;
    float angleMin = 0.0f;  // degrees of the throw: 0 is right, 90 is down (the canvas's y)
    float angleMax = 360.0f;
    float gravity = 0.0f;       // canvas pixels per second squared, downwards
    Vec2 spawnExtent;           // half width and height of the area particles start in
    float startOpacity = 1.0f;  // opacity at birth and at the end of life (linear in between)
    float endOpacity = 0.0f;
    float startScale = 1.0f;  // scale at birth and at the end of life
    float endScale = 1.0f;
    int maxParticles = 64;  // no more live at once; extra ones are not born
};

}  // namespace delvyn
