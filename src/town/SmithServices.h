#pragma once
// Adds the blacksmith and the armory to a world with the shell: the blacksmith's menu (hosted by
// the slide-out panel as SlideOutMenu::Gear), the inn's page with the armory (SlideOutMenu::Inn)
// built from the armory's map in the game's data folder, and their reports to the automation
// console. Call it after the shell, the player service and the town's events are added, before
// the stand-in pages are made.
namespace delvyn {

class SoundCues;
class World;

void AddSmithServices(World& world, SoundCues& sounds);

}  // namespace delvyn
