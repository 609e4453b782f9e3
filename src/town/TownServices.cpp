/*
 * Assembles the town inside a world that already holds the scene, audio player and top bar, which
 * are fetched with Get. Hooks and events are added first, then the controllers that receive them,
 * then the feature services, and last the links to the slide-out panel, landing screen and
 * console. Those three are looked up with TryGet, and each link is skipped when its partner is
 * absent.
 */
#include "town/TownServices.h"

#include "ads/BoostServices.h"
#include "audio/AudioPlayerController.h"
#include "online/NewLandingPageController.h"
#include "platform/AutomationConsole.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "shell/MainOverlayController.h"
#include "shell/NewTopBarController.h"
#include "shell/SlideOutScreenController.h"
#include "town/DailyServices.h"
#include "town/DungeonZoneSelectController.h"
#include "town/EndlessMapServices.h"
#include "town/CardBackServices.h"
#include "town/InnServices.h"
#include "town/PlaceholderMenus.h"
#include "town/PortalController.h"
#include "town/PotionServices.h"
#include "town/PortalTransitionController.h"
#include "town/QuestServices.h"
#include "town/SmithServices.h"
#include "town/TownAccounts.h"
#include "town/TownAutomation.h"
#include "town/TownController.h"
#include "town/TownEvents.h"
#include "town/TownHooks.h"
#include "town/TrinketShopServices.h"
#include "ui/PopupStack.h"

namespace delvyn {

namespace {
// The landing screen keeps callbacks that refer to the town and the transition, so both must
// outlive any call it makes.
void WireLanding(World& world, TownController& town, PortalTransitionController& transition) {
    NewLandingPageController* landing = world.TryGet<NewLandingPageController>();
    if (!landing) return;
    landing->SetTownSetup([&town] { town.Setup(); });
    landing->SetZoomOut([&transition](std::function<void()> fadedOut, std::function<void()> zoomedOut) {
        transition.ZoomOut(false, std::move(fadedOut), std::move(zoomedOut));
    });
}

void HostDungeonSelect(World& world, DungeonZoneSelectController& select) {
    SlideOutScreenController* slideOut = world.TryGet<SlideOutScreenController>();
    if (!slideOut) return;
    // Hosted this way, the selection closes through the panel, so the panel closes with it.
    // Without a panel, TownController opens the selection directly.
    slideOut->RegisterMenu(SlideOutMenu::DungeonSelect, select.Root(), [&select, slideOut] {
        select.ShowDungeonSelectMenu([slideOut] { slideOut->CloseWithClick(); });
    });
    world.Add<PlaceholderMenus>(*slideOut);
}

}  // namespace

void AddTownServices(World& world, TownExits& exits, SoundCues& sounds, const TownAccounts& accounts) {
    Node& root = world.Get<Scene>().Root();
    // Comes before the controllers and feature services, so the hooks exist by the time anything
    // looks them up.
    world.Add<TownHooks>();
    TownEvents& events = world.Add<TownEvents>();

    PortalTransitionController& transition = world.Add<PortalTransitionController>(root, sounds);
    TownController& town = world.Add<TownController>(root, events, PopupStack::In(world), accounts);
    AddQuestServices(world, town, events, sounds);
    AddDailyServices(world, sounds);
    DungeonZoneSelectController& select = world.Add<DungeonZoneSelectController>(root, events, exits,
                                                                                 PopupStack::In(world), sounds,
                                                                                 world.Get<AudioPlayerController>(),
                                                                                 world.Get<NewTopBarController>());
    AddCardBackServices(world, events, sounds);
    AddBoostServices(world, sounds, events.shopkeeperCue);
    AddTrinketShopServices(world, events, sounds);
    AddPotionServices(world, events, sounds);
    AddSmithServices(world, sounds);
    AddInnServices(world, sounds);
    // Takes the dungeon selection, so it has to follow its creation above.
    AddEndlessMapServices(world, select, sounds);
    HostDungeonSelect(world, select);
    WireLanding(world, town, transition);
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) TownAutomation::Register(*console, world);
}

}  // namespace delvyn
