#pragma once
// Pseudo-random numbers, injected everywhere a roll is made so that tests can force exact rolls.
#include <cstdint>

namespace delvyn {

class Random {
public:
    virtual ~Random() = default;
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Uniform float in [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    // Uniform float in [0, 1].
    virtual float Value() = 0;
    virtual void Seed(uint64_t seed) = 0;
};

}  // namespace delvyn
