#include "town/InnServices.h"

#include <iostream>

#include "audio/SoundCues.h"
#include "online/NameEditPopupController.h"
#include "platform/AutomationConsole.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"
#include "town/InnAutomation.h"
#include "town/InnController.h"
#include "town/TownEvents.h"

namespace delvyn {

namespace {
// Without its map a section opens empty rather than keeping the inn shut.
template <typename Map>
Map ShippedMap(const char* what) {
    std::string error;
    std::optional<Map> map = Map::Load(Map::ShippedPath(), error);
    if (map) return std::move(*map);
    std::cerr << "The " << what << " has no tiles: " << error << '\n';
    return Map{};
}
}  // namespace

void AddInnServices(World& world, SoundCues& sounds) {
    SlideOutScreenController* slideOut = world.TryGet<SlideOutScreenController>();
    PotionConfirmMenuController* confirm = world.TryGet<PotionConfirmMenuController>();
    if (!slideOut || !confirm) return;

    auto close = [slideOut, &sounds] {
        sounds.Play("Generic_Button", 0);
        slideOut->SlideUp();
    };
    // The name popup comes with the online services, added after the town.
    auto openNamePopup = [&world](bool isEdit, std::function<void()> afterAction) {
        NameEditPopupController* popup = world.TryGet<NameEditPopupController>();
        if (!popup) return false;
        popup->Setup(isEdit, std::move(afterAction));
        return true;
    };
    InnController::Maps maps{ShippedMap<BestiaryMap>("bestiary"), ShippedMap<ArmoryMap>("armory")};
    InnController& inn = world.Add<InnController>(world.Get<Scene>().Root(), std::move(maps),
                                                  world.Get<PlayerController>(), sounds, *confirm, world.Get<TownEvents>(),
                                                  openNamePopup, close);
    slideOut->RegisterMenu(SlideOutMenu::Inn, inn.Root(), [&inn] { inn.Setup(true); });

    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) InnAutomation::Register(*console, world);
}

}  // namespace delvyn
