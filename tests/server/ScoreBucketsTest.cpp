// The bucket arithmetic behind leaderboard ranks, checked against direct counting in memory.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>

#include "ScoreBuckets.h"

namespace delvyn::backend {
namespace {

// The bucket table as a store keeps it, applied from ScoreBuckets::Changes.
class BucketTable {
public:
    // Applies the deltas of one score change. A missing from adds a player who had no score. A
    // bucket that drops to zero stays in the map, where it adds nothing to a sum.
    void Move(std::optional<int32_t> from, std::optional<int32_t> to) {
        for (const auto& delta : ScoreBuckets::Changes(from, to)) counts[{delta.level, delta.bucket}] += delta.change;
    }

    int64_t CountAbove(int32_t score) const {
        int64_t total = 0;
        // Both bounds are exclusive. A player is counted once at every level, so the total is
        // right only if the ranges of the different levels together cover each higher score
        // exactly once.
        for (const auto& range : ScoreBuckets::RangesAbove(score)) {
            for (const auto& [key, players] : counts) {
                if (key.first == range.level && key.second > range.above && key.second < range.below) total += players;
            }
        }
        return total;
    }

private:
    std::map<std::pair<int, int64_t>, int64_t> counts;
};

TEST(ScoreBucketsTest, CountsAboveMatchDirectCountingAcrossTheWholeRange) {
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    // Holds both ends of the type, values on either side of 2^8, 2^16 and 2^24, and 0 and MAX
    // twice, so that some buckets hold ties.
    std::vector<int32_t> scores = {MIN, MIN + 1, -257,  -256,     -1,       0,       0,       1,   255,
                                   256, 65535,   65536, 16777215, 16777216, 1 << 30, MAX - 1, MAX, MAX};
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(3);
    std::uniform_int_distribution<int32_t> any(MIN, MAX);
    // Even turns keep the remainder, -69999 to 69999, so that many scores lie close together; odd
    // turns spread over the whole range.
    for (int i = 0; i < 200; ++i) scores.push_back(i % 2 ? any(random) : any(random) % 70000);
    BucketTable table;
    for (int32_t score : scores) table.Move(std::nullopt, score);

    std::vector<int32_t> probes = scores;
    for (int32_t extra : {MIN, -2, 2, 254, 257, 65534, MAX}) probes.push_back(extra);
    for (int32_t probe : probes) {
        // Strictly greater, so equal scores don't count: for MAX the answer is 0.
        int64_t direct = std::count_if(scores.begin(), scores.end(), [&](int32_t s) { return s > probe; });
        EXPECT_EQ(table.CountAbove(probe), direct) << "score " << probe;
    }
}

TEST(ScoreBucketsTest, ChangesMoveOneCountPerLevelInLockOrder) {
    auto same = ScoreBuckets::Changes(300, 300);
    EXPECT_TRUE(same.empty());
    auto nearby = ScoreBuckets::Changes(300, 301);  // same bucket from level 1 up
    ASSERT_EQ(nearby.size(), 2u);
    EXPECT_EQ(nearby[0].level, 0);
    // One count leaves a bucket and one enters another, so the total at level 0 stays the same.
    EXPECT_EQ(nearby[0].change + nearby[1].change, 0);
    // The two scores share no bucket at any of the four levels, which gives a removal and an
    // addition at each: 8 changes. The move goes downwards, so listing the old score's bucket
    // first would break the order checked below.
    auto far = ScoreBuckets::Changes(1 << 30, 1);
    EXPECT_EQ(far.size(), 8u);
    for (size_t i = 1; i < far.size(); ++i) {
        // Strict order by level, then bucket, which also rules out two changes to one bucket.
        // Writers that lock rows in one common order can't deadlock on them.
        bool ordered = far[i - 1].level < far[i].level ||
                       (far[i - 1].level == far[i].level && far[i - 1].bucket < far[i].bucket);
        EXPECT_TRUE(ordered) << "change " << i;
    }
    EXPECT_EQ(ScoreBuckets::Changes(std::nullopt, 5).size(), 4u);

    BucketTable table;
    table.Move(std::nullopt, 10);
    table.Move(std::nullopt, 20);
    // The table now stands for 20 and 30. Had the count for 10 stayed behind, CountAbove(0) would
    // give 3.
    table.Move(10, 30);
    EXPECT_EQ(table.CountAbove(20), 1);
    EXPECT_EQ(table.CountAbove(0), 2);
    EXPECT_EQ(table.CountAbove(30), 0);
}

}  // namespace
}  // namespace delvyn::backend
