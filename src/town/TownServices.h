#pragma once
// Adds the town to a world: its hooks, the portal transition, the town hub, the dungeon selection
// (hosted by the slide-out panel when the shell is there), stand-in pages for the menus not in the
// game yet, and the wiring to the shell, the landing screen and the automation console for the
// services already in the world. The portal leads through `exits` (the game flow) and the town
// speaks through `sounds`; it greets the player through the online `accounts`. Call it after
// those services are added.
namespace delvyn {

class SoundCues;
class TownExits;
struct TownAccounts;
class World;

void AddTownServices(World& world, TownExits& exits, SoundCues& sounds, const TownAccounts& accounts);

}  // namespace delvyn
