/*
 * Works out the player's side of a fight from gear, trinket boosts, buffs and the current status.
 * SetupPlayer resets all of it and must run first. The strike tests only roll and return a result,
 * so the caller has to apply what they report. Incoming damage goes through DamagePlayer to
 * TakeDamage, which drains the health buffs before currentHealth. Timed buffs run down in
 * TickDownBuffs, while charges are spent by the tests that ask for them. Methods that change
 * health or buffs finish by refreshing the card.
 */
#include "run/InGamePlayerController.h"

#include <algorithm>
#include <optional>

#include "audio/SoundCues.h"
#include "common/GameMath.h"
#include "content/AssetStorage.h"
#include "content/Fire.h"
#include "content/Frost.h"
#include "content/Shock.h"
#include "content/Stun.h"
#include "content/Water.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "profile/TrinketController.h"
#include "run/PlayerCardController.h"
#include "run/PotionAnimationController.h"

namespace delvyn {

namespace {
constexpr int ARMOR_CHANCE = 3;
constexpr int BASE_CRIT_CHANCE = 5;

int Roll() { return delvyn::Instance<Random>().Range(0, 100); }

// A reduction status's multiplier of the bearer's own strike, or none.
std::optional<float> StrikeReduction(const StatusSlot& slot) {
    // With an empty slot the cast of a null pointer gives null, so the function falls through to
    // none.
    if (const auto* frost = dynamic_cast<const Frost*>(slot.currentStatus.get())) return frost->DamageReductionMultiplier;
    if (const auto* water = dynamic_cast<const Water*>(slot.currentStatus.get())) {
        return water->DamageReductionMultiplierWater;
    }
    return std::nullopt;
}
}  // namespace

InGamePlayerController::InGamePlayerController(PlayerCardController& card, PotionAnimationController& potionOverlays,
                                               SoundCues& cues)
    : sounds(cues), playerCard(card), overlays(potionOverlays) {
    // The callbacks capture this, so the controller must stay at the same address for as long as
    // the slot can call them.
    status.onStatusApplied = [this](const Status& applied) { playerCard.SetHealthStatusSprite(applied); };
    status.onStatusRemoved = [this] { playerCard.RemoveHealthStatusSprite(); };
}

InGamePlayerController& InGamePlayerController::Instance() { return delvyn::Instance<InGamePlayerController>(); }

void InGamePlayerController::SetupPlayer() {
    PlayerController& players = PlayerController::Instance();
    status.Clear();
    currentWeapon = players.GetPlayerLootByType(LootType::Weapon, 0);
    currentArmor = players.GetPlayerLootByType(LootType::Armor, 0);
    TrinketController& trinkets = TrinketController::Instance();
    currentDamage = currentWeapon.Damage + trinkets.GetTrinketDamageBoost();
    maxHealth = currentArmor.Health + trinkets.GetTrinketHealthBoost();
    currentHealth = maxHealth;
    damageBuffs.clear();
    healthBuffs.clear();
    barrierDuration = 0;
    swiftnessDuration = 0;
    fortuneDuration = 0;
    overlays.TurnAllOff();

    // A StatusID of 0 or less means the weapon has no status. An id the storage does not know also
    // clears the icon, so none is left over from an earlier run.
    if (currentWeapon.StatusID > 0) {
        if (auto weaponStatus = AssetStorage::Instance().GetStatusByID(currentWeapon.StatusID)) {
            playerCard.SetDamageStatusSprite(*weaponStatus);
        } else {
            playerCard.RemoveDamageStatusSprite();
        }
    } else {
        playerCard.RemoveDamageStatusSprite();
    }
    playerCard.RemoveHealthStatusSprite();
    RefreshDamage();
    RefreshHealth();
}

void InGamePlayerController::UpdatePlayerLoot(const Loot& loot) {
    // The stored record wins over the passed copy, which serves only when its id is unknown. Only
    // the gear record changes: currentDamage and maxHealth keep their values from SetupPlayer,
    // while PlayerApplyStatuses reads the new weapon at once.
    std::shared_ptr<const Loot> record = AssetStorage::Instance().GetLootByID(loot.LootID);
    const Loot& source = record ? *record : loot;
    if (source.LootType == LootType::Weapon) currentWeapon = source;
    else if (source.LootType == LootType::Armor) currentArmor = source;
}

int InGamePlayerController::DamageBuffTotal() const {
    int total = 0;
    for (const DamageBuff& buff : damageBuffs) total += buff.damage;
    return total;
}

int InGamePlayerController::HealthBuffTotal() const {
    int total = 0;
    for (const HealthBuff& buff : healthBuffs) total += buff.health;
    return total;
}

// TakeDamage can leave currentHealth below 0, so the sum is clamped for display only.
int InGamePlayerController::ShownHealth() const { return std::max(0, currentHealth + HealthBuffTotal()); }

void InGamePlayerController::RefreshDamage() { playerCard.SetPlayerDamage(ShownDamage(), !damageBuffs.empty()); }

void InGamePlayerController::RefreshHealth() { playerCard.SetPlayerHealth(ShownHealth(), !healthBuffs.empty()); }

// Each buff keeps its own entry and runs out separately, unlike the charges below, which add up in
// one counter.
void InGamePlayerController::AddDamageForDuration(int damage, int duration) {
    damageBuffs.push_back({damage, duration});
    RefreshDamage();
}

void InGamePlayerController::AddHealthForDuration(int health, int duration) {
    healthBuffs.push_back({health, duration});
    RefreshHealth();
}

void InGamePlayerController::AddBarrierForDuration(int duration) { barrierDuration += duration; }

void InGamePlayerController::AddSwiftnessForDuration(int duration) { swiftnessDuration += duration; }

void InGamePlayerController::AddFortuneForDuration(int duration) { fortuneDuration += duration; }

// Asking spends a charge, so call it once per hit. With 2 charges, two calls return true and the
// second takes the overlay off; the third returns false.
bool InGamePlayerController::BlockedDamage() {
    if (barrierDuration <= 0) return false;
    if (--barrierDuration == 0) overlays.SetBarrierBlocking(false);
    return true;
}

void InGamePlayerController::BlockDamage() {
    sounds.Play("Block", 1);
    playerCard.SetBlockedFlyoff();
    playerCard.DamageFlyoffAnimation();
}

bool InGamePlayerController::PlayerGoesFirst() {
    if (swiftnessDuration <= 0) return false;
    if (--swiftnessDuration == 0) overlays.SetOverlay(PotionType::Swiftness, false);
    return true;
}

// Spends a charge when it returns true; CheckIfFortunate looks without spending.
bool InGamePlayerController::IsFortunate() {
    if (fortuneDuration <= 0) return false;
    if (--fortuneDuration == 0) overlays.SetOverlay(PotionType::Fortune, false);
    return true;
}

void InGamePlayerController::TickDownBuffs() {
    const bool hadDamage = !damageBuffs.empty();
    const bool hadHealth = !healthBuffs.empty();
    auto tick = [](auto& list) {
        // Entries on their last fight go first, then the rest lose one. Durations 1 and 3 become a
        // single entry of 2, and a buff of 3 is gone after the third call.
        std::erase_if(list, [](const auto& buff) { return buff.duration <= 1; });
        for (auto& buff : list) --buff.duration;
    };
    tick(damageBuffs);
    tick(healthBuffs);
    // The overlay goes off only when this tick removed the last buff of its kind.
    if (hadDamage && damageBuffs.empty()) overlays.SetOverlay(PotionType::Berserker, false);
    if (hadHealth && healthBuffs.empty()) overlays.SetOverlay(PotionType::Endurance, false);
    RefreshDamage();
    RefreshHealth();
}

void InGamePlayerController::HealPlayer(int amount) {
    // Buff health does not count here. At 45 of 50, a heal of 10 restores 5; at full health the
    // method returns before the statistic, sound and flyoff.
    const int missing = maxHealth - currentHealth;
    const int healed = missing < amount ? missing : amount;
    if (healed <= 0) return;
    currentHealth += healed;
    PlayerController::Instance().AddToStat(PlayerStatistics::TIMES_RESTED, 1);
    sounds.Play("Rest", 1);
    playerCard.SetHealFlyoff(healed);
    RefreshHealth();
    playerCard.DamageFlyoffAnimation();
}

void InGamePlayerController::TakeDamage(int damageAmount) {
    int left = damageAmount;
    const bool hadHealth = !healthBuffs.empty();
    // Buffs absorb in the order they were added. With buffs of 5 and 10, a hit of 8 empties the
    // first, leaves 7 in the second and does not touch currentHealth.
    for (HealthBuff& buff : healthBuffs) {
        if (left <= 0) break;
        if (buff.health > left) {
            buff.health -= left;
            left = 0;
        } else {
            left -= buff.health;
            buff.health = 0;
        }
    }
    std::erase_if(healthBuffs, [](const HealthBuff& buff) { return buff.health <= 0; });
    if (hadHealth && healthBuffs.empty()) overlays.SetOverlay(PotionType::Endurance, false);
    currentHealth -= left;
    RefreshHealth();
}

bool InGamePlayerController::DamagePlayer(int amount, StatusType type) {
    // Only untyped damage is raised by a burning status, and the result rounds up: 5 at a
    // multiplier of 1.5 costs 8. Damage that carries a status type is taken as it is.
    if (type == StatusType::None && amount > 0) {
        if (const auto* fire = dynamic_cast<const Fire*>(status.currentStatus.get())) {
            const int damage = CeilToInt(fire->DamageReceivedMultiplier * static_cast<float>(amount));
            TakeDamage(damage);
            playerCard.SetStatusFlyoff(StatusType::Fire, damage);
        } else {
            TakeDamage(amount);
            playerCard.SetDamageFlyoff(amount);
        }
    } else if (amount <= 0) {
        // A miss skips the shake and the flyoff animation, but still reports whether the player is
        // already dead.
        playerCard.Miss();
        return currentHealth <= 0;
    } else {
        TakeDamage(amount);
        playerCard.SetStatusFlyoff(type, amount);
    }
    playerCard.DamageShake();
    playerCard.DamageFlyoffAnimation();
    return currentHealth <= 0;
}

int InGamePlayerController::PlayerAttack(int enemyArmor) {
    const int added = static_cast<int>(TrinketController::Instance().GetTrinketAccuracyPerc());
    // Each point of armor adds 3 to the number the roll must reach, and accuracy, cut to a whole
    // number, is added to the roll. Against 10 armor with 5 accuracy, a roll of 24 gives 29 and
    // misses, while 25 reaches 30 and hits.
    if (Roll() + added < enemyArmor * ARMOR_CHANCE) return 0;
    int damage = currentDamage + DamageBuffTotal();
    if (std::optional<float> reduction = StrikeReduction(status)) {
        // The reduction covers buff damage too and rounds down: 10 at 0.75 strikes for 7.
        damage = FloorToInt(*reduction * static_cast<float>(damage));
    }
    return damage;
}

bool InGamePlayerController::IsCrit() {
    const int added = static_cast<int>(TrinketController::Instance().GetTrinketCritPerc());
    // A trinket bonus of 10 makes every roll below 15 a critical hit.
    return Roll() - added < BASE_CRIT_CHANCE;
}

bool InGamePlayerController::WasPlayerStunned() {
    const auto* stun = dynamic_cast<const Stun*>(status.currentStatus.get());
    // The roll is drawn only when the player carries a stun. A HitChance of 30 stuns on rolls
    // below 30.
    return stun && stun->HitChance > static_cast<float>(Roll());
}

int InGamePlayerController::WasPlayerShocked() {
    const auto* shock = dynamic_cast<const Shock*>(status.currentStatus.get());
    if (!shock || !(shock->ChanceToHitSelfPercent > static_cast<float>(Roll()))) return 0;
    // Based on currentDamage alone, without buffs, and rounded up: a quarter of 10 gives 3.
    return CeilToInt(shock->DamageToSelfPercent * static_cast<float>(currentDamage));
}

std::shared_ptr<const Status> InGamePlayerController::PlayerApplyStatuses() {
    if (currentWeapon.StatusID <= 0) return nullptr;
    std::shared_ptr<const Status> weaponStatus = AssetStorage::Instance().GetStatusByID(currentWeapon.StatusID);
    if (!weaponStatus || !StatusSlot::IsInflicted(*weaponStatus, delvyn::Instance<Random>())) return nullptr;
    return weaponStatus;
}

}  // namespace delvyn
