#pragma once
// The count index behind leaderboard ranks. A rank is the number of players with a strictly higher
// EndlessHighScore; counting those rows one by one is slow at a million accounts, so each store keeps
// a table of player counts per score bucket at four levels: level L groups scores by key >> (8 L),
// where key = score + 2^31 (an unsigned 32-bit key). The players above a score are then the sum of
// at most 4 x 255 bucket counts: at each level, the sibling buckets above the score's own bucket
// within the same parent bucket. A change of high score moves one count per level.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace delvyn::backend {

class ScoreBuckets {
public:
    static constexpr int LEVELS = 4;

    // Buckets of one level whose index lies strictly between `above` and `below`.
    struct Range {
        int level = 0;
        int64_t above = 0;
        int64_t below = 0;
    };
    struct Delta {
        int level = 0;
        int64_t bucket = 0;
        int64_t change = 0;
    };

    static int64_t Key(int32_t score) { return static_cast<int64_t>(score) + 2147483648LL; }
    static int64_t Bucket(int32_t score, int level) { return Key(score) >> (8 * level); }

    // The ranges whose counts add up to the number of scores strictly above `score`.
    static std::array<Range, LEVELS> RangesAbove(int32_t score);
    // Count changes for a score moving from `from` to `to` (nothing = no account), sorted by level
    // and bucket so that concurrent writers take row locks in the same order; no zero changes.
    static std::vector<Delta> Changes(std::optional<int32_t> from, std::optional<int32_t> to);
};

}  // namespace delvyn::backend
