/*
 * Binds the gear and coin counters and their bursts to the treasure panel's nodes by name, and on
 * death starts draining both counters.
 */
#include "run/DungeonTreasureUIController.h"

#include "ui/RequireNode.h"

namespace delvyn {

DungeonTreasureUIController::DungeonTreasureUIController(Node& treasure)
    : treasureCounter(RequireNode(treasure, "treasureText"), RequireNode(treasure, "treasureFallOff")),
      coinsCounter(RequireNode(treasure, "coinsText"), RequireNode(treasure, "coinsFallOff")),
      treasureBurst(RequireNode(treasure, "treasureBurst")),
      coinsBurst(RequireNode(treasure, "coinsBurst")) {}

void DungeonTreasureUIController::OnDeath() {
    // Each counter gets its own divisor and step time.
    coinsCounter.Drain(COIN_DRAIN_DIVISOR, COIN_DRAIN_STEP_SECONDS);
    treasureCounter.Drain(GEAR_DRAIN_DIVISOR, GEAR_DRAIN_STEP_SECONDS);
}

}  // namespace delvyn
