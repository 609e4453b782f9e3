#pragma once
// A ResistPercent chance to shrug off an enemy status of type StatusResist.
#include "content/StatusType.h"
#include "content/Trinket.h"

namespace delvyn {

struct ResistTrinket : Trinket {
    StatusType StatusResist = StatusType::Fire;
    float ResistPercent = 0.0f;

    static const FieldTable<ResistTrinket>& Fields();

    bool operator==(const ResistTrinket&) const = default;
};

}  // namespace delvyn
