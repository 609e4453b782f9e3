#pragma once
// The campaign bot's errands in the town between runs, through the player service as the town's
// shops do: it opens the next dungeon once the one before is cleared and the game allows it
// (saving its coins for that first), then buys the next blacksmith level of the worn weapon or
// armour (coins for +1 and +2, gems for +3), then the cheaper next level of the coin or
// experience boost, as long as it can pay. Before a boss's zone it buys a strength and a
// healing potion (Berserker, Endurance) when it has none. It never spends what it does not have.
// Owned by the campaign bot; the player service and catalogue are the sandbox's.
#include "app/TownSpending.h"
#include "content/Dungeon.h"

namespace delvyn {

class AssetStorage;
class PlayerController;

class CampaignTown {
public:
    CampaignTown(PlayerController& players, const AssetStorage& catalogue);

    TownSpending Visit();
    // One Berserker and one Endurance potion, each only when none is owned and it is affordable
    // (and not while saving for a dungeon).
    TownSpending BuyBossPotions();

    // The first dungeon of the campaign whose first zone is still locked; null when all are open.
    const Dungeon* NextLockedDungeon() const;
    // A dungeon is cleared when its last zone (the boss's) is complete.
    bool Cleared(const Dungeon& dungeon) const;
    // Whether the bot waits with its coins for this dungeon: the one before it is cleared and the
    // game lets the player open it.
    bool SavingFor(const Dungeon& dungeon) const;

private:
    bool Unlock(const Dungeon& dungeon, TownSpending& spent);
    bool UpgradeGear(bool coinsAllowed, TownSpending& spent);
    bool RaiseBoost(TownSpending& spent);
    const Dungeon* DungeonBefore(const Dungeon& dungeon) const;

    PlayerController& players;
    const AssetStorage& catalogue;
};

}  // namespace delvyn
