/*
 * Binds the shared boost menu to the player's coin boost: the level and price overrides forward to
 * PlayerController, while choosing, summing and paying stay in the base class.
 */
#include "ads/CoinBoostMenuController.h"

#include "platform/World.h"
#include "profile/PlayerController.h"

namespace delvyn {

namespace {
constexpr const char* AFTER_UPGRADE_GEMS = "afterUpgradeGems";
}  // namespace

CoinBoostMenuController::CoinBoostMenuController(Node& parent, const BoostMenuCollaborators& with)
    : BoostMenuController(parent, LOOK, with) {}

// The namespace must be spelled out: a bare Instance here would find this static member, not the
// free template.
CoinBoostMenuController& CoinBoostMenuController::Instance() { return delvyn::Instance<CoinBoostMenuController>(); }

int CoinBoostMenuController::OwnedLevel() const { return Players().GetCurrentCoinBoost(); }
int CoinBoostMenuController::CoinPriceOf(int level) const { return Players().GetCoinBoostCost(level); }
int CoinBoostMenuController::GemPriceOf(int level) const { return Players().GetCoinBoostCostGems(level); }
float CoinBoostMenuController::PercentOf(int level) const { return Players().GetCurrentCoinBoostPercent(level); }
// Receives the level reached, not the number of levels bought.
void CoinBoostMenuController::StoreLevel(int level) { Players().SetPlayerCoinBoost(level); }

// Vozur's coins clink and the boost flares before he speaks; gems earn him a line of their own.
void CoinBoostMenuController::CelebrateUpgrade(bool paidWithGems) {
    PlayUpgradeSound(UPGRADE_SOUND);
    SpawnBurst();
    Cue(paidWithGems ? AFTER_UPGRADE_GEMS : AFTER_UPGRADE);
}

}  // namespace delvyn
