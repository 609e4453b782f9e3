/*
 * Turns a batch of finished attempts into Markdown tables or a CSV listing. Print writes three
 * tables in turn: the share of attempts that got to each phase, the spread of each measure, and
 * how the attempts ended. PrintCsv writes one raw row per attempt instead. Both read the same
 * stored results without changing them, and ReachedShare and Percentile do the arithmetic behind
 * the first two tables.
 */
#include "app/EndlessSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>

namespace delvyn {

namespace {

constexpr int LAPS_SHOWN = 3;  // laps listed phase by phase; later ones are one row

// The format must take exactly one double; text past 31 characters is cut.
std::string Fixed(double value, const char* format = "%.1f") {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Takes a share already scaled to 0-100, not a fraction.
std::string Percent(double share) { return Fixed(share, "%.1f %%"); }

const char* OutcomeName(EndlessOutcome outcome) {
    switch (outcome) {
        case EndlessOutcome::Fled: return "fled";
        case EndlessOutcome::DiedToEnemy: return "died to an enemy";
        case EndlessOutcome::DiedToTrap: return "died to a trap";
        case EndlessOutcome::Stuck: return "stuck";
    }
    return "stuck";
}

}  // namespace

EndlessSummary::EndlessSummary(std::vector<std::string> names) : phaseNames(std::move(names)) {}

// Nearest-rank percentile: the answer is one of the values, not interpolated, or 0 for an empty
// list. The list is taken by copy because it is sorted here.
double EndlessSummary::Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(share * static_cast<double>(values.size()));
    // For 10 values and a share of 0.25 the rank is ceil(2.5) = 3, so index 2. The clamp keeps a
    // share of 0 on the first value.
    const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
    return values[index];
}

double EndlessSummary::ReachedShare(int lap, int phase) const {
    if (results.empty()) return 0.0;
    // lap counts from 0 and phase from 1. With 5 phases a lap, lap 1, phase 2 needs 1 * 5 + 2 = 7
    // phases entered.
    const int needed = lap * static_cast<int>(phaseNames.size()) + phase;
    const auto reached = std::count_if(results.begin(), results.end(),
                                       [needed](const EndlessResult& r) { return r.phasesReached >= needed; });
    return 100.0 * static_cast<double>(reached) / static_cast<double>(results.size());
}

void EndlessSummary::Print(std::ostream& out) const {
    PrintReach(out);
    out << "\n";
    PrintSpread(out);
    out << "\n";
    PrintEndings(out);
}

void EndlessSummary::PrintReach(std::ostream& out) const {
    out << "| reached | attempts |\n|---|---|\n";
    const int perLap = static_cast<int>(phaseNames.size());
    for (int lap = 0; lap < LAPS_SHOWN; ++lap) {
        for (int phase = 1; phase <= perLap; ++phase) {
            const double share = ReachedShare(lap, phase);
            out << "| lap " << lap + 1 << ", phase " << phase << " (" << phaseNames[static_cast<size_t>(phase - 1)]
                << ") | " << Percent(share) << " |\n";
            // Later rows need more phases entered, so their shares would be 0 too; the table ends
            // here, without the closing row for later laps.
            if (share == 0.0) return;
        }
    }
    // Asks for phase 1 of the first unlisted lap: with 5 phases a lap, 3 * 5 + 1 = 16 phases
    // entered.
    out << "| lap " << LAPS_SHOWN + 1 << " or later | " << Percent(ReachedShare(LAPS_SHOWN, 1)) << " |\n";
}

void EndlessSummary::PrintSpread(std::ostream& out) const {
    struct Measure {
        const char* name;
        // Attempts it does not apply to (no trap met) are left out of its row.
        std::function<std::optional<double>(const EndlessResult&)> value;
    };
    // r.lap counts from 0, so it equals the laps finished before the last one. The high score row
    // takes the attempt's own score, or 0 unless it fled, not the profile's highScore.
    const std::vector<Measure> measures = {
        {"laps completed", [](const EndlessResult& r) -> std::optional<double> { return r.lap; }},
        {"phases reached", [](const EndlessResult& r) -> std::optional<double> { return r.phasesReached; }},
        {"cards cleared", [](const EndlessResult& r) -> std::optional<double> { return r.cardsCleared; }},
        {"score at the end", [](const EndlessResult& r) -> std::optional<double> { return r.score; }},
        {"high score kept",
         [](const EndlessResult& r) -> std::optional<double> { return r.outcome == EndlessOutcome::Fled ? r.score : 0; }},
        {"tickets", [](const EndlessResult& r) -> std::optional<double> { return r.tickets; }},
        {"blue coins collected", [](const EndlessResult& r) -> std::optional<double> { return r.blueCoins; }},
        {"blue coins spent", [](const EndlessResult& r) -> std::optional<double> { return r.blueCoinsSpent; }},
        {"purchases", [](const EndlessResult& r) -> std::optional<double> { return r.purchases; }},
        {"runes activated", [](const EndlessResult& r) -> std::optional<double> { return r.runesActivated; }},
        {"trap targets tapped %",
         [](const EndlessResult& r) -> std::optional<double> {
             // A 0 here would read as every target missed, and the division below needs a nonzero
             // count.
             if (r.trapTargets == 0) return std::nullopt;
             return 100.0 * r.trapTargetsTapped / r.trapTargets;
         }},
        {"game seconds", [](const EndlessResult& r) -> std::optional<double> { return r.gameSeconds; }},
    };
    out << "| per attempt | mean | p10 | p25 | median | p75 | p90 | max |\n|---|---|---|---|---|---|---|---|\n";
    for (const Measure& measure : measures) {
        std::vector<double> values;
        values.reserve(results.size());
        for (const EndlessResult& result : results) {
            if (const std::optional<double> value = measure.value(result)) values.push_back(*value);
        }
        // Divides by the values kept, not by the number of attempts, and gives 0 when none apply.
        const double mean = values.empty()
                                ? 0.0
                                : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
        out << "| " << measure.name << " | " << Fixed(mean);
        for (double share : {0.1, 0.25, 0.5, 0.75, 0.9, 1.0}) out << " | " << Fixed(Percentile(values, share), "%.0f");
        out << " |\n";
    }
}

void EndlessSummary::PrintEndings(std::ostream& out) const {
    out << "| ended | attempts |\n|---|---|\n";
    for (EndlessOutcome outcome :
         {EndlessOutcome::Fled, EndlessOutcome::DiedToEnemy, EndlessOutcome::DiedToTrap, EndlessOutcome::Stuck}) {
        const auto count = std::count_if(results.begin(), results.end(),
                                         [outcome](const EndlessResult& r) { return r.outcome == outcome; });
        // Stuck has a row only when it happened; the other endings are listed even at 0.
        if (outcome == EndlessOutcome::Stuck && count == 0) continue;
        out << "| " << OutcomeName(outcome) << " | "
            << Percent(results.empty() ? 0.0 : 100.0 * static_cast<double>(count) / static_cast<double>(results.size()))
            << " |\n";
    }
}

void EndlessSummary::PrintCsv(std::ostream& out) const {
    out << "attempt,ended,lap,phase,phasesReached,shopsReached,cardsCleared,score,highScore,tickets,blueCoins,"
           "blueCoinsSpent,purchases,runesActivated,trapTargets,trapTargetsTapped,gameSeconds\n";
    int attempt = 0;
    for (const EndlessResult& r : results) {
        // Written in the order of the heading above, so a new column has to go in both. The lap is
        // raised by 1 to count from 1, as the phase already does.
        out << ++attempt << "," << OutcomeName(r.outcome) << "," << r.lap + 1 << "," << r.phase << "," << r.phasesReached
            << "," << r.shopsReached << "," << r.cardsCleared << "," << r.score << "," << r.highScore << "," << r.tickets
            << "," << r.blueCoins << "," << r.blueCoinsSpent << "," << r.purchases << "," << r.runesActivated << ","
            << r.trapTargets << "," << r.trapTargetsTapped << "," << Fixed(r.gameSeconds) << "\n";
    }
}

}  // namespace delvyn
