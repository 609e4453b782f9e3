#pragma once
// A generator whose rolls a test writes in advance, to force exact outcomes ("the chest is golden",
// "the attack misses"). Integer and float rolls come from two queues. When a queue runs dry the
// generator either falls back to a seeded generator or, in strict mode, throws std::logic_error so
// that a test notices a roll it did not expect. A scripted value outside the asked range also
// throws: a real generator could never return it. Every roll taken is recorded.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/Random.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn {

class ScriptedRandom : public Random {
public:
    enum class Kind { Int, Float };

    struct Roll {
        Kind kind;
        double min;
        double max;
        double result;
        bool scripted;
    };

    explicit ScriptedRandom(uint64_t fallbackSeed = 1);

    void PushInt(int value) { ints.push_back(value); }
    void PushInts(std::initializer_list<int> values) { ints.insert(ints.end(), values); }
    void PushInts(const std::vector<int>& values) { ints.insert(ints.end(), values.begin(), values.end()); }
    void PushFloat(float value) { floats.push_back(value); }
    void PushFloats(std::initializer_list<float> values) { floats.insert(floats.end(), values); }
    // Forgets the rolls scripted and not taken yet.
    void DropScript() {
        ints.clear();
        floats.clear();
    }

    // Strict: an unscripted roll throws instead of falling back to the seeded generator.
    void SetStrict(bool strictMode) { strict = strictMode; }

    // An empty integer range returns its minimum without taking a roll, as SeededRandom does.
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    float Value() override;
    // Reseeds the fallback generator; the scripted queues stay.
    void Seed(uint64_t seed) override { fallback.Seed(seed); }

    size_t RemainingInts() const { return ints.size(); }
    size_t RemainingFloats() const { return floats.size(); }
    size_t RollsTaken() const { return rolls.size(); }
    size_t IntRollsTaken() const;
    size_t FloatRollsTaken() const;
    const std::vector<Roll>& Rolls() const { return rolls; }
    void ClearRolls() { rolls.clear(); }

private:
    SeededRandom fallback;
    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<Roll> rolls;
    bool strict = false;
};

}  // namespace delvyn
