/*
 * Spends the player's money between runs, going through the player service for every purchase.
 * Visit buys one thing at a time and looks at everything again after each, until nothing more can
 * be bought. The next dungeon has first claim on coins: while it is being saved for, boosts,
 * potions and coin-priced gear wait, and only gear paid in gems goes on. What was spent is added
 * up in a TownSpending for the caller's figures.
 */
#include "app/CampaignTown.h"

#include "content/AssetStorage.h"
#include "content/Potion.h"
#include "profile/BoostMath.h"
#include "profile/GearUpgradeMath.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "profile/PotionController.h"
#include "town/DungeonPlateController.h"

namespace delvyn {

namespace {
// Serve both as places in the arrays of UpgradeGear and as the gear type handed to the player
// service, so the values must suit both.
constexpr int WEAPON = 0;
constexpr int ARMOR = 1;
}  // namespace

CampaignTown::CampaignTown(PlayerController& playerService, const AssetStorage& assets)
    : players(playerService), catalogue(assets) {}

TownSpending CampaignTown::Visit() {
    TownSpending spent;
    if (!players.PeekPlayer()) return spent;
    // Each `continue` follows one purchase, which may have changed the coins, the levels or the
    // next locked dungeon, so all of them are worked out again.
    for (;;) {
        const Dungeon* next = NextLockedDungeon();
        const bool saving = next && SavingFor(*next);
        if (saving && Unlock(*next, spent)) continue;
        if (UpgradeGear(!saving, spent)) continue;
        if (!saving && RaiseBoost(spent)) continue;
        return spent;
    }
}

TownSpending CampaignTown::BuyBossPotions() {
    TownSpending spent;
    const Player* player = players.PeekPlayer();
    if (!player) return spent;
    const Dungeon* next = NextLockedDungeon();
    // Potions must not eat into the coins put aside for a dungeon.
    if (next && SavingFor(*next)) return spent;
    for (PotionType type : {PotionType::Berserker, PotionType::Endurance}) {
        std::shared_ptr<const Potion> potion = catalogue.GetPotionByType(type);
        // Buys one of a kind at most, and none while the player still holds one.
        if (!potion || players.GetPlayerPotionCountByType(type) > 0) continue;
        const int price = PotionController::CoinCostAtLevel(*potion, player->Level);
        if (price <= 0 || player->Coins < price) continue;
        players.BuyPotionByType(*potion, 1, false);
        spent.coins += price;
        ++spent.potions;
    }
    return spent;
}

// A dungeon is locked when the zone its purchase opens is; one whose zone has no player record is
// passed over.
const Dungeon* CampaignTown::NextLockedDungeon() const {
    for (const auto& dungeon : catalogue.GetDungeons()) {
        const PlayerZone* first = players.GetPlayerZoneByZoneID(dungeon->UnlockZone);
        if (first && first->PlayerZoneStatus == ZoneStatus::Locked) return dungeon.get();
    }
    return nullptr;
}

bool CampaignTown::Cleared(const Dungeon& dungeon) const {
    // An empty dungeon counts as cleared, or CurrentDungeon would stop at it for good.
    if (dungeon.Zones.empty()) return true;
    const PlayerZone* boss = players.GetPlayerZoneByZoneID(dungeon.Zones.back().ZoneID);
    return boss && boss->PlayerZoneStatus == ZoneStatus::Complete;
}

// Compares addresses, so it needs the catalogue's own object and not a copy. Null stands for the
// first dungeon, and SavingFor then asks for nothing to be cleared beforehand.
const Dungeon* CampaignTown::DungeonBefore(const Dungeon& dungeon) const {
    const Dungeon* before = nullptr;
    for (const auto& each : catalogue.GetDungeons()) {
        if (each.get() == &dungeon) return before;
        before = each.get();
    }
    return nullptr;
}

bool CampaignTown::SavingFor(const Dungeon& dungeon) const {
    const Dungeon* before = DungeonBefore(dungeon);
    return (!before || Cleared(*before)) && DungeonPlateController::CanUnlock(dungeon);
}

// As the dungeon's purchase popup does, paid in coins.
bool CampaignTown::Unlock(const Dungeon& dungeon, TownSpending& spent) {
    // Not checked for null here or in the two methods below; Visit has done that before calling
    // them.
    const Player* player = players.PeekPlayer();
    if (player->Coins < dungeon.CoinsRequired) return false;
    players.UnlockZone(dungeon.UnlockZone);
    players.AddCoinsToPlayer(-dungeon.CoinsRequired);
    spent.coins += dungeon.CoinsRequired;
    ++spent.unlocks;
    return true;
}

// The worn piece with the lower level goes first, the weapon on a tie.
bool CampaignTown::UpgradeGear(bool coinsAllowed, TownSpending& spent) {
    const Player* player = players.PeekPlayer();
    const int levels[2] = {player->DamageBoost, player->HealthBoost};
    // With the weapon at 5 and the armour at 3 the armour is tried first. If it cannot be bought,
    // `continue` gives the weapon its turn.
    const int order[2] = {levels[ARMOR] < levels[WEAPON] ? ARMOR : WEAPON,
                          levels[ARMOR] < levels[WEAPON] ? WEAPON : ARMOR};
    for (int type : order) {
        const int next = levels[type] + 1;
        if (next > GearUpgradeMath::MAX_LEVEL) continue;
        const int cost = players.GetUpgradeCost(type, next);
        // Only the step to the top level costs gems; the ones below it cost coins, which is why
        // this step stays open while saving.
        const bool gems = next == GearUpgradeMath::MAX_LEVEL;
        if (cost <= 0) continue;
        if (gems) {
            if (player->Gems < cost) continue;
            players.AddGemsToPlayer(-cost);
            spent.gems += cost;
        } else {
            if (!coinsAllowed || player->Coins < cost) continue;
            players.AddCoinsToPlayer(-cost);
            spent.coins += cost;
        }
        players.AddToStat(PlayerStatistics::TOTAL_GEAR_UPGRADES, 1);
        players.SetPlayerBoost(type, next);
        ++spent.upgrades;
        return true;
    }
    return false;
}

bool CampaignTown::RaiseBoost(TownSpending& spent) {
    const Player* player = players.PeekPlayer();
    const int coinLevel = players.GetCurrentCoinBoost();
    const int expLevel = players.GetCurrentExpBoost();
    // A price of 0 marks a boost that is already at its top level.
    const int coinPrice = coinLevel < BoostMath::MAX_LEVEL ? players.GetCoinBoostCost(coinLevel + 1) : 0;
    const int expPrice = expLevel < BoostMath::MAX_LEVEL ? players.GetExpBoostCost(expLevel + 1) : 0;
    // Picks the cheaper boost, coins on a tie: 300 against 200 picks experience, and so does 0
    // against 200. If neither has a price, the coin price of 0 is picked and the next check turns
    // it down. When the cheaper one is out of reach the dearer is too, so there is no second try.
    const bool coinFirst = expPrice <= 0 || (coinPrice > 0 && coinPrice <= expPrice);
    const int price = coinFirst ? coinPrice : expPrice;
    if (price <= 0 || player->Coins < price) return false;
    players.AddCoinsToPlayer(-price);
    if (coinFirst) {
        players.SetPlayerCoinBoost(coinLevel + 1);
    } else {
        players.SetPlayerExpBoost(expLevel + 1);
    }
    spent.coins += price;
    ++spent.boosts;
    return true;
}

}  // namespace delvyn
