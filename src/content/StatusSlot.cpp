/*
 * Runs the life of one held status. Apply stores it with a countdown, the tick methods lower that
 * countdown for their own kinds only, and the check methods drop the status once the count stands
 * at zero. Ticking alone removes nothing, so a check has to follow before a further tick carries
 * the count past zero.
 */
#include "content/StatusSlot.h"

#include <utility>

namespace delvyn {

void StatusSlot::Apply(std::shared_ptr<const Status> status) {
    if (!status) return;
    currentStatus = std::move(status);
    // Read through currentStatus, because the parameter was moved from on the line above and is
    // null by now.
    currentStatusDuration = currentStatus->Duration;
    if (onStatusApplied) onStatusApplied(*currentStatus);
}

void StatusSlot::TickDownPoison() {
    if (Holds(StatusType::Poison) || Holds(StatusType::Bleed)) --currentStatusDuration;
}

void StatusSlot::TickDownAfterDamageDealStatus() {
    if (Holds(StatusType::Frost) || Holds(StatusType::Stun) || Holds(StatusType::Shock) || Holds(StatusType::Water)) {
        --currentStatusDuration;
    }
}

void StatusSlot::TickDownAfterTakeDamageStatus() {
    if (Holds(StatusType::Fire)) --currentStatusDuration;
}

void StatusSlot::CheckStatusAfterAttack() { RemoveWhenExpired(true); }

void StatusSlot::CheckStatusAfterDefend() { RemoveWhenExpired(true); }

void StatusSlot::CheckStatusAfterCombat() { RemoveWhenExpired(false); }

std::shared_ptr<const Status> StatusSlot::PoisonCheck() const {
    return Holds(StatusType::Poison) || Holds(StatusType::Bleed) ? currentStatus : nullptr;
}

void StatusSlot::Clear() {
    currentStatus.reset();
    currentStatusDuration = 0;
    if (onStatusRemoved) onStatusRemoved();
}

StatusType StatusSlot::CurrentType() const { return currentStatus ? currentStatus->StatusType : StatusType::None; }

bool StatusSlot::IsInflicted(const Status& status, Random& random) {
    // The comparison is strict: a chance of 30 succeeds on rolls 0 to 29, a chance of 0 never does
    // and 100 always does.
    return status.StatusChance > static_cast<float>(random.Range(0, 100));
}

void StatusSlot::RemoveWhenExpired(bool keepPoison) {
    if (!currentStatus || currentStatusDuration != 0) return;
    // Bleed, unlike Poison, also ends at an after-strike check.
    if (keepPoison && currentStatus->StatusType == StatusType::Poison) return;
    Empty();
}

void StatusSlot::Empty() {
    bool held = currentStatus != nullptr;
    currentStatus.reset();
    if (held && onStatusRemoved) onStatusRemoved();
}

}  // namespace delvyn
