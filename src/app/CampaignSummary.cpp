/*
 * Collects playthrough results and boils them down to means and medians, one row per dungeon and
 * one for the whole campaign. Rows does the work through two helpers: one gathers a figure for a
 * single dungeon across playthroughs, the other first reduces each playthrough to one number. Both
 * hand their lists to Spread. The two printers call Rows afresh and differ only in layout and
 * precision.
 */
#include "app/CampaignSummary.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace delvyn {

// Takes its list by value, so sorting does not disturb the caller's. An even count averages the
// middle pair: 1, 2, 3, 10 gives a mean of 4 and a median of 2.5. An empty list gives zeros, which
// avoids dividing by zero.
FigureSpread CampaignSummary::Spread(std::vector<double> values) {
    FigureSpread spread;
    if (values.empty()) return spread;
    double sum = 0.0;
    for (double value : values) sum += value;
    spread.mean = sum / static_cast<double>(values.size());
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    spread.median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    return spread;
}

long long CampaignSummary::TotalRuns() const {
    long long total = 0;
    for (const CampaignResult& result : results) total += result.runs;
    return total;
}

std::vector<DungeonRow> CampaignSummary::Rows() const {
    // The longest result decides the number of rows; with no results only the campaign row is
    // left, all zeros.
    size_t count = 0;
    for (const CampaignResult& result : results) count = std::max(count, result.dungeons.size());
    std::vector<DungeonRow> rows;
    using Pick = std::function<double(const DungeonFigures&)>;
    auto spread = [&](size_t index, const Pick& pick) {
        std::vector<double> values;
        for (const CampaignResult& result : results) {
            // A result with a shorter list is skipped here, not counted as zero.
            if (index < result.dungeons.size()) values.push_back(pick(result.dungeons[index]));
        }
        return Spread(values);
    };
    // The campaign row cannot be added up from the rows above, since medians do not add.
    // Playthroughs taking 1+9, 2+2 and 9+1 runs have a median of 2 in each dungeon, yet their
    // totals 10, 4 and 10 have a median of 10. With `last` each figure replaces the one before, as
    // levels are not to be summed.
    auto total = [&](const Pick& pick, bool last) {
        std::vector<double> values;
        for (const CampaignResult& result : results) {
            double sum = 0.0;
            for (const DungeonFigures& figures : result.dungeons) sum = last ? pick(figures) : sum + pick(figures);
            values.push_back(sum);
        }
        return Spread(values);
    };
    const Pick runs = [](const DungeonFigures& f) { return double(f.runs); };
    // 5400 seconds of game time become 1.5 hours.
    const Pick hours = [](const DungeonFigures& f) { return f.gameSeconds / 3600.0; };
    const Pick level = [](const DungeonFigures& f) { return double(f.level); };
    const Pick earned = [](const DungeonFigures& f) { return double(f.coinsEarned); };
    const Pick spent = [](const DungeonFigures& f) { return double(f.coinsSpent); };
    const Pick deaths = [](const DungeonFigures& f) { return double(f.deaths); };
    for (size_t index = 0; index < count; ++index) {
        DungeonRow row;
        for (const CampaignResult& result : results) {
            if (index >= result.dungeons.size()) continue;
            row.dungeonID = result.dungeons[index].dungeonID;
            // Counts only the results that list this dungeon, so that "cleared" is set against the
            // right number.
            ++row.playthroughs;
            row.cleared += result.dungeons[index].cleared ? 1 : 0;
        }
        row.runs = spread(index, runs);
        row.hours = spread(index, hours);
        row.level = spread(index, level);
        row.coinsEarned = spread(index, earned);
        row.coinsSpent = spread(index, spent);
        row.deaths = spread(index, deaths);
        rows.push_back(row);
    }
    // Keeps dungeonID at its default 0, by which Name recognises the campaign row.
    DungeonRow whole;
    whole.playthroughs = Playthroughs();
    for (const CampaignResult& result : results) whole.cleared += result.finished ? 1 : 0;
    whole.runs = total(runs, false);
    whole.hours = total(hours, false);
    whole.level = total(level, true);
    whole.coinsEarned = total(earned, false);
    whole.coinsSpent = total(spent, false);
    whole.deaths = total(deaths, false);
    rows.push_back(whole);
    return rows;
}

namespace {
std::string Number(double value, int decimals) {
    char text[32];
    // snprintf cuts the text off at the buffer's size, so a huge value is shortened and does not
    // overrun it.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Mean first, then median: a mean of 4 and a median of 2.5 print as "4.0 / 2.5" with one decimal.
std::string Pair(const FigureSpread& spread, int decimals) {
    return Number(spread.mean, decimals) + " / " + Number(spread.median, decimals);
}

std::string Name(const DungeonRow& row) { return row.dungeonID == 0 ? "campaign" : std::to_string(row.dungeonID); }
}  // namespace

void CampaignSummary::PrintMarkdown(std::ostream& out) const {
    out << "| dungeon | cleared | runs | hours | level | coins earned | coins spent | deaths |\n";
    out << "|---|---|---|---|---|---|---|---|\n";
    for (const DungeonRow& row : Rows()) {
        out << "| " << Name(row) << " | " << row.cleared << "/" << row.playthroughs << " | " << Pair(row.runs, 1) << " | "
            << Pair(row.hours, 2) << " | " << Pair(row.level, 1) << " | " << Pair(row.coinsEarned, 0) << " | "
            << Pair(row.coinsSpent, 0) << " | " << Pair(row.deaths, 1) << " |\n";
    }
}

void CampaignSummary::PrintCsv(std::ostream& out) const {
    out << "dungeon,playthroughs,cleared,runs_mean,runs_median,hours_mean,hours_median,level_mean,level_median,"
           "coins_earned_mean,coins_earned_median,coins_spent_mean,coins_spent_median,deaths_mean,deaths_median\n";
    for (const DungeonRow& row : Rows()) {
        out << Name(row) << "," << row.playthroughs << "," << row.cleared;
        // The order of this list has to match the column names above, each figure filling two
        // columns, mean then median.
        for (const FigureSpread* spread :
             {&row.runs, &row.hours, &row.level, &row.coinsEarned, &row.coinsSpent, &row.deaths}) {
            out << "," << Number(spread->mean, 3) << "," << Number(spread->median, 3);
        }
        out << "\n";
    }
}

}  // namespace delvyn
