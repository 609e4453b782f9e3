#pragma once
// The simulator's per-zone tally and its table.
#include <ostream>
#include <string>
#include <vector>

#include "app/RunResult.h"

namespace delvyn::sim {

struct ZoneTally {
    int zoneID = 0;
    int dungeonIndex = 0;
    int deckSize = 0;
    int weaponID = 0;
    int armorID = 0;
    int damageBoost = 0;
    int healthBoost = 0;
    int runs = 0;
    int completed = 0;
    int fled = 0;
    int lost = 0;
    int stuck = 0;
    long long coins = 0;
    long long soldCoins = 0;
    long long experience = 0;
    long long cardsCleared = 0;
    double gameSeconds = 0.0;

    void Add(const RunResult& result);
};

class SimTable {
public:
    void Add(ZoneTally tally) { rows.push_back(tally); }
    // A Markdown table: one row per zone.
    void Print(std::ostream& out) const;

private:
    std::vector<ZoneTally> rows;
};

}  // namespace delvyn::sim
