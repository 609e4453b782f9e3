#pragma once
// Adds Zuvaz's potion shop to a world with the shell: the shop page, hosted by the slide-out screen
// for the town and for the travelling shop of a run, and the automation console's "potions" state.
// Call it with the town's events and sounds after the shell, the run and the player service are
// added, and before the stand-in pages are made for the menus still missing.
namespace delvyn {

class SoundCues;
class World;
struct TownEvents;

void AddPotionServices(World& world, TownEvents& events, SoundCues& sounds);

}  // namespace delvyn
