/*
 * Binds the members of Dungeon to their text names in one shared table, and decodes the song list,
 * which stays raw JSON text until a caller asks for it.
 */
#include "content/Dungeon.h"

#include "platform/Json.h"

namespace delvyn {

// Parses the text again on each call and caches nothing, so a change to SongList shows in the next
// result.
std::optional<std::vector<std::string>> Dungeon::GetSongsList() const {
    // Guards the dereference below. A SongList of "[]" is present, so it goes on to the parser
    // instead of ending here.
    if (!SongList) return std::nullopt;
    return ParseStringArray(*SongList);
}

const FieldTable<Dungeon>& Dungeon::Fields() {
    // SongList is bound as optional text, not as an array, so its contents are looked at only in
    // GetSongsList.
    static const FieldTable<Dungeon> table = FieldTable<Dungeon>("Dungeon")
                                                 .Add("DungeonID", &Dungeon::DungeonID)
                                                 .Add("Zones", &Dungeon::Zones)
                                                 .Add("DungeonName", &Dungeon::DungeonName)
                                                 .Add("DefaultUnlocked", &Dungeon::DefaultUnlocked)
                                                 .Add("PlayerLevelRequired", &Dungeon::PlayerLevelRequired)
                                                 .Add("ZoneRequired", &Dungeon::ZoneRequired)
                                                 .Add("UnlockZone", &Dungeon::UnlockZone)
                                                 .Add("CoinsRequired", &Dungeon::CoinsRequired)
                                                 .Add("GemsRequired", &Dungeon::GemsRequired)
                                                 .Add("SongList", &Dungeon::SongList)
                                                 .Add("IsActive", &Dungeon::IsActive);
    return table;
}

}  // namespace delvyn
