#include "ScoreBuckets.h"

#include <algorithm>

namespace delvyn::backend {

std::array<ScoreBuckets::Range, ScoreBuckets::LEVELS> ScoreBuckets::RangesAbove(int32_t score) {
    std::array<Range, LEVELS> ranges{};
    int64_t key = Key(score);
    for (int level = 0; level < LEVELS; ++level) {
        int64_t parent = key >> (8 * (level + 1));
        ranges[static_cast<size_t>(level)] = Range{level, key >> (8 * level), (parent + 1) << 8};
    }
    return ranges;
}

std::vector<ScoreBuckets::Delta> ScoreBuckets::Changes(std::optional<int32_t> from, std::optional<int32_t> to) {
    std::vector<Delta> deltas;
    for (int level = 0; level < LEVELS; ++level) {
        if (from && to && Bucket(*from, level) == Bucket(*to, level)) continue;
        if (from) deltas.push_back({level, Bucket(*from, level), -1});
        if (to) deltas.push_back({level, Bucket(*to, level), +1});
    }
    std::sort(deltas.begin(), deltas.end(),
              [](const Delta& a, const Delta& b) { return a.level != b.level ? a.level < b.level : a.bucket < b.bucket; });
    return deltas;
}

}  // namespace delvyn::backend
