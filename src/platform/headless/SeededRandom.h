#pragma once
// The game's generator: a 64-bit Mersenne Twister with our own mapping to ranges, so that one seed
// gives the same rolls with every standard library (the distributions of <random> are not portable).
// Used by the desktop game, headless automation (--seed) and as the fallback of ScriptedRandom.
#include <cstdint>
#include <random>

#include "platform/Random.h"

namespace delvyn {

class SeededRandom : public Random {
public:
    explicit SeededRandom(uint64_t seed);

    // A seed from the operating system's entropy, for a game started without --seed.
    static uint64_t SeedFromDevice();

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    float Value() override;
    void Seed(uint64_t seed) override;

private:
    std::mt19937_64 engine;
};

}  // namespace delvyn
