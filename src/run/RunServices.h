#pragma once
// Adds the campaign run's services and screens to a world: the hooks, the dungeon screen with the
// player's card, the haul, the experience and treasure displays, the ending panels, the loot
// screen, the equipped-gear popup, the confirmation dialog, the attack animations and the run state
// machine; and the run's state and commands to the automation console when there is one. Needs the
// world's Engine, Scene, Random and settings; finds the catalogue and the player service when a
// run starts. The sound cues are the run's voice (the game's audio, silence, or a test's recorder);
// the exits lead out of a finished run (the game flow, or nowhere in a sandbox).
namespace delvyn {

class RunExits;
class SoundCues;
class World;

void AddRunServices(World& world, SoundCues& sounds, RunExits& exits);

}  // namespace delvyn
