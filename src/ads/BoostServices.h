#pragma once
// Adds the two boost shops to a world: the training grounds' and Vozur's menus, hosted by the
// slide-out panel (opened from the town), and their report to the automation console. The shops
// speak through `sounds` and send their shopkeepers' moments on `shopkeeperCue`. Call it after the
// shell and the player service are added, before the town gives stand-in pages to the menus still
// missing; without a slide-out panel it adds nothing.
#include "ads/ShopkeeperCue.h"

namespace delvyn {

class SoundCues;
class World;

void AddBoostServices(World& world, SoundCues& sounds, ShopkeeperCue& shopkeeperCue);

}  // namespace delvyn
