#pragma once
// One blow of the endless table, a poison tick or a trap's outcome, as it travels from whoever
// caused it to whoever takes it. A negative damage is a blow that rebounds on its striker (shock)
// and is taken as its absolute value. `status` is what changed the blow (it picks the small icon
// beside the number); `appliedStatus` is inflicted on whoever takes it. The optional parts are
// present only where the fight's rules put them: a missing didCrit is no critical hit, a missing
// waitTime no wait.
#include <memory>
#include <optional>

#include "content/Status.h"

namespace delvyn {

struct DamageResult {
    int damage = 0;
    std::shared_ptr<const Status> status;
    std::shared_ptr<const Status> appliedStatus;
    std::optional<bool> didCrit;
    std::optional<float> waitTime;
    std::optional<int> points;  // trap outcomes only: the score of the disarmed share
    bool crit = false;          // written by the player's blow, read by nobody

    bool DidCrit() const { return didCrit.value_or(false); }
};

}  // namespace delvyn
