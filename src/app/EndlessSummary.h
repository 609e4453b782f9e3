#pragma once
// The endless simulator's tally of the bot's attempts and its tables: how far the attempts got (the share
// that reached each phase of each lap), the spread of laps, phases, score, tickets and blue coins
// (mean, percentiles), and how they ended.
#include <ostream>
#include <string>
#include <vector>

#include "app/EndlessResult.h"

namespace delvyn {

class EndlessSummary {
public:
    // `phaseNames` names the phases of one lap in order ("Combat", "Shop").
    explicit EndlessSummary(std::vector<std::string> phaseNames);

    void Add(const EndlessResult& result) { results.push_back(result); }
    int Attempts() const { return static_cast<int>(results.size()); }
    // Share of the attempts that entered phase `phase` (from 1) of lap `lap` (from 0), in percent.
    double ReachedShare(int lap, int phase) const;

    // Markdown: the reach table, the spread table and the endings table.
    void Print(std::ostream& out) const;
    // One line per attempt, with a header.
    void PrintCsv(std::ostream& out) const;

    // The value below which `share` (0..1) of `values` lie (nearest rank); 0 for none.
    static double Percentile(std::vector<double> values, double share);

private:
    void PrintReach(std::ostream& out) const;
    void PrintSpread(std::ostream& out) const;
    void PrintEndings(std::ostream& out) const;

    std::vector<std::string> phaseNames;
    std::vector<EndlessResult> results;
};

}  // namespace delvyn
