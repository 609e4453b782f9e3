/*
 * Keeps an enemy card's health, damage and the one status laid on it, and shows them on the card.
 * Setup takes the values for the lap; EnemyAttack then works out a blow without applying it, and
 * DealDamageToEnemy applies one to this enemy. Both let the carried status change the amount and
 * use up one of its turns through TickDownStatusByType. Poison is only reported, so the caller has
 * to deal it and tick it down.
 */
#include "endless/EndlessCardEnemyController.h"

#include <cmath>

#include "common/TextFormat.h"
#include "content/AssetStorage.h"
#include "content/Fire.h"
#include "content/Frost.h"
#include "content/Poison.h"
#include "content/Shock.h"
#include "content/Stun.h"
#include "content/Water.h"
#include "platform/Random.h"
#include "run/RunColors.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
// Rounds up, so a reduced blow keeps at least 1 point while the exact result is above zero: 7 at
// 0.5 is 3.5 and becomes 4.
int Ceil(double value) { return static_cast<int>(std::ceil(value)); }
}  // namespace

EndlessCardEnemyController::EndlessCardEnemyController(Node& cardNode, const AssetStorage& statuses, Random& rolls)
    : node(&cardNode), catalogue(statuses), random(rolls) {
    attackStatus.AttachTo(RequireNode(cardNode, "enemyArea/attackStatusIcon"));
    healthStatus.AttachTo(RequireNode(cardNode, "healthStatusIcon"));
    flyoffStatus.AttachTo(RequireNode(cardNode, "flyoff/flyoffStatusIcon"));
    RequireAnimator(cardNode, "flyoff");
}

// The mark sequences hold nodes of the card, so they must not resume after this object is gone.
EndlessCardEnemyController::~EndlessCardEnemyController() { StopAllSequences(); }

// Clears whatever status an earlier use left behind, so the same object can take a new record.
void EndlessCardEnemyController::Setup(std::shared_ptr<const EndlessEnemyCard> enemyCard, const EndlessLap& lap) {
    card = std::move(enemyCard);
    startDamage = currentDamage = card->GetEnemyDamage(lap);
    startHealth = currentHealth = card->GetEnemyHealth(lap);
    statusID = card->GetStatusID();
    currentInflictedStatus.reset();
    currentStatusDuration = 0;
    RequireText(*node, "enemyArea/damageText").SetText(WithThousands(startDamage));
    ShowHealth();
    const auto status = catalogue.GetStatusByID(statusID);
    // This icon shows the status the enemy's attacks may apply; the one by its health shows what
    // it suffers and starts empty.
    if (status) attackStatus.SetSpriteByType(status->StatusType);
    else attackStatus.RemoveStatusSprite();
    healthStatus.RemoveStatusSprite();
}

void EndlessCardEnemyController::ShowHealth() {
    RequireText(*node, "enemyArea/healthText").SetText(WithThousands(currentHealth < 0 ? 0 : currentHealth));
}

// Changes no health, but does use up a turn of the carried status and draws random numbers, so
// call it once for each attack.
DamageResult EndlessCardEnemyController::EnemyAttack() {
    DamageResult result;
    int d = currentDamage;
    if (const Status* status = currentInflictedStatus.get()) {
        const StatusType type = status->StatusType;
        if (const auto* frost = dynamic_cast<const Frost*>(status)) {
            d = Ceil(frost->DamageReductionMultiplier * static_cast<double>(d));
            result.status = currentInflictedStatus;
            TickDownStatusByType(type);
        } else if (const auto* water = dynamic_cast<const Water*>(status)) {
            d = Ceil(water->DamageReductionMultiplierWater * static_cast<double>(d));
            result.status = currentInflictedStatus;
            TickDownStatusByType(type);
        } else if (const auto* stun = dynamic_cast<const Stun*>(status)) {
            const int r = random.Range(0, 100);
            // This copy keeps the status alive: the tick below may drop the enemy's own reference,
            // and HitChance is read after it.
            result.status = currentInflictedStatus;
            TickDownStatusByType(type);
            // With a HitChance of 30, a roll of 30 still hits and 31 misses, which makes the
            // damage 0.
            if (stun->HitChance < static_cast<float>(r)) d = 0;
        } else if (const auto* shock = dynamic_cast<const Shock*>(status)) {
            const int r = random.Range(0, 100);
            if (shock->ChanceToHitSelfPercent > static_cast<float>(r)) {
                // A blow against itself comes back negative: 10 damage at 0.25 is 2.5, rounded up
                // to 3 and returned as -3. The status is read before the tick, which may release
                // it.
                d = -Ceil(shock->DamageToSelfPercent * static_cast<double>(d));
                result.status = currentInflictedStatus;
            }
            // The turn is used up whether or not the roll turned the blow on the enemy itself.
            TickDownStatusByType(type);
        }
    }
    if (auto own = catalogue.GetStatusByID(statusID)) {
        // A separate roll from those above: with a chance of 20, a roll of 19 applies the status
        // and 20 does not.
        if (static_cast<float>(random.Range(0, 100)) < own->StatusChance) result.appliedStatus = own;
    }
    result.damage = d;
    return result;
}

