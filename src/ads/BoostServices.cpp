/*
 * Creates both boost menus inside the slide-out panel and registers each with it, so that opening
 * a page runs that menu's Setup with the town greeting. The panel is needed as host and for the
 * back button, which is why its absence ends the work before anything is created.
 */
#include "ads/BoostServices.h"

#include "ads/BoostAutomation.h"
#include "ads/CoinBoostMenuController.h"
#include "ads/ExpBoostMenuController.h"
#include "platform/AutomationConsole.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"

namespace delvyn {

void AddBoostServices(World& world, SoundCues& sounds, ShopkeeperCue& shopkeeperCue) {
    SlideOutScreenController* slideOut = world.TryGet<SlideOutScreenController>();
    if (!slideOut) return;
    // One bundle serves both shops. The close callback captures the panel pointer by value,
    // because the local variable is gone by the time a back button is pressed.
    const BoostMenuCollaborators with{sounds,
                                      world.Get<PlayerController>(),
                                      world.Get<PotionConfirmMenuController>(),
                                      world.Get<NewTopBarController>(),
                                      shopkeeperCue,
                                      [slideOut] { slideOut->CloseWithClick(); }};
    ExpBoostMenuController& exp = world.Add<ExpBoostMenuController>(slideOut->Content(), with);
    CoinBoostMenuController& coin = world.Add<CoinBoostMenuController>(slideOut->Content(), with);
    slideOut->RegisterMenu(SlideOutMenu::ExpBoost, exp.Root(), [&exp] { exp.Setup(true); });
    slideOut->RegisterMenu(SlideOutMenu::CoinBoost, coin.Root(), [&coin] { coin.Setup(true); });
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) BoostAutomation::Register(*console, world);
}

}  // namespace delvyn
