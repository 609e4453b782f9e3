#pragma once
// Adds the rewarded ads to a world that has its engine, scene and popup stack: the waiting popup,
// GlobalAdController on the given ad service (started at once, so both placements begin loading)
// and, when the world has a console, the "ads" state and the "requestAd" command. `showMessage`
// is the game's message popup, which the online services own above this layer.
#include "ads/AdSettings.h"
#include "ads/GlobalAdController.h"

namespace delvyn {

class RewardedAds;
class World;

GlobalAdController& AddAdServices(World& world, RewardedAds& sdk, AdSettings settings,
                                  GlobalAdController::MessagePopup showMessage);

}  // namespace delvyn
