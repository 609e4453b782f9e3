#pragma once
// A bot that plays the whole campaign as a new player would, in a run sandbox with the real run
// code and player service: it keeps its level, coins, gems and gear from run to run, plays the
// next unfinished zone (going back to farm the last finished one for a few runs when it keeps
// dying), wears the better finds and sells the rest, and between runs runs its errands in the
// town (CampaignTown). The campaign simulator and its benchmark own one each.
#include <memory>
#include <vector>

#include "app/CampaignPolicy.h"
#include "app/CampaignResult.h"
#include "app/CampaignTown.h"
#include "app/RunBot.h"
#include "content/Zone.h"

namespace delvyn {

class CampaignBot {
public:
    CampaignBot(RunSandbox& sandbox, CampaignPolicy policy);

    // A new player as the backend makes one: the starting figures given, every zone of the
    // campaign listed and only the first open.
    static Player NewPlayer(const AssetStorage& catalogue, const Player& start);

    // Plays from `start` until every dungeon is cleared, a run gets stuck or the policy's run
    // limit is reached.
    CampaignResult Play(const Player& start);

    // The zone the next run is played in, and what the bot learns from how it went.
    const Zone* ChooseZone();
    void Learn(const Zone& zone, const RunResult& result);

private:
    struct CampaignZone {
        std::shared_ptr<const Zone> zone;
        size_t dungeon = 0;  // index in the campaign
        bool boss = false;
    };

    ZoneStatus StatusOf(const Zone& zone) const;
    const Zone* FarmZone() const;
    // Index of the first dungeon not cleared; the number of dungeons when all are.
    size_t CurrentDungeon() const;
    void Reset();

    RunSandbox& sandbox;
    CampaignPolicy policy;
    RunBot runs;
    CampaignTown town;
    std::vector<CampaignZone> campaign;
    std::vector<const Dungeon*> dungeons;
    int deathsInARow = 0;
    int farmingLeft = 0;
};

}  // namespace delvyn
