#pragma once
// What one playthrough of the whole campaign by the campaign bot took, dungeon by dungeon. A run
// counts towards the first dungeon not yet cleared when it starts; a visit to the town towards
// the first one not cleared after the run.
#include <vector>

namespace delvyn {

struct DungeonFigures {
    int dungeonID = 0;
    bool cleared = false;
    int runs = 0;
    int farmingRuns = 0;  // of which on an earlier zone
    double gameSeconds = 0.0;
    int level = 0;              // the player's level when cleared (or when the playthrough stopped)
    long long coinsEarned = 0;  // banked from chests and sales
    long long coinsSpent = 0;
    long long gemsSpent = 0;
    int deaths = 0;
};

struct CampaignResult {
    std::vector<DungeonFigures> dungeons;  // in campaign order
    int runs = 0;
    bool finished = false;  // every dungeon cleared
    bool stuck = false;     // a run did not come back
    long long startCoins = 0;
    long long endCoins = 0;
};

}  // namespace delvyn
