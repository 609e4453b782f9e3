#pragma once
// The player's progress in one zone: its lock state, runs started there and what was brought out.
// The backend creates one entry per zone of the content; the player service changes them.
#include "platform/JsonFwd.h"
#include "profile/ZoneStatus.h"

namespace delvyn {

struct PlayerZone {
    int PlayerZoneID = 0;
    int ZoneID = 0;
    ZoneStatus PlayerZoneStatus = ZoneStatus::Locked;
    int Attempts = 0;
    int TotalCoinsGained = 0;
    int TotalLootGained = 0;

    static const FieldTable<PlayerZone>& Fields();

    bool operator==(const PlayerZone&) const = default;
};

}  // namespace delvyn
