/*
 * Puts the endless shop into the world: it joins the world's shell and catalogue services with the
 * attempt's own objects, makes the shop's root a slide-out menu, and connects automation last.
 */
#include "endless/EndlessShopServices.h"

#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "endless/EndlessShopAutomation.h"
#include "endless/EndlessShopController.h"
#include "platform/AutomationConsole.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "run/LootUtility.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"

namespace delvyn {

// The services fetched with Get are used without a check, so they must be in the world before this
// call. The attempt is taken by value so that its endlessAttempts function can be moved into the
// shop.
EndlessShopController& AddEndlessShopServices(World& world, EndlessShopAttempt attempt) {
    auto& slideOut = world.Get<SlideOutScreenController>();
    auto& confirm = world.Get<PotionConfirmMenuController>();
    EndlessShopController& shop = world.Add<EndlessShopController>(
        world.Get<Scene>().Root(),
        EndlessShopController::Services{attempt.customer, attempt.runebook, attempt.lap, attempt.runes,
                                        world.Get<AssetStorage>(), world.Get<StatusUtility>(), world.Get<LootUtility>(),
                                        slideOut, confirm, attempt.sounds, attempt.events, world.Get<KeyValueStore>(),
                                        std::move(attempt.endlessAttempts)});
    // The checkpoint hands its phase when it opens the page (EndlessShopController::Open).
    slideOut.RegisterMenu(SlideOutMenu::EndlessShop, shop.Root());
    // The console is optional: with none in the world, the shop is still built and returned.
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) {
        EndlessShopAutomation::Register(*console, shop, confirm);
    }
    return shop;
}

}  // namespace delvyn
