/*
 * Keeps the fighting state of an endless attempt and mirrors it on the card and counters. Init
 * resets everything and puts on the starting gear, whose numbers are fixed at that moment from the
 * current lap. A blow travels as a DamageResult: PlayerAttack works it out from currentDamage, the
 * carried statuses and chance rolls, and TakeDamage turns one into lost health and perhaps a new
 * status. Both wear down the statuses they use through TickDownStatusByType. GiveRewards finally
 * passes tickets and score to the profile.
 */
#include "endless/EndlessPlayerController.h"

#include <cmath>

#include "audio/SoundCues.h"
#include "common/GameMath.h"
#include "content/AssetStorage.h"
#include "content/Fire.h"
#include "content/Frost.h"
#include "content/Poison.h"
#include "content/Shock.h"
#include "content/Stun.h"
#include "content/Water.h"
#include "endless/EndlessCounters.h"
#include "endless/EndlessLap.h"
#include "endless/EndlessPlayerCardController.h"
#include "platform/Random.h"
#include "platform/scene/Button.h"
#include "profile/PlayerController.h"
#include "run/EquippedLootController.h"
#include "run/RunColors.h"
#include "shell/OnTopAnimationsController.h"

namespace delvyn {

namespace {
// Rounds up, so a positive blow cut by a positive multiplier never falls to 0: 0.5 of 1 is still
// 1.
int Ceil(double value) { return static_cast<int>(std::ceil(value)); }

WeaponType WeaponOf(const EndlessGear* gear) { return gear && gear->loot ? gear->loot->WeaponType : WeaponType::None; }
}  // namespace

EndlessPlayerController::EndlessPlayerController(Parts parts)
    : card(parts.card),
      counters(parts.counters),
      lap(parts.lap),
      catalogue(parts.catalogue),
      random(parts.random),
      sounds(parts.sounds),
      players(parts.players),
      animations(parts.animations),
      gearPopup(parts.gearPopup) {
    // Both nodes must exist under the card, though their buttons may be missing. The handlers
    // capture this object, so it must outlive any tap.
    if (Button* weapon = card.Card().Find("weaponButton")->GetButton()) weapon->onTap = [this] { TapWeapon(); };
    if (Button* armor = card.Card().Find("armorButton")->GetButton()) armor->onTap = [this] { TapArmor(); };
}

// Works on a copy, so the shared catalogue item stays unchanged. The damage or health comes from
// the player's own state, not from the gear passed in, so the result is right only for gear now
// worn.
Loot EndlessPlayerController::ShownLoot(const EndlessGear& gear) const {
    Loot item = gear.loot ? *gear.loot : Loot{};
    item.Name = gear.GetName();
    item.InGameImageKey = gear.GetSprite();
    item.Rarity = gear.overrideRarity;
    item.StatusID = gear.GetStatusID();
    if (gear.IsWeapon()) item.Damage = currentDamage;
    else item.Health = maxHealth;
    return item;
}

void EndlessPlayerController::TapWeapon() {
    if (gearPopup && currentWeapon) gearPopup->ShowItem(ShownLoot(*currentWeapon));
}

void EndlessPlayerController::TapArmor() {
    if (gearPopup && currentArmor) gearPopup->ShowItem(ShownLoot(*currentArmor));
}

int EndlessPlayerController::Roll() { return random.Range(0, 100); }

void EndlessPlayerController::Init() {
    appliedStatuses.clear();
    card.ShowHealthStatus(std::nullopt);
    card.ShowDamageStatus(std::nullopt);
    allGear.clear();
    // Health must be 0 before the armour goes on, because EquipArmor adds the difference between
    // old and new maximum: from 0/0, armour of 50 gives 50/50.
    maxHealth = 0;
    currentDamage = 0;
    currentHealth = 0;
    if (startingWeapon) EquipGear(startingWeapon);
    if (startingArmor) EquipGear(startingArmor);
    currentCoins = 0;
    currentTickets = 0;
    currentScore = 0;
}

void EndlessPlayerController::EquipGear(std::shared_ptr<const EndlessGear> gear) {
    if (!gear) return;
    // Each equip adds an entry, even for gear already owned; HasPlayerOwnedGear searches this
    // list.
    allGear.push_back(gear);
    if (gear->IsWeapon()) {
        currentWeapon = gear;
        EquipWeapon(*gear);
    } else {
        currentArmor = gear;
        EquipArmor(*gear);
    }
}

// The numbers are those of the lap the gear is put on in; they never grow afterwards.
void EndlessPlayerController::EquipWeapon(const EndlessGear& gear) {
    currentDamage = gear.GetDamage(lap);
    // An ID the catalogue does not know clears the damage icon left by the previous weapon.
    const auto status = catalogue.GetStatusByID(gear.GetStatusID());
    card.ShowDamageStatus(status ? std::optional(status->StatusType) : std::nullopt);
    card.ShowDamage(currentDamage);
}

void EndlessPlayerController::EquipArmor(const EndlessGear& gear) {
    const int newMax = gear.GetHealth(lap);
    // Keeps the damage already taken: at 30 of 50, armour of 70 gives 50 of 70. maxHealth must
    // still hold the old value here.
    currentHealth += newMax - maxHealth;
    maxHealth = newMax;
    card.ShowHealth(currentHealth);
}

bool EndlessPlayerController::HasPlayerOwnedGear(const EndlessGear& gear) const {
    for (const auto& owned : allGear) {
        // Compares identity, not content: a separate object with equal values does not count as
        // owned.
        if (owned.get() == &gear) return true;
    }
    return false;
}

std::shared_ptr<const Status> EndlessPlayerController::GetWeaponStatus() {
    if (!currentWeapon) return nullptr;
    auto status = catalogue.GetStatusByID(currentWeapon->GetStatusID());
    if (!status) return nullptr;
    // With a StatusChance of 30, a roll of 29 succeeds and 30 fails. No roll is spent when the
    // weapon has no known status.
    return static_cast<float>(Roll()) < status->StatusChance ? status : nullptr;
}

// Returns how long to wait for the strike; without an animations controller that is MISS_WAIT.
float EndlessPlayerController::StrikeAnimation(std::optional<StatusType> status) {
    if (!animations) return MISS_WAIT;
    return animations->SpawnAnimationByType(WeaponOf(currentWeapon.get()), status.value_or(StatusType::None));
}

// The sign of the returned damage carries the outcome: above 0 is a hit, 0 a miss, and below 0 a
// blow the player deals to himself through shock.
DamageResult EndlessPlayerController::PlayerAttack() {
    DamageResult result;
    int d = currentDamage;
    // Each carried status has its say in the order it was first applied.
    const std::vector<PlayerStatus> carried = appliedStatuses;
    // Walks a copy because TickDownStatusByType may erase from appliedStatuses during the loop.
    for (const PlayerStatus& entry : carried) {
        const Status& status = *entry.status;
        if (const auto* frost = dynamic_cast<const Frost*>(&status)) {
            // Reductions build on each other and round up each time: a damage of 10 at 0.75
            // becomes 8, and a following 0.5 makes it 4.
            d = Ceil(frost->DamageReductionMultiplier * static_cast<double>(d));
            result.status = entry.status;
            TickDownStatusByType(status.StatusType);
        } else if (const auto* water = dynamic_cast<const Water*>(&status)) {
            d = Ceil(water->DamageReductionMultiplierWater * static_cast<double>(d));
            result.status = entry.status;
            TickDownStatusByType(status.StatusType);
        } else if (const auto* stun = dynamic_cast<const Stun*>(&status)) {
            // With a HitChance of 60, a roll of 60 still hits and 61 misses. The status wears down
            // either way.
            if (stun->HitChance < static_cast<float>(Roll())) {
                d = 0;
                result.status = entry.status;
            }
            TickDownStatusByType(status.StatusType);
        } else if (const auto* shock = dynamic_cast<const Shock*>(&status)) {
            if (shock->ChanceToHitSelfPercent > static_cast<float>(Roll())) {
                // Half of 9 rounds up to 5 and is stored as -5. After a stun miss d is 0 and stays
                // 0, so the result is still a miss.
                d = -Ceil(shock->DamageToSelfPercent * static_cast<double>(d));
                result.waitTime = SHOCK_WAIT;
                result.status = entry.status;
            }
            TickDownStatusByType(status.StatusType);
        }
    }
    // Rolled whatever d has become, so a result can carry appliedStatus although its damage is 0
    // or less.
    result.appliedStatus = GetWeaponStatus();
    if (!result.appliedStatus) {
        if (d <= 0) {
            if (d < 0) sounds.Status(StatusType::Shock);
            else sounds.Play("Miss_Sound");
            result.waitTime = MISS_WAIT;
        } else {
            sounds.WeaponHit(WeaponOf(currentWeapon.get()));
            result.waitTime = StrikeAnimation(std::nullopt);
        }
    } else if (d > 0) {
        result.waitTime = StrikeAnimation(result.appliedStatus->StatusType);
        sounds.Status(result.appliedStatus->StatusType);
    }
    result.damage = d;
    return result;
}

void EndlessPlayerController::TakeDamage(const DamageResult& result) {
    // Takes the size alone, so a shock result of -5 costs 5 health.
    int a = std::abs(result.damage);
    // A miss neither wears down fire nor applies the blow's status.
    if (a == 0) {
        sounds.Play("Miss_Sound");
        card.ShowMissMark();
        card.FlyOff("MISS", RunColors::WHITE);
    } else {
        if (const PlayerStatus* burning = GetAppliedStatusByType(StatusType::Fire)) {
            // Fire must be read before the tick below, which may erase the entry burning points
            // to. A blow of 5 at a multiplier of 1.5 becomes 8.
            if (const auto* fire = dynamic_cast<const Fire*>(burning->status.get()))
                a = Ceil(fire->DamageReceivedMultiplier * static_cast<double>(a));
            TickDownStatusByType(StatusType::Fire);
        }
        // Applied after the fire step, so a blow that sets the player alight is not itself
        // strengthened by that fire.
        if (result.appliedStatus) ApplyStatus(result.appliedStatus);
        // Health may drop below 0 here; IsDead tests for 0 or less and the card shows 0.
        currentHealth -= a;
        card.FlyOff("-" + std::to_string(a), RunColors::DAMAGE,
                    result.status ? std::optional(result.status->StatusType) : std::nullopt);
    }
    card.ShowHealth(currentHealth);
}

bool EndlessPlayerController::HealPlayer(int amount) {
    const int missing = maxHealth - currentHealth;
    int healed = amount;
    // Caps the healing at the maximum: at 45 of 50, an amount of 20 heals 5 and shows "+5".
    if (missing < amount) {
        if (missing <= 0) return false;
        currentHealth = maxHealth;
        healed = missing;
    } else {
        currentHealth += amount;
        // An amount of 0 counts as success, without sound or flying number.
        if (amount <= 0) return true;
    }
    sounds.Play("Rest");
    card.FlyOff("+" + std::to_string(healed), HEAL_COLOR);
    card.ShowHealth(currentHealth);
    return true;
}

// Only reports the damage; health and duration stay as they are. Poison goes before bleed when
// both are carried, and a status that is not a Poison object gives 0.
std::optional<DamageResult> EndlessPlayerController::DoesTakePoisonDamage() const {
    const PlayerStatus* carried = GetAppliedStatusByType(StatusType::Poison);
    if (!carried) carried = GetAppliedStatusByType(StatusType::Bleed);
    if (!carried) return std::nullopt;
    const auto* poison = dynamic_cast<const Poison*>(carried->status.get());
    DamageResult result;
    result.damage = poison ? poison->PoisonDamage : 0;
    result.status = carried->status;
    return result;
}

void EndlessPlayerController::ApplyStatus(std::shared_ptr<const Status> status) {
    if (!status) return;
    for (PlayerStatus& carried : appliedStatuses) {
        if (carried.status->StatusType == status->StatusType) {
            // One entry per type: a repeat resets the duration instead of adding to it, so 1 left
            // with a Duration of 3 becomes 3. The entry keeps its place and its first Status
            // object.
            carried.duration = status->Duration;
            card.ShowHealthStatus(status->StatusType);
            return;
        }
    }
    // Both values are read before the move below, which leaves status null.
    const StatusType type = status->StatusType;
    const int duration = status->Duration;
    appliedStatuses.push_back(PlayerStatus{std::move(status), duration});
    card.ShowHealthStatus(type);
}

void EndlessPlayerController::TickDownStatusByType(StatusType type) {
    for (auto it = appliedStatuses.begin(); it != appliedStatuses.end(); ++it) {
        if (it->status->StatusType != type) continue;
        // A duration of 2 lasts through one tick and is erased on the second. Erasing invalidates
        // the iterator, so the method returns right after.
        if (--it->duration <= 0) {
            appliedStatuses.erase(it);
            ShowStatusIcon();
        }
        return;
    }
}

void EndlessPlayerController::ShowStatusIcon() {
    // Falls back to the status carried longest, while ApplyStatus shows the one just applied.
    if (appliedStatuses.empty()) card.ShowHealthStatus(std::nullopt);
    else card.ShowHealthStatus(appliedStatuses.front().status->StatusType);
}

const PlayerStatus* EndlessPlayerController::GetAppliedStatusByType(StatusType type) const {
    for (const PlayerStatus& carried : appliedStatuses) {
        // Points into the vector, so the result must not be kept across a call that adds or erases
        // a status.
        if (carried.status->StatusType == type) return &carried;
    }
    return nullptr;
}

void EndlessPlayerController::OnDeath() {
    currentScore = 0;
    counters.CountScore(0);
    // The counter gets the old balance and the change, so currentCoins is cleared only afterwards.
    // Tickets survive death.
    counters.CountCoins(currentCoins, -currentCoins);
    currentCoins = 0;
}

void EndlessPlayerController::AddCoins(int addedCoins) {
    counters.CountCoins(currentCoins, addedCoins);
    currentCoins += addedCoins;
}

void EndlessPlayerController::AddTickets(int addedTickets) {
    currentTickets += addedTickets;
    counters.ShowTickets(currentTickets);
}

void EndlessPlayerController::AddScore(int amount) {
    currentScore += amount;
    counters.CountScore(currentScore);
}

// Leaves currentTickets as it is, so a second call would pay the tickets again. After OnDeath the
// score offered is 0.
void EndlessPlayerController::GiveRewards() {
    if (currentTickets > 0) players.AddTicketsToPlayer(currentTickets);
    players.UpdateHighScore(currentScore);
}

}  // namespace delvyn
