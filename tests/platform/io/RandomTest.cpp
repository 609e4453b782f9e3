/*
 * Checks the two random sources that tests can rely on. The seeded one repeats its sequence for a
 * given seed. The scripted one hands out queued values first, keeps a record of the rolls and then
 * either falls back to a seeded generator or, in strict mode, throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/headless/ScriptedRandom.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn {
namespace {

// Draws from the generator that is passed in, so a second call continues the sequence instead of
// repeating it.
std::vector<int> Rolls(Random& random, int count) {
    std::vector<int> rolls;
    rolls.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) rolls.push_back(random.Range(0, 1000));
    return rolls;
}

TEST(SeededRandomTest, SameSeedSameRollsAndReseedRestarts) {
    SeededRandom a(42);
    SeededRandom b(42);
    SeededRandom c(43);
    const auto first = Rolls(a, 50);
    EXPECT_EQ(first, Rolls(b, 50));
    EXPECT_NE(first, Rolls(c, 50));
    a.Seed(42);
    EXPECT_EQ(first, Rolls(a, 50));
}

TEST(SeededRandomTest, IntegerRangeIsHalfOpenAndCoversEveryValue) {
    SeededRandom random(7);
    std::map<int, int> seen;
    // The upper bound is left out, so -2 to 3 are six values and 6000 rolls give about 1000 of
    // each.
    for (int i = 0; i < 6000; ++i) ++seen[random.Range(-2, 4)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 3);
    for (auto [value, count] : seen) EXPECT_GT(count, 800) << value;  // about 1000 each

    // An empty or reversed range gives its first bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    // The widest range does not overflow.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(SeededRandomTest, FloatRangeStaysInsideItsInclusiveBounds) {
    SeededRandom random(9);
    // Both start at the opposite end, so the first roll replaces them. Of 20000 even rolls, about
    // 20 should fall below 0.001 and as many above 0.999.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
        const float unit = random.Value();
        low = std::min(low, unit);
        high = std::max(high, unit);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_FLOAT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

// Integers and floats wait in separate queues, so only the order within each kind matters. A
// scripted float is the result itself and not a fraction of the range: 1.0 comes out of 0 to 2 as
// 1.0.
TEST(ScriptedRandomTest, ScriptedRollsComeOutInOrderAndAreCounted) {
    ScriptedRandom random;
    random.PushInts({3, 0, 99});
    random.PushInt(7);
    random.PushFloats({0.5f, 1.0f});

    EXPECT_EQ(random.Range(0, 10), 3);
    EXPECT_EQ(random.Range(0, 100), 0);
    EXPECT_FLOAT_EQ(random.Value(), 0.5f);
    EXPECT_EQ(random.Range(0, 100), 99);
    EXPECT_FLOAT_EQ(random.Range(0.0f, 2.0f), 1.0f);
    EXPECT_EQ(random.Range(5, 8), 7);

    EXPECT_EQ(random.RollsTaken(), 6u);
    EXPECT_EQ(random.IntRollsTaken(), 4u);
    EXPECT_EQ(random.FloatRollsTaken(), 2u);
    EXPECT_EQ(random.RemainingInts(), 0u);
    ASSERT_EQ(random.Rolls().size(), 6u);
    EXPECT_EQ(random.Rolls()[1].max, 100.0);
    EXPECT_TRUE(random.Rolls()[1].scripted);
}

// The queued 4 would be out of range here, so taking it would throw. It has to stay in the queue.
TEST(ScriptedRandomTest, EmptyRangeTakesNoRoll) {
    ScriptedRandom random;
    random.SetStrict(true);
    random.PushInt(4);
    EXPECT_EQ(random.Range(2, 2), 2);
    EXPECT_EQ(random.RemainingInts(), 1u);
    EXPECT_EQ(random.RollsTaken(), 0u);
}

TEST(ScriptedRandomTest, FallsBackToTheSeededGeneratorWhenDry) {
    ScriptedRandom scripted(11);
    SeededRandom seeded(11);
    scripted.PushInt(1);
    EXPECT_EQ(scripted.Range(0, 10), 1);
    // The two agree from the first fallback roll on, so the scripted 1 must not have used up a
    // draw of the seeded generator.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(scripted.Range(0, 1000), seeded.Range(0, 1000));
    EXPECT_FALSE(scripted.Rolls().back().scripted);
}

TEST(ScriptedRandomTest, StrictModeAndOutOfRangeScriptsThrow) {
    ScriptedRandom strict;
    strict.SetStrict(true);
    EXPECT_THROW(strict.Range(0, 10), std::logic_error);
    EXPECT_THROW(strict.Value(), std::logic_error);

    ScriptedRandom random;
    random.PushInt(10);
    EXPECT_THROW(random.Range(0, 10), std::logic_error);  // 10 is outside [0, 10)
    // The rejected value is still queued, so a failed roll does not shift the script.
    EXPECT_EQ(random.RemainingInts(), 1u);
    random.PushFloat(1.5f);
    EXPECT_THROW(random.Range(0.0f, 1.0f), std::logic_error);
}

}  // namespace
}  // namespace delvyn
