#pragma once
// Adds coming back each day to a world that has the town and the quest board: the login calendar
// on the board's sheet, the gift popup, and the town's greeting hooks that open them. Call it once
// the quest services are in the world.
namespace delvyn {

class SoundCues;
class World;

void AddDailyServices(World& world, SoundCues& sounds);

}  // namespace delvyn
