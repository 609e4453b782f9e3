/*
 * Wires the guide into a World in dependency order: the popup controller first, then the frame
 * system that advances it, then the cues that start sequences on it. Event sources and the console
 * are attached last.
 */
#include "tutorial/TutorialServices.h"

#include "endless/EndlessEvents.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/FrameSystemOf.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "run/RunEvents.h"
#include "town/TownEvents.h"
#include "tutorial/TutorialAutomation.h"
#include "tutorial/TutorialCues.h"
#include "tutorial/TutorialPopupController.h"

namespace delvyn {

namespace {

// Both values are read at the moment of asking, through a captured reference, so `players` must
// outlive the view. Without a current player the level reads as 0.
TutorialCues::PlayerView ViewOf(PlayerController& players) {
    return {[&players] { return players.HasCurrentPlayer() ? players.GetCurrentPlayer()->Level : 0; },
            [&players] { return players.GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS); }};
}

}  // namespace

void AddTutorialServices(World& world) {
    TutorialPopupController& tutorials = world.Add<TutorialPopupController>(world.Get<Scene>());
    world.Get<Engine>().AddSystem(world.Add<FrameSystemOf<TutorialPopupController>>(tutorials));
    TutorialCues& cues = world.Add<TutorialCues>(tutorials, world.Get<KeyValueStore>(),
                                                 ViewOf(world.Get<PlayerController>()));
    cues.ListenToTown(world.Get<TownEvents>());
    cues.ListenToRun(world.Get<RunEvents>());
    // The endless dungeon and the console are optional, hence TryGet; the services fetched with
    // Get must already be there.
    if (EndlessEvents* endless = world.TryGet<EndlessEvents>()) cues.ListenToEndless(*endless);
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) TutorialAutomation::Register(*console, tutorials);
}

}  // namespace delvyn
