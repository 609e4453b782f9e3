#pragma once
// A status effect that hits may inflict. The kind (Fire, Frost, Stun, Shock, Poison, Water)
// is picked by StatusType when the content is read; Bleed is stored as the Poison kind and
// types above Bleed keep only these fields.
#include "content/StatusType.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct Status {
    virtual ~Status() = default;

    int StatusID = 0;
    int Level = 0;
    delvyn::StatusType StatusType = StatusType::Fire;
    int Duration = 0;
    float StatusChance = 0.0f;

    static const FieldTable<Status>& Fields();

    bool operator==(const Status&) const = default;
};

}  // namespace delvyn
