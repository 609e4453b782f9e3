/*
 * Builds the trinket shop from the world's services and ties it to the slide-out panel, which
 * hosts the shop's root as a page and is given the callback that sets it up. A world without that
 * panel gets no shop and no automation hook.
 */
#include "town/TrinketShopServices.h"

#include "content/AssetStorage.h"
#include "platform/AutomationConsole.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "profile/TrinketController.h"
#include "shell/MainBottomBarController.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"
#include "town/TrinketAutomation.h"
#include "town/TrinketShopMenuController.h"

namespace delvyn {

void AddTrinketShopServices(World& world, TownEvents& events, SoundCues& sounds) {
    SlideOutScreenController* slideOut = world.TryGet<SlideOutScreenController>();
    if (!slideOut) return;
    TrinketShopMenuController& shop = world.Add<TrinketShopMenuController>(
        world.Get<Scene>().Root(),
        TrinketShopMenuController::Services{events, sounds, world.Get<PlayerController>(), world.Get<TrinketController>(),
                                            world.Get<AssetStorage>(), world.Get<KeyValueStore>(),
                                            world.Get<PotionConfirmMenuController>(), world.Get<NewTopBarController>(),
                                            world.TryGet<MainBottomBarController>()});
    // The callback holds the shop and the panel by address, so both must outlive the registration.
    // The inner callback gives the shop its way to slide the panel up.
    slideOut->RegisterMenu(SlideOutMenu::Trinket, shop.Root(),
                           [&shop, slideOut] { shop.Setup([slideOut] { slideOut->SlideUp(); }); });
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) TrinketAutomation::Register(*console, world);
}

}  // namespace delvyn
