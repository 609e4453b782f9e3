#pragma once
// The player during a campaign run (one per World): live hit points and damage from the equipped
// gear, upgrades and trinket, the status slot, and the potion effects that are active (berserker
// and endurance buffs; barrier, swiftness and fortune charges). Set up at the start of a run and
// kept until the next one; never saved. Combat, rest cards, potions and the loot screen use it.
// What the worn trinket adds is asked of TrinketController at each use. As an effect runs out it
// takes its potion overlay off the dungeon screen.
#include <memory>
#include <vector>

#include "content/Loot.h"
#include "content/StatusSlot.h"
#include "run/DamageBuff.h"
#include "run/HealthBuff.h"

namespace delvyn {

class PlayerCardController;
class PotionAnimationController;
class SoundCues;

class InGamePlayerController {
public:
    InGamePlayerController(PlayerCardController& playerCard, PotionAnimationController& overlays, SoundCues& sounds);
    static InGamePlayerController& Instance();

    Loot currentWeapon;
    Loot currentArmor;
    int currentDamage = 0;
    int maxHealth = 0;
    int currentHealth = 0;
    StatusSlot status;
    std::vector<DamageBuff> damageBuffs;
    std::vector<HealthBuff> healthBuffs;
    int barrierDuration = 0;
    int swiftnessDuration = 0;
    int fortuneDuration = 0;

    void SetupPlayer();
    void UpdatePlayerLoot(const Loot& loot);

    // Potion effects.
    void AddDamageForDuration(int damage, int duration);
    void AddHealthForDuration(int health, int duration);
    void AddBarrierForDuration(int duration);
    void AddSwiftnessForDuration(int duration);
    void AddFortuneForDuration(int duration);
    bool BlockedDamage();
    void BlockDamage();
    bool PlayerGoesFirst();
    bool CheckIfFortunate() const { return fortuneDuration > 0; }
    bool IsFortunate();
    bool HasBuffs() const { return !damageBuffs.empty() || !healthBuffs.empty(); }
    void TickDownBuffs();
    int DamageBuffTotal() const;
    int HealthBuffTotal() const;

    void HealPlayer(int amount);
    bool DamagePlayer(int amount, StatusType type);

    // The player's strike tests, each with fresh rolls.
    int PlayerAttack(int enemyArmor);
    bool IsCrit();
    bool WasPlayerStunned();
    // The self-hit of a shocked strike; 0 when the strike is not turned.
    int WasPlayerShocked();
    // The weapon's status when this strike inflicts it, else null.
    std::shared_ptr<const Status> PlayerApplyStatuses();

    // The status slot.
    void ApplyStatusToPlayer(std::shared_ptr<const Status> inflictedStatus) { status.Apply(std::move(inflictedStatus)); }
    void ClearStatusDuration() { status.Clear(); }
    bool HasStatus() const { return !status.IsEmpty(); }
    std::shared_ptr<const Status> CheckForPlayerPoisonDamage() const { return status.PoisonCheck(); }
    void TickDownPoison() { status.TickDownPoison(); }
    void TickDownAfterDamageDealStatus() { status.TickDownAfterDamageDealStatus(); }
    void TickDownAfterTakeDamageStatus() { status.TickDownAfterTakeDamageStatus(); }
    void CheckStatusAfterAttack() { status.CheckStatusAfterAttack(); }
    void CheckStatusAfterDefend() { status.CheckStatusAfterDefend(); }
    void CheckStatusAfterCombat() { status.CheckStatusAfterCombat(); }

    // Shown values: with buffs, never below 0 for health.
    int ShownDamage() const { return currentDamage + DamageBuffTotal(); }
    int ShownHealth() const;
    void RefreshDamage();
    void RefreshHealth();

private:
    SoundCues& sounds;
    void TakeDamage(int damageAmount);

    PlayerCardController& playerCard;
    PotionAnimationController& overlays;
};

}  // namespace delvyn
