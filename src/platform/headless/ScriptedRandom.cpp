/*
 * Takes rolls from the front of the integer or float queue and logs them with their bounds and
 * origin. Both Range() overloads follow the same order: check for an empty queue, check the value
 * against the bounds, then pop and log. Value() goes through the float overload, so it shares that
 * queue and log.
 */
#include "platform/headless/ScriptedRandom.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace delvyn {

ScriptedRandom::ScriptedRandom(uint64_t fallbackSeed) : fallback(fallbackSeed) {}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    // Returns before the queue is looked at, so Range(3, 3) gives 3 even in strict mode and leaves
    // the script unchanged.
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::string asked = "Range(" + std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")";
    if (ints.empty()) {
        if (strict) throw std::logic_error("unscripted integer roll " + asked);
        const int value = fallback.Range(minInclusive, maxExclusive);
        rolls.push_back({Kind::Int, double(minInclusive), double(maxExclusive), double(value), false});
        return value;
    }
    const int value = ints.front();
    // The upper bound is excluded: for Range(0, 3) a scripted 2 passes and a 3 throws. Checking
    // before the pop leaves a refused value at the front.
    if (value < minInclusive || value >= maxExclusive) {
        throw std::logic_error("scripted integer " + std::to_string(value) + " lies outside " + asked);
    }
    ints.pop_front();
    rolls.push_back({Kind::Int, double(minInclusive), double(maxExclusive), double(value), true});
    return value;
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    const std::string asked = "Range(" + std::to_string(minInclusive) + ", " + std::to_string(maxInclusive) + ")";
    if (floats.empty()) {
        if (strict) throw std::logic_error("unscripted float roll " + asked);
        const float value = fallback.Range(minInclusive, maxInclusive);
        rolls.push_back({Kind::Float, minInclusive, maxInclusive, value, false});
        return value;
    }
    const float value = floats.front();
    // The bounds may come in either order and both ends count, so Range(1, 0) accepts 0, 0.5 and
    // 1.
    if (value < std::min(minInclusive, maxInclusive) || value > std::max(minInclusive, maxInclusive)) {
        throw std::logic_error("scripted float " + std::to_string(value) + " lies outside " + asked);
    }
    floats.pop_front();
    rolls.push_back({Kind::Float, minInclusive, maxInclusive, value, true});
    return value;
}

float ScriptedRandom::Value() { return Range(0.0f, 1.0f); }

// Counts scripted and fallback rolls alike, back to the last ClearRolls().
size_t ScriptedRandom::IntRollsTaken() const {
    return static_cast<size_t>(
        std::count_if(rolls.begin(), rolls.end(), [](const Roll& r) { return r.kind == Kind::Int; }));
}

size_t ScriptedRandom::FloatRollsTaken() const {
    return static_cast<size_t>(
        std::count_if(rolls.begin(), rolls.end(), [](const Roll& r) { return r.kind == Kind::Float; }));
}

}  // namespace delvyn
