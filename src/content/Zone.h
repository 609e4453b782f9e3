#pragma once
// One zone of a dungeon: the deck it is played with, the zone finishing it unlocks and its
// background. Nested in its Dungeon; the catalogue also lists every zone flat.
#include <string>

#include "content/ZoneType.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct Zone {
    int ZoneID = 0;
    int NextZoneID = 0;
    int DeckID = 0;
    std::string BackgroundKey;
    delvyn::ZoneType ZoneType = ZoneType::Standard;

    static const FieldTable<Zone>& Fields();

    bool operator==(const Zone&) const = default;
};

}  // namespace delvyn
