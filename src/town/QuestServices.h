#pragma once
// Adds the quests to a world that has the town: the quest slots listening to the run's and the
// town's events, the board on its sliding sheet, the exclamation mark on the town's quest board,
// and the hooks by which the player service fills the slots and refreshes the marks and the town
// opens the board. Call it once the town hub is in the world.
namespace delvyn {

class SoundCues;
class TownController;
struct TownEvents;
class World;

void AddQuestServices(World& world, TownController& town, TownEvents& events, SoundCues& sounds);

}  // namespace delvyn
