/*
 * Sums the results of a zone's runs and prints one table row per zone. A tally keeps plain totals,
 * and percentages and means are worked out only when printing, so results can be added in any
 * order.
 */
#include "SimTable.h"

#include <cstdio>

namespace delvyn::sim {

// Every result raises runs, whatever its outcome, since runs is the divisor for all shares and
// means in the row.
void ZoneTally::Add(const RunResult& result) {
    ++runs;
    switch (result.outcome) {
        case RunOutcome::Completed: ++completed; break;
        case RunOutcome::Fled: ++fled; break;
        case RunOutcome::Lost: ++lost; break;
        case RunOutcome::Stuck: ++stuck; break;
    }
    coins += result.coins;
    soldCoins += result.soldCoins;
    experience += result.experience;
    cardsCleared += result.cardsCleared;
    gameSeconds += result.gameSeconds;
}

namespace {
// 100.0 comes first to force floating-point division: 1 of 3 gives 33.3 %. A row without runs
// shows 0.0 % instead of dividing by zero.
std::string Percent(int part, int whole) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f %%", whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

std::string Mean(long long sum, int count) {
    char text[24];
    std::snprintf(text, sizeof text, "%.1f", count > 0 ? double(sum) / count : 0.0);
    return text;
}
}  // namespace

void SimTable::Print(std::ostream& out) const {
    out << "| zone | dungeon | cards | gear (weapon+up / armour+up) | runs | completed | fled | lost | coins | sold | exp "
           "| cards cleared | game s |\n";
    out << "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const ZoneTally& row : rows) {
        out << "| " << row.zoneID << " | " << row.dungeonIndex << " | " << row.deckSize << " | " << row.weaponID << "+"
            << row.damageBoost << " / " << row.armorID << "+" << row.healthBoost << " | " << row.runs << " | "
            << Percent(row.completed, row.runs) << " | " << Percent(row.fled, row.runs) << " | "
            << Percent(row.lost, row.runs) << " | " << Mean(row.coins, row.runs) << " | " << Mean(row.soldCoins, row.runs)
            << " | " << Mean(row.experience, row.runs) << " | " << Mean(row.cardsCleared, row.runs) << " | "
            << Mean(static_cast<long long>(row.gameSeconds), row.runs) << " |";
        // Written after the last cell, so the note shows up only for zones that had stuck runs.
        if (row.stuck > 0) out << " (" << row.stuck << " stuck)";
        out << "\n";
    }
}

}  // namespace delvyn::sim
