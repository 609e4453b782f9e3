/*
 * Holds the field table of the values that all status kinds share. The Shock, Stun and Water
 * tables start by including this one, so a key changed here changes for them as well.
 */
#include "content/Status.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Status>& Status::Fields() {
    static const FieldTable<Status> table = FieldTable<Status>("Status")
                                                .Add("StatusID", &Status::StatusID)
                                                .Add("Level", &Status::Level)
                                                .Add("StatusType", &Status::StatusType)
                                                .Add("Duration", &Status::Duration)
                                                .Add("StatusChance", &Status::StatusChance);
    return table;
}

}  // namespace delvyn
