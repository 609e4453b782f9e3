#pragma once
// The one status a combatant carries (the in-run player and an enemy card alike): the shared
// Status record and its remaining duration. Applying replaces whatever was held, with the
// record's full Duration; statuses never stack. Which events tick the duration, and when an
// expired status is removed, is the same for both sides; the fight decides when to call each.
//
// The removal checks compare with 0 exactly: a duration that has gone below 0 is never removed
// by them (only Clear empties such a slot).
#include <functional>
#include <memory>

#include "content/Status.h"
#include "content/StatusType.h"
#include "platform/Random.h"

namespace delvyn {

class StatusSlot {
public:
    std::shared_ptr<const Status> currentStatus;
    int currentStatusDuration = 0;

    // Presentation: the bearer shows the icon (the enemy card also flashes) / hides it.
    std::function<void(const Status& status)> onStatusApplied;
    std::function<void()> onStatusRemoved;

    // Holds `status` with its full Duration; nothing happens for null.
    void Apply(std::shared_ptr<const Status> status);
    // Poison and Bleed: once per round.
    void TickDownPoison();
    // Frost, Stun, Shock and Water: after each strike the bearer makes.
    void TickDownAfterDamageDealStatus();
    // Fire: after each opponent strike that rolled no status.
    void TickDownAfterTakeDamageStatus();
    // After a strike: a held status other than Poison whose duration is exactly 0 is removed.
    void CheckStatusAfterAttack();
    void CheckStatusAfterDefend();
    // End of round: any held status whose duration is exactly 0 is removed.
    void CheckStatusAfterCombat();
    // The held status when it is of the poison kind (Poison or Bleed), else null.
    std::shared_ptr<const Status> PoisonCheck() const;
    // Empties the slot (the recovery potion).
    void Clear();

    bool IsEmpty() const { return currentStatus == nullptr; }
    // The held status's type; StatusType::None when empty.
    StatusType CurrentType() const;
    bool Holds(StatusType type) const { return currentStatus && currentStatus->StatusType == type; }

    // A strike inflicts `status` when its StatusChance is greater than a fresh roll 0..99.
    static bool IsInflicted(const Status& status, Random& random);

private:
    void RemoveWhenExpired(bool keepPoison);
    void Empty();
};

}  // namespace delvyn
