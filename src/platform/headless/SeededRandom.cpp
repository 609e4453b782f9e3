#include "platform/headless/SeededRandom.h"

#include <algorithm>
#include <limits>

namespace delvyn {

namespace {
// 24 random bits fill a float's significand exactly; dividing by 2^24 - 1 reaches both ends.
constexpr int FLOAT_BITS = 24;
constexpr float FLOAT_STEPS = static_cast<float>((1u << FLOAT_BITS) - 1u);
}  // namespace

SeededRandom::SeededRandom(uint64_t seed) : engine(seed) {}

uint64_t SeededRandom::SeedFromDevice() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Reject the top sliver of the 64-bit range so that every value is equally likely.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
    const float unit = static_cast<float>(engine() >> (64 - FLOAT_BITS)) / FLOAT_STEPS;
    const float value = minInclusive + (maxInclusive - minInclusive) * unit;
    // Rounding in the multiply must not step outside the bounds.
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float SeededRandom::Value() { return Range(0.0f, 1.0f); }

void SeededRandom::Seed(uint64_t seed) { engine.seed(seed); }

}  // namespace delvyn
