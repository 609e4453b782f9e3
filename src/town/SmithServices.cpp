/*
 * Wires the blacksmith's menu between the shell and the town: builds it in the world with what it
 * needs, hands its root to the slide-out panel, then offers its state to the automation console if
 * there is one.
 */
#include "town/SmithServices.h"

#include "audio/SoundCues.h"
#include "platform/AutomationConsole.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"
#include "town/GearUpgradeMenuController.h"
#include "town/SmithAutomation.h"
#include "town/TownEvents.h"

namespace delvyn {

void AddSmithServices(World& world, SoundCues& sounds) {
    SlideOutScreenController* slideOut = world.TryGet<SlideOutScreenController>();
    PotionConfirmMenuController* confirm = world.TryGet<PotionConfirmMenuController>();
    NewTopBarController* topBar = world.TryGet<NewTopBarController>();
    // If one of the three is absent nothing is added, neither the menu nor the automation reports.
    if (!slideOut || !confirm || !topBar) return;
    Node& root = world.Get<Scene>().Root();
    PlayerController& players = world.Get<PlayerController>();

    // The panel and the sounds are captured without ownership, so both must outlive the menu that
    // is given this callback.
    auto close = [slideOut, &sounds] {
        sounds.Play("Generic_Button", 0);
        slideOut->SlideUp();
    };
    GearUpgradeMenuController& smith = world.Add<GearUpgradeMenuController>(root, players, sounds, *confirm, *topBar,
                                                                            world.Get<TownEvents>(), world.Get<Random>(),
                                                                            close);
    slideOut->RegisterMenu(SlideOutMenu::Gear, smith.Root(), [&smith] { smith.Setup(true); });

    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) SmithAutomation::Register(*console, world);
}

}  // namespace delvyn
