#pragma once
// A tiny seeded generator (xorshift32) for noise and variant offsets. It is not the game's
// Random: clips must come out bit-identical on every machine and every build, whatever else
// draws numbers.
#include <cstdint>

namespace delvyn {

class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state(Scramble(seed)) {}

    uint32_t NextBits() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Uniform in [-1, 1].
    float NextSigned() { return static_cast<float>(NextBits() >> 8) / static_cast<float>(1u << 23) - 1.0f; }
    // Uniform in [0, 1).
    float NextUnit() { return static_cast<float>(NextBits() >> 8) / static_cast<float>(1u << 24); }

private:
    // Spreads nearby seeds apart; xorshift must never start at 0.
    static uint32_t Scramble(uint32_t seed) {
        uint32_t x = seed * 2654435761u + 0x9E3779B9u;
        x ^= x >> 16;
        x *= 0x85EBCA6Bu;
        x ^= x >> 13;
        return x == 0 ? 0x6D2B79F5u : x;
    }

    uint32_t state;
};

}  // namespace delvyn
