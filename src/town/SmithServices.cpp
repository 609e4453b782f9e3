#include "town/SmithServices.h"

#include <iostream>

#include "audio/SoundCues.h"
#include "content/ArmoryMap.h"
#include "platform/AutomationConsole.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"
#include "town/GearUpgradeMenuController.h"
#include "town/InnPageController.h"
#include "town/SmithAutomation.h"
#include "town/TownEvents.h"

namespace delvyn {

namespace {
// Without its map the armory opens empty rather than keeping the inn shut.
ArmoryMap ShippedArmoryMap() {
    std::string error;
    std::optional<ArmoryMap> map = ArmoryMap::Load(ArmoryMap::ShippedPath(), error);
    if (map) return std::move(*map);
    std::cerr << "The armory has no tiles: " << error << '\n';
    return ArmoryMap{};
}
}  // namespace

void AddSmithServices(World& world, SoundCues& sounds) {
    SlideOutScreenController* slideOut = world.TryGet<SlideOutScreenController>();
    PotionConfirmMenuController* confirm = world.TryGet<PotionConfirmMenuController>();
    NewTopBarController* topBar = world.TryGet<NewTopBarController>();
    if (!slideOut || !confirm || !topBar) return;
    Node& root = world.Get<Scene>().Root();
    PlayerController& players = world.Get<PlayerController>();

    auto close = [slideOut, &sounds] {
        sounds.Play("Generic_Button", 0);
        slideOut->SlideUp();
    };
    GearUpgradeMenuController& smith = world.Add<GearUpgradeMenuController>(
        root, players, sounds, *confirm, *topBar, world.Get<TownEvents>(), world.Get<Random>(), close);
    slideOut->RegisterMenu(SlideOutMenu::Gear, smith.Root(), [&smith] { smith.Setup(true); });

    InnPageController& inn = world.Add<InnPageController>(root, ShippedArmoryMap(), players, sounds, *confirm, close);
    slideOut->RegisterMenu(SlideOutMenu::Inn, inn.Root(), [&inn] { inn.Setup(); });

    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) SmithAutomation::Register(*console, world);
}

}  // namespace delvyn
