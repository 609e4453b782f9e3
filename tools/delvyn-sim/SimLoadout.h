#pragma once
// The player a simulated run plays as: the options' level, gear and boosts, or with --typical per
// zone the strongest weapon and armour that the chests of the campaign's earlier zones can drop,
// with blacksmith upgrades by dungeon.
#include <memory>
#include <vector>

#include "SimOptions.h"
#include "content/AssetStorage.h"
#include "profile/Player.h"

namespace delvyn::sim {

struct CampaignZone {
    std::shared_ptr<const Zone> zone;
    int dungeonIndex = 0;  // 1 for the first dungeon of the document
    int order = 0;         // position in the campaign, from 0
};

class SimLoadout {
public:
    SimLoadout(const AssetStorage& catalogue, const SimOptions& options);

    // Every zone, dungeons in document order and zones in map order.
    std::vector<CampaignZone> CampaignZones() const;
    Player PlayerFor(const CampaignZone& zone, const std::vector<CampaignZone>& campaign) const;

    // Upgrade levels a player has bought by the time it reaches a dungeon: 0, 1, 2, 3, 3, ...
    static int TypicalUpgrade(int dungeonIndex);

private:
    // The strongest (highest id) item of the type that chests of the zones before `order` can drop;
    // 0 when none can.
    int BestDroppable(LootType type, int order, const std::vector<CampaignZone>& campaign) const;

    const AssetStorage& catalogue;
    const SimOptions& options;
};

}  // namespace delvyn::sim
