/*
 * Builds the ad layer bottom up: the waiting popup comes first because the controller keeps a
 * reference to it, and the controller is started before the console, if the world has one, is
 * handed both objects.
 */
#include "ads/AdServices.h"

#include "ads/AdAutomation.h"
#include "ads/AdLoadingPopupController.h"
#include "platform/AutomationConsole.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "ui/PopupStack.h"

namespace delvyn {

GlobalAdController& AddAdServices(World& world, RewardedAds& sdk, AdSettings settings,
                                  GlobalAdController::MessagePopup showMessage) {
    AdLoadingPopupController& waiting = world.Add<AdLoadingPopupController>(world.Get<Scene>(), PopupStack::In(world));
    GlobalAdController& ads = world.Add<GlobalAdController>(sdk, std::move(settings), waiting, std::move(showMessage));
    ads.Start();
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) AdAutomation::Register(*console, ads, waiting);
    return ads;
}

}  // namespace delvyn
