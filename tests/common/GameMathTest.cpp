/*
 * Checks the float to integer conversions and the percentage roll. The conversions are run over
 * tables of edge values: ties, neighbours of whole numbers, the limits of float precision, and
 * values that no int can hold. The roll is tested with a queue of fixed draws that also records
 * which ranges were asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "common/GameMath.h"

namespace delvyn {
namespace {

struct Conversion {
    float value;
    int ceiling;
    int floor;
    int rounded;
};

TEST(GameMath, ConvertsFloatsToIntegers) {
    // Ties round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 0.49999997 catches rounding
    // done by adding 0.5 and taking the floor, because that sum becomes 1.0 in float. 16777217 has
    // no float of its own, so the literal is already 16777216. 2147483520 is the largest float
    // below 2^31.
    const std::vector<Conversion> cases = {
        {0.0f, 0, 0, 0},
        {-0.0f, 0, 0, 0},
        {0.5f, 1, 0, 0},
        {1.5f, 2, 1, 2},
        {2.5f, 3, 2, 2},
        {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0},
        {-1.5f, -1, -2, -2},
        {-2.5f, -2, -3, -2},
        {2.4f, 3, 2, 2},
        {2.6f, 3, 2, 3},
        {-2.6f, -2, -3, -3},
        {0.49999997f, 1, 0, 0},
        {0.50000006f, 1, 0, 1},
        {1.0f, 1, 1, 1},
        {11.000001f, 12, 11, 11},
        {-11.000001f, -11, -12, -11},
        {8388607.5f, 8388608, 8388607, 8388608},
        {8388609.0f, 8388609, 8388609, 8388609},
        {16777217.0f, 16777216, 16777216, 16777216},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},
        {-2147483648.0f, -2147483648, -2147483648, -2147483648},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(CeilToInt(c.value), c.ceiling) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
    }
}

TEST(GameMath, SaturatesOutsideTheIntRange) {
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    for (float huge : {2147483648.0f, 1e20f, std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(CeilToInt(huge), MAX);
        EXPECT_EQ(FloorToInt(huge), MAX);
        EXPECT_EQ(RoundToInt(huge), MAX);
        // -2147483648 is itself a valid int, so the value is doubled to lie truly below the range.
        EXPECT_EQ(CeilToInt(-huge * 2.0f), MIN);
        EXPECT_EQ(FloorToInt(-huge * 2.0f), MIN);
        EXPECT_EQ(RoundToInt(-huge * 2.0f), MIN);
    }
    float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN has no nearest limit to saturate to; all three conversions give 0.
    EXPECT_EQ(CeilToInt(nan), 0);
    EXPECT_EQ(FloorToInt(nan), 0);
    EXPECT_EQ(RoundToInt(nan), 0);
}

// Returns queued integer rolls and records the ranges asked for.
class QueuedRandom : public Random {
public:
    explicit QueuedRandom(std::deque<int> rolls) : queued(std::move(rolls)) {}

    int Range(int minInclusive, int maxExclusive) override {
        asked.emplace_back(minInclusive, maxExclusive);
        // The queue must not be empty here, so a test has to supply one roll for each integer draw
        // it causes.
        int roll = queued.front();
        queued.pop_front();
        return roll;
    }
    // The float overload and Value return fixed results and take nothing from the queue.
    float Range(float minInclusive, float) override { return minInclusive; }
    float Value() override { return 0.0f; }
    void Seed(uint64_t) override {}

    std::deque<int> queued;
    std::vector<std::pair<int, int>> asked;
};

TEST(GameMath, ChanceTestSucceedsWhenChanceIsAboveOneFreshDraw) {
    struct Case {
        int chance;
        int roll;
        bool passes;
    };
    // A test passes when chance > roll, with rolls from 0 to 99: 50 beats 49 but not 50, 100 beats
    // every roll and 0 beats none.
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{50, 49, true}, Case{50, 50, false},
                          Case{100, 99, true}, Case{150, 99, true}, Case{-5, 0, false}, Case{99, 99, false}}) {
        QueuedRandom random({c.roll});
        EXPECT_EQ(ChanceTest(c.chance, random), c.passes) << c.chance << " vs " << c.roll;
        // One draw is taken even for chances such as -5 or 150, where the result is already
        // certain.
        ASSERT_EQ(random.asked.size(), 1u);
        EXPECT_EQ(random.asked[0], std::make_pair(0, 100));
    }
}

TEST(GameMath, EachChanceTestTakesItsOwnDraw) {
    QueuedRandom random({10, 90});
    EXPECT_TRUE(ChanceTest(50, random));
    EXPECT_FALSE(ChanceTest(50, random));
    EXPECT_TRUE(random.queued.empty());
    EXPECT_EQ(random.asked.size(), 2u);
}

}  // namespace
}  // namespace delvyn
