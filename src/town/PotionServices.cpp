/*
 * Wires the potion shop into a world that already has its shell. It gathers the services the shop
 * needs, adds the shop under the slide-out screen's content, and registers it there as the potion
 * menu. Without the slide-out screen, confirm dialog or top bar it adds nothing.
 */
#include "town/PotionServices.h"

#include "content/AssetStorage.h"
#include "platform/AutomationConsole.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "profile/PotionController.h"
#include "run/GameflowController.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"
#include "town/PotionAutomation.h"
#include "town/PotionBuyMenuController.h"

namespace delvyn {

void AddPotionServices(World& world, TownEvents& events, SoundCues& sounds) {
    SlideOutScreenController* slideOut = world.TryGet<SlideOutScreenController>();
    PotionConfirmMenuController* confirm = world.TryGet<PotionConfirmMenuController>();
    NewTopBarController* topBar = world.TryGet<NewTopBarController>();
    if (!slideOut || !confirm || !topBar) return;
    // Optional, unlike the three above: without a gameflow the shop still works and the callback
    // does nothing.
    GameflowController* gameflow = world.TryGet<GameflowController>();
    PotionBuyMenuController& shop = world.Add<PotionBuyMenuController>(
        slideOut->Content(),
        PotionBuyMenuController::Parts{events, sounds, world.Get<PlayerController>(), world.Get<PotionController>(),
                                       world.Get<AssetStorage>(), world.Get<KeyValueStore>(), *confirm, *topBar, *slideOut,
                                       [gameflow] {
                                           if (gameflow) gameflow->UpdateCardBackAnimations();
                                       }});
    // InDungeon is asked at each opening, not at registration, so one shop page serves both town
    // and run.
    slideOut->RegisterMenu(SlideOutMenu::Potion, shop.Root(), [&shop, slideOut] { shop.Setup(slideOut->InDungeon()); });
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) PotionAutomation::Register(*console, world);
}

}  // namespace delvyn
