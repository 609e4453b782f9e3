/*
 * Binds each PlayerZone member to the key it has in the JSON text.
 */
#include "profile/PlayerZone.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<PlayerZone>& PlayerZone::Fields() {
    // Built on the first call and shared by later ones, so the reference stays valid until the
    // program ends. The keys are separate text: renaming a member does not change them.
    static const FieldTable<PlayerZone> table = FieldTable<PlayerZone>("PlayerZone")
                                                    .Add("PlayerZoneID", &PlayerZone::PlayerZoneID)
                                                    .Add("ZoneID", &PlayerZone::ZoneID)
                                                    .Add("PlayerZoneStatus", &PlayerZone::PlayerZoneStatus)
                                                    .Add("Attempts", &PlayerZone::Attempts)
                                                    .Add("TotalCoinsGained", &PlayerZone::TotalCoinsGained)
                                                    .Add("TotalLootGained", &PlayerZone::TotalLootGained);
    return table;
}

}  // namespace delvyn