void EndlessCardEnemyController::DealDamageToEnemy(const DamageResult& result) {
    // Only the size counts, so -3 costs 3 health just as 3 does.
    int a = std::abs(result.damage);
    // A blow of 0 is a miss and ends here: it neither uses up a turn of fire nor lays a new
    // status.
    if (a == 0) {
        Node& miss = RequireNode(*node, "missMark");
        miss.SetActive(true);
        StartSequence(HideAfter(&miss, MARK_SECONDS));
        return;
    }
    // Fire raises the blow before a new status is laid, so the hit that sets an enemy alight is
    // not raised by that same fire. At a multiplier of 1.5, a hit of 5 becomes 8.
    if (currentInflictedStatus && currentInflictedStatus->StatusType == StatusType::Fire) {
        if (const auto* fire = dynamic_cast<const Fire*>(currentInflictedStatus.get()))
            a = Ceil(fire->DamageReceivedMultiplier * static_cast<double>(a));
        TickDownStatusByType(StatusType::Fire);
    }
    // One status at a time: the new one replaces the old and starts with its full duration.
    if (result.appliedStatus) {
        currentInflictedStatus = result.appliedStatus;
        currentStatusDuration = result.appliedStatus->Duration;
        healthStatus.SetSpriteByType(result.appliedStatus->StatusType);
    }
    currentHealth -= a;
    if (currentHealth < 0) currentHealth = 0;
    ShowHealth();
    RichText& text = RequireText(*node, "flyoff/flyoffText");
    // Shows the whole blow, even when the enemy had less health left than that.
    text.SetText("-" + std::to_string(a));
    text.SetColor(RunColors::DAMAGE);
    if (result.status) flyoffStatus.SetSpriteByType(result.status->StatusType);
    else flyoffStatus.RemoveStatusSprite();
    RequireAnimator(*node, "flyoff").SetTrigger("fly_off");
    // The mark comes 0.1 s before the wait time ends. With no wait time the result is negative,
    // and CritAfter shows it at once.
    if (result.DidCrit()) StartSequence(CritAfter(result.waitTime.value_or(0.0f) - 0.1f));
}

Sequence EndlessCardEnemyController::HideAfter(Node* mark, float seconds) {
    co_await Wait(seconds);
    mark->SetActive(false);
}

Sequence EndlessCardEnemyController::CritAfter(float seconds) {
    if (seconds > 0.0f) co_await Wait(seconds);
    Node& crit = RequireNode(*node, "critMark");
    crit.SetActive(true);
    co_await Wait(MARK_SECONDS);
    crit.SetActive(false);
}

// Empty unless the carried status is of type Poison or Bleed. One of those types that is not a
// Poison object gives a result with 0 damage.
std::optional<DamageResult> EndlessCardEnemyController::DoesTakePoisonDamage() const {
    if (!currentInflictedStatus) return std::nullopt;
    const StatusType type = currentInflictedStatus->StatusType;
    if (type != StatusType::Poison && type != StatusType::Bleed) return std::nullopt;
    const auto* poison = dynamic_cast<const Poison*>(currentInflictedStatus.get());
    DamageResult result;
    result.damage = poison ? poison->PoisonDamage : 0;
    result.status = currentInflictedStatus;
    result.didCrit = false;
    return result;
}

// Does nothing when the enemy carries another type, so callers may name a type without checking
// first.
void EndlessCardEnemyController::TickDownStatusByType(StatusType type) {
    if (!currentInflictedStatus || currentInflictedStatus->StatusType != type) return;
    // A duration of 2 ends on the second tick. Only reaching exactly 0 ends it, so a status that
    // starts at 0 goes to -1 and stays.
    if (--currentStatusDuration == 0) {
        currentInflictedStatus.reset();
        healthStatus.RemoveStatusSprite();
    }
}

bool EndlessCardEnemyController::MissShown() const { return RequireNode(*node, "missMark").ActiveSelf(); }
bool EndlessCardEnemyController::CritShown() const { return RequireNode(*node, "critMark").ActiveSelf(); }

}  // namespace delvyn
