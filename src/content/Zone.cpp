/*
 * Maps a zone's own id, its successor, its deck, its background key and its type to JSON keys.
 * Zones refer to the next zone and the deck by integer id, not by pointer.
 */
#include "content/Zone.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<Zone>& Zone::Fields() {
    static const FieldTable<Zone> table = FieldTable<Zone>("Zone")
                                              .Add("ZoneID", &Zone::ZoneID)
                                              .Add("NextZoneID", &Zone::NextZoneID)
                                              .Add("DeckID", &Zone::DeckID)
                                              .Add("BackgroundKey", &Zone::BackgroundKey)
                                              .Add("ZoneType", &Zone::ZoneType);
    return table;
}

}  // namespace delvyn
