#pragma once
// Builds the trinket shop, hosts it on the slide-out panel's trinket page and tells the
// automation console about it. Called by the town's services before the stand-in pages are made.
namespace delvyn {

class SoundCues;
class World;
struct TownEvents;

void AddTrinketShopServices(World& world, TownEvents& events, SoundCues& sounds);

}  // namespace delvyn
