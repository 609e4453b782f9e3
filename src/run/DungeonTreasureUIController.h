/*
 * Puts two counters and two bursts behind one small interface, so the run sets, resets, explodes
 * or drains them without knowing the nodes. Counts and bursts are separate calls: setting a count
 * sets off no burst, and exploding leaves the count alone.
 */
#pragma once
// The run's treasure display: the gear and coin counters with their chest bursts, drained on
// death. Its nodes are built by DungeonScreenLayout under "dungeon/treasure".
#include "platform/scene/Node.h"
#include "run/LootExplosionController.h"
#include "run/TreasureCounter.h"

namespace delvyn {

class DungeonTreasureUIController {
public:
    // Coins step every 0.05 seconds and gear every 0.3, so six coin steps pass for one of gear.
    static constexpr int COIN_DRAIN_DIVISOR = 20;
    static constexpr float COIN_DRAIN_STEP_SECONDS = 0.05f;
    static constexpr int GEAR_DRAIN_DIVISOR = 500;
    static constexpr float GEAR_DRAIN_STEP_SECONDS = 0.3f;

    explicit DungeonTreasureUIController(Node& treasure);

    void ResetTreasureText() { treasureCounter.Reset(); }
    void ResetCoinsText() { coinsCounter.Reset(); }
    void SetTreasureText(int count) { treasureCounter.CountTo(count); }
    void SetCoinsText(int count) { coinsCounter.CountTo(count); }
    void ExplodeTreasures() { treasureBurst.Explode(); }
    void ExplodeCoins() { coinsBurst.Explode(); }
    void OnDeath();

    // References to members, valid only while this controller lives.
    const TreasureCounter& Coins() const { return coinsCounter; }
    const TreasureCounter& Treasure() const { return treasureCounter; }
    const LootExplosionController& CoinsBurst() const { return coinsBurst; }
    const LootExplosionController& TreasureBurst() const { return treasureBurst; }

private:
    TreasureCounter treasureCounter;
    TreasureCounter coinsCounter;
    LootExplosionController treasureBurst;
    LootExplosionController coinsBurst;
};

}  // namespace delvyn
