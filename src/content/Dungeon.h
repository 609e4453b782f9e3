#pragma once
// A dungeon of the campaign: its zones in map order, how it is unlocked and the music played in
// its zones. SongList is JSON text of an array of track names.
#include <optional>
#include <string>
#include <vector>

#include "content/Zone.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct Dungeon {
    int DungeonID = 0;
    std::vector<Zone> Zones;
    std::string DungeonName;
    bool DefaultUnlocked = false;
    int PlayerLevelRequired = 0;
    int ZoneRequired = 0;
    int UnlockZone = 0;
    int CoinsRequired = 0;
    int GemsRequired = 0;
    // Absent (no list) and "[]" (an empty list) differ.
    std::optional<std::string> SongList;
    bool IsActive = false;

    // The track names of SongList; none when SongList is absent or is not an array of strings.
    std::optional<std::vector<std::string>> GetSongsList() const;

    static const FieldTable<Dungeon>& Fields();

    bool operator==(const Dungeon&) const = default;
};

}  // namespace delvyn
