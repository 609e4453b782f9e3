#pragma once
// Adds the inn to a world with the shell: its book (hosted by the slide-out panel as
// SlideOutMenu::Inn) with the bestiary and the armory built from their maps in the game's data
// folder, and its report to the automation console. Call it after the shell, the player service
// and the town's events are added, before the stand-in pages are made. The device's run history
// comes with it and is shown on the statistics page.
namespace delvyn {

class SoundCues;
class World;

void AddInnServices(World& world, SoundCues& sounds);
// The inn's run history hears every campaign run and endless attempt end. Call it once both are
// in the world (the endless attempt comes after the town).
void ListenForRunEndings(World& world);

}  // namespace delvyn
