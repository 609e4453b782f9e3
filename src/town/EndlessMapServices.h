#pragma once
// Adds the endless map's leaderboard and help page to a world with the town: the help popup, the
// leaderboard over the world's backend client, the two buttons on the endless zone map, and the
// leaderboard's console report and command. Without a backend client or a player service there
// is no leaderboard to show, and nothing is added. Call it after the dungeon selection and the
// card backs are added.
namespace delvyn {

class DungeonZoneSelectController;
class SoundCues;
class World;

void AddEndlessMapServices(World& world, DungeonZoneSelectController& select, SoundCues& sounds);

}  // namespace delvyn
