/*
 * Plugs the player's EXP boost into the shared menu: the base class sums the per-level prices
 * returned here and calls CelebrateUpgrade and then StoreLevel during a sale.
 */
#include "ads/ExpBoostMenuController.h"

#include "platform/World.h"
#include "profile/PlayerController.h"

namespace delvyn {

ExpBoostMenuController::ExpBoostMenuController(Node& parent, const BoostMenuCollaborators& with)
    : BoostMenuController(parent, LOOK, with) {}

ExpBoostMenuController& ExpBoostMenuController::Instance() { return delvyn::Instance<ExpBoostMenuController>(); }

int ExpBoostMenuController::OwnedLevel() const { return Players().GetCurrentExpBoost(); }
// The base class adds these up level by level, so each call stands for one step.
int ExpBoostMenuController::CoinPriceOf(int level) const { return Players().GetExpBoostCost(level); }
int ExpBoostMenuController::GemPriceOf(int level) const { return Players().GetExpBoostCostGems(level); }
float ExpBoostMenuController::PercentOf(int level) const { return Players().GetCurrentExpBoostPercent(level); }
void ExpBoostMenuController::StoreLevel(int level) { Players().SetPlayerExpBoost(level); }

// The trainer speaks first, then the drill sounds and the boost flares.
void ExpBoostMenuController::CelebrateUpgrade(bool) {
    // Coin and gem sales are celebrated alike here, so the payment flag stays unnamed.
    Cue(AFTER_UPGRADE);
    PlayUpgradeSound(UPGRADE_SOUND);
    SpawnBurst();
}

}  // namespace delvyn
