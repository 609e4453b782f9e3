#pragma once
// The player of an endless attempt: health and damage from the endless gear worn (never from the
// profile's level, boosts, potions or trinkets), the statuses carried, the gear owned in this lap
// and the attempt's blue coins, tickets and score. It strikes and takes blows by the endless
// table's rules, shows itself on its card and counts on the top bar; the rewards go to the profile
// when the attempt ends. Shops see it as their customer. Owned by the endless services; the
// attempt re-initialises it for every attempt.
#include <memory>
#include <optional>
#include <vector>

#include "endless/DamageResult.h"
#include "endless/EndlessShopCustomer.h"
#include "endless/PlayerStatus.h"
#include "platform/scene/Color.h"

namespace delvyn {

class AssetStorage;
class EndlessCounters;
class EndlessLap;
class EndlessPlayerCardController;
class EquippedLootController;
class OnTopAnimationsController;
class PlayerController;
class Random;
class SoundCues;

class EndlessPlayerController final : public EndlessShopCustomer {
public:
    static constexpr float MISS_WAIT = 0.5f;
    static constexpr float SHOCK_WAIT = 0.1f;
    static constexpr Color HEAL_COLOR = Color{0.0f, 201.0f / 255.0f, 66.0f / 255.0f, 1.0f};

    struct Parts {
        EndlessPlayerCardController& card;
        EndlessCounters& counters;
        const EndlessLap& lap;
        const AssetStorage& catalogue;  // the statuses by id
        Random& random;
        SoundCues& sounds;
        PlayerController& players;
        OnTopAnimationsController* animations = nullptr;  // the strike's animation, when shown
        EquippedLootController* gearPopup = nullptr;      // where the worn gear is shown, when it is
    };

    explicit EndlessPlayerController(Parts parts);

    std::shared_ptr<const EndlessGear> startingWeapon;
    std::shared_ptr<const EndlessGear> startingArmor;
    std::vector<std::shared_ptr<const EndlessGear>> allGear;
    int maxHealth = 0;
    int currentHealth = 0;
    int currentDamage = 0;
    std::shared_ptr<const EndlessGear> currentWeapon;
    std::shared_ptr<const EndlessGear> currentArmor;
    int currentCoins = 0;
    int currentTickets = 0;
    int currentScore = 0;
    std::vector<PlayerStatus> appliedStatuses;

    // A fresh attempt: no statuses, no gear owned, the starting gear worn, every counter 0.
    void Init();
    void EquipWeapon(const EndlessGear& gear);
    void EquipArmor(const EndlessGear& gear);

    DamageResult PlayerAttack();
    void TakeDamage(const DamageResult& result);
    // False when nothing could be healed (already at full health).
    bool HealPlayer(int amount);
    std::optional<DamageResult> DoesTakePoisonDamage() const;
    void ApplyStatus(std::shared_ptr<const Status> status);
    void TickDownStatusByType(StatusType type);
    const PlayerStatus* GetAppliedStatusByType(StatusType type) const;
    // The weapon's status when its chance roll comes up; null otherwise.
    std::shared_ptr<const Status> GetWeaponStatus();
    bool IsDead() const { return currentHealth <= 0; }
    // Dying loses the score and the coins.
    void OnDeath();
    // The worn weapon or armour in the gear popup, with the numbers it was put on with.
    void TapWeapon();
    void TapArmor();
    // What the popup shows of worn gear: the catalogue item under the endless name, picture,
    // rarity, status and numbers.
    Loot ShownLoot(const EndlessGear& gear) const;

    void AddTickets(int addedTickets);
    void AddScore(int amount);
    // The tickets to the profile, and the score offered as the new high score.
    void GiveRewards();

    // EndlessShopCustomer
    int CurrentCoins() const override { return currentCoins; }
    void AddCoins(int addedCoins) override;
    bool HasPlayerOwnedGear(const EndlessGear& gear) const override;
    int CurrentDamage() const override { return currentDamage; }
    const EndlessGear& CurrentArmor() const override { return *currentArmor; }
    void EquipGear(std::shared_ptr<const EndlessGear> gear) override;

private:
    int Roll();
    void ShowStatusIcon();
    float StrikeAnimation(std::optional<StatusType> status);

    EndlessPlayerCardController& card;
    EndlessCounters& counters;
    const EndlessLap& lap;
    const AssetStorage& catalogue;
    Random& random;
    SoundCues& sounds;
    PlayerController& players;
    OnTopAnimationsController* animations;
    EquippedLootController* gearPopup;
};

}  // namespace delvyn
