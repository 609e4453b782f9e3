#pragma once
// The campaign simulator's table: per dungeon, over every playthrough, the mean and median runs
// and hours of game time it took to clear, the level reached, the coins earned and spent and the
// deaths, with a last row for the whole campaign. Markdown for the README, or CSV.
#include <ostream>
#include <vector>

#include "app/CampaignResult.h"

namespace delvyn {

struct FigureSpread {
    double mean = 0.0;
    double median = 0.0;
};

struct DungeonRow {
    int dungeonID = 0;  // 0 for the whole campaign
    int playthroughs = 0;
    int cleared = 0;  // playthroughs that cleared it
    FigureSpread runs, hours, level, coinsEarned, coinsSpent, deaths;
};

class CampaignSummary {
public:
    void Add(const CampaignResult& result) { results.push_back(result); }
    int Playthroughs() const { return static_cast<int>(results.size()); }
    long long TotalRuns() const;

    // One row per dungeon, then the whole campaign (dungeonID 0).
    std::vector<DungeonRow> Rows() const;
    void PrintMarkdown(std::ostream& out) const;
    void PrintCsv(std::ostream& out) const;

    static FigureSpread Spread(std::vector<double> values);

private:
    std::vector<CampaignResult> results;
};

}  // namespace delvyn
