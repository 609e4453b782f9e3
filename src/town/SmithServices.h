#pragma once
// Adds the blacksmith to a world with the shell: the blacksmith's menu (hosted by the slide-out
// panel as SlideOutMenu::Gear) and the reports of it and of the inn's armory to the automation
// console. Call it after the shell, the player service and the town's events are added, before
// the stand-in pages are made.
namespace delvyn {

class SoundCues;
class World;

void AddSmithServices(World& world, SoundCues& sounds);

}  // namespace delvyn
