/*
 * Finds a trinket in the catalogue and turns it into the bonus it gives. The bonus getters resolve
 * an id to a record, then hand it to a static rule that tests the record's concrete type and
 * answers zero for any other kind. Worn trinket and gear values are read from the player service
 * on each call.
 */
#include "profile/TrinketController.h"

#include "common/GameMath.h"
#include "content/AccuracyTrinket.h"
#include "content/AssetStorage.h"
#include "content/CritTrinket.h"
#include "content/DamageTrinket.h"
#include "content/HealthTrinket.h"
#include "content/ResistTrinket.h"
#include "content/Status.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "profile/PlayerController.h"

namespace delvyn {

// All three are kept as references and must outlive this object; the dice are shared, so a roll
// here advances their sequence for other users too.
TrinketController::TrinketController(const PlayerController& playerService, const AssetStorage& content, Random& dice)
    : players(playerService), catalogue(content), random(dice) {}

TrinketController& TrinketController::Instance() { return delvyn::Instance<TrinketController>(); }

std::shared_ptr<const Trinket> TrinketController::GetCurrentTrinket() const {
    const Player* player = players.PeekPlayer();
    return player ? catalogue.GetTrinketByID(player->TrinketID) : nullptr;
}

bool TrinketController::HasTrinketByID(int id) const {
    for (int owned : players.GetEquippedTrinketIDs()) {
        if (owned == id) return true;
    }
    return false;
}

// Takes the id as it is; WORN gets its special meaning in Resolve, which the bonus getters use.
std::shared_ptr<const Trinket> TrinketController::GetTrinketByID(int id) const { return catalogue.GetTrinketByID(id); }

std::shared_ptr<const Trinket> TrinketController::Resolve(int id) const {
    return id == WORN ? GetCurrentTrinket() : GetTrinketByID(id);
}

int TrinketController::GetTrinketDamageBoost(int id) const {
    // The shared pointer is held in a local so the record stays alive while the rule reads it
    // through a raw pointer.
    auto trinket = Resolve(id);
    return trinket ? DamageBoostOf(trinket.get(), players.GetPlayerDamageWithoutBoost()) : 0;
}

int TrinketController::GetTrinketHealthBoost(int id) const {
    auto trinket = Resolve(id);
    return trinket ? HealthBoostOf(trinket.get(), players.GetPlayerHealthWithoutBoost()) : 0;
}

float TrinketController::GetTrinketAccuracyPerc(int id) const { return AccuracyPercOf(Resolve(id).get()); }

float TrinketController::GetTrinketCritPerc(int id) const { return CritPercOf(Resolve(id).get()); }

// Each call may roll again and answer differently, so ask once per status and keep the result.
bool TrinketController::DoesResistStatus(const Status& status) {
    return ResistsStatus(GetCurrentTrinket().get(), status, random);
}

// The bonus is over the gear's catalogue value: upgrades are never multiplied.
int TrinketController::DamageBoostOf(const Trinket* trinket, int weaponDamage) {
    // dynamic_cast of a null pointer gives null, so this one test covers both no trinket and
    // another kind.
    const auto* damage = dynamic_cast<const DamageTrinket*>(trinket);
    if (!damage) return 0;
    // Only the added part is returned: a multiplier of 1.1 on 25 damage gives 27.5, rounded up to
    // 28, so the bonus is 3.
    return CeilToInt(damage->DamageMultiplier * static_cast<float>(weaponDamage)) - weaponDamage;
}

int TrinketController::HealthBoostOf(const Trinket* trinket, int armorHealth) {
    const auto* health = dynamic_cast<const HealthTrinket*>(trinket);
    if (!health) return 0;
    return CeilToInt(health->HealthMultiplier * static_cast<float>(armorHealth)) - armorHealth;
}

float TrinketController::AccuracyPercOf(const Trinket* trinket) {
    const auto* accuracy = dynamic_cast<const AccuracyTrinket*>(trinket);
    return accuracy ? accuracy->AddedAccuracyPercent : 0.0f;
}

float TrinketController::CritPercOf(const Trinket* trinket) {
    const auto* crit = dynamic_cast<const CritTrinket*>(trinket);
    return crit ? crit->AddedCritChance : 0.0f;
}

bool TrinketController::ResistsStatus(const Trinket* trinket, const Status& status, Random& dice) {
    const auto* resist = dynamic_cast<const ResistTrinket*>(trinket);
    // Leaves before rolling, so a status that cannot be resisted does not disturb the dice
    // sequence.
    if (!resist || resist->StatusResist != status.StatusType) return false;
    // The comparison is strict: 25 percent resists on a roll of 24 but not on 25.
    return resist->ResistPercent > static_cast<float>(dice.Range(0, 100));
}

}  // namespace delvyn
