/*
 * Keeps the running totals of a run's haul and passes each change on to the two displays. Setup
 * zeroes the totals and resets both displays, so it has to come before the first Add call of a
 * run. The remaining calls only forward to a display and leave the totals alone.
 */
#include "run/InGameLootController.h"

#include "content/AssetStorage.h"
#include "platform/World.h"
#include "profile/Player.h"
#include "run/DungeonExpUIController.h"
#include "run/DungeonTreasureUIController.h"

namespace delvyn {

InGameLootController::InGameLootController(DungeonTreasureUIController& treasure, DungeonExpUIController& exp)
    : treasureUI(treasure), expUI(exp) {}

InGameLootController& InGameLootController::Instance() { return delvyn::Instance<InGameLootController>(); }

void InGameLootController::Setup(const Player& player) {
    earnedCoins = 0;
    earnedExp = 0;
    earnedLoot.clear();
    treasureUI.ResetTreasureText();
    treasureUI.ResetCoinsText();
    expUI.Setup(player.Level, player.Experience, AssetStorage::Instance().GetExpRequiredByLevel(player.Level));
}

void InGameLootController::AddTreasure(const std::vector<Loot>& treasures) {
    earnedLoot.insert(earnedLoot.end(), treasures.begin(), treasures.end());
    treasureUI.SetTreasureText(static_cast<int>(earnedLoot.size()));
}

void InGameLootController::AddCoins(int coins) {
    earnedCoins += coins;
    treasureUI.SetCoinsText(earnedCoins);
}

// The experience display is given only the increment, whereas the coin and treasure counters are
// given the new total.
void InGameLootController::AddExperience(int exp) {
    earnedExp += exp;
    expUI.AddExperienceNewSystem(exp);
}

void InGameLootController::ExplodeTreasure() { treasureUI.ExplodeTreasures(); }

void InGameLootController::ExplodeCoins() { treasureUI.ExplodeCoins(); }

void InGameLootController::FinishGameExp(std::function<void()> finalExp) {
    // Without experience the callback runs before this call returns; otherwise it is handed to the
    // display. An empty callback is accepted on this early path.
    if (earnedExp <= 0) {
        if (finalExp) finalExp();
        return;
    }
    expUI.StartEndExperienceNewSystem(std::move(finalExp));
}

void InGameLootController::DeathLoot() { treasureUI.OnDeath(); }

void InGameLootController::DeathExp(std::function<void()> finalFunc) {
    expUI.LoseExpAfterDeathNewSystem(std::move(finalFunc));
}

void InGameLootController::ExpLeave() { expUI.TopBarLeave(); }

// Builds on the counter's target and leaves earnedCoins as it was.
void InGameLootController::ShowSoldCoins(int coins) { treasureUI.SetCoinsText(treasureUI.Coins().Target() + coins); }

}  // namespace delvyn
