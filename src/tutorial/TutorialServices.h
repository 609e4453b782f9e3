#pragma once
// Builds the guide into a World: the TutorialPopupController on the scene, its squeeze in the frame
// loop, the TutorialCues that hear the town, the campaign run and (when the world has one) the
// endless dungeon, and the console's "tutorial" state. The world must already hold the town and
// the run; an endless attempt's events are heard when the world holds them by then, and an attempt
// built later hands them over itself (world.Get<TutorialCues>().ListenToEndless(events)).
namespace delvyn {

class World;

void AddTutorialServices(World& world);

}  // namespace delvyn
