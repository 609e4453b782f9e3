#pragma once
// Builds the guide into a World: the TutorialPopupController on the scene, its squeeze in the frame
// loop, the TutorialCues that hear the town, the campaign run and (when the world has one) the
// endless dungeon, and the console's "tutorial" state. The world must already hold the town and
// the run.
namespace delvyn {

class World;

void AddTutorialServices(World& world);

}  // namespace delvyn
