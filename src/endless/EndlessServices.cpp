/*
 * Creates the endless mode's objects and registers them in the World, where later steps fetch them
 * by type. AddEndlessPlayer has to run first, since AddEndlessTable and EndlessShopSide fetch the
 * lap, runebook, events and player it adds. What is fetched with Get is expected to be there
 * already, while what is fetched with TryGet may be absent and is then passed on as null or
 * skipped.
 */
#include "endless/EndlessServices.h"

#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "endless/EndlessAutomation.h"
#include "endless/EndlessEndingPanels.h"
#include "endless/EndlessEvents.h"
#include "endless/EndlessGameflowController.h"
#include "endless/EndlessLap.h"
#include "endless/EndlessPlayerCardController.h"
#include "endless/EndlessPlayerController.h"
#include "endless/EndlessRunebookController.h"
#include "endless/EndlessScreenLayout.h"
#include "endless/EndlessShopServices.h"
#include "endless/EndlessTrapAutomation.h"
#include "endless/RuneUtility.h"
#include "endless/RunebookAutomation.h"
#include "endless/Runebook.h"
#include "platform/AutomationConsole.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "platform/scene/ParticleSystem.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "run/CardBackUtility.h"
#include "run/EquippedLootController.h"
#include "run/RunEvents.h"
#include "shell/OnTopAnimationsController.h"
#include "shell/SlideOutScreenController.h"
#include "ui/PopupStack.h"

namespace delvyn {

// The order follows the dependencies: the card controller needs the screen's nodes, the runebook
// controller needs the card's button, and the player controller needs the card and the lap.
EndlessPlayerController& AddEndlessPlayer(World& world, SoundCues& sounds, EndlessCounters& counters) {
    Node& screen = EndlessScreenLayout::Build(world.Get<Scene>().Root());
    EndlessLap& lap = world.Add<EndlessLap>();
    Runebook& runebook = world.Add<Runebook>();
    // Events already in the World are reused, so that listeners connected to them earlier and the
    // controllers made here share one object.
    EndlessEvents* existing = world.TryGet<EndlessEvents>();
    EndlessEvents& events = existing ? *existing : world.Add<EndlessEvents>();
    world.Add<RuneUtility>();
    PlayerController& players = world.Get<PlayerController>();
    EndlessPlayerCardController& card = world.Add<EndlessPlayerCardController>(screen);
    // The attempts are passed as a callback, so the runebook reads the current statistic at each
    // check instead of the value at build time. The callback holds a reference to the
    // PlayerController, which has to outlive it.
    EndlessRunebookController& pages = world.Add<EndlessRunebookController>(
        EndlessRunebookController::Parts{runebook, screen, card.RunebookButton(), sounds, events,
                                         world.Get<KeyValueStore>(), PopupStack::In(world), [&players] {
                                             return players.GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS);
                                         }});
    // The console is optional; without it the runebook works the same but has no automation
    // commands.
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) RunebookAutomation::Register(*console, pages);
    return world.Add<EndlessPlayerController>(
        EndlessPlayerController::Parts{card, counters, lap, world.Get<AssetStorage>(), world.Get<Random>(), sounds,
                                       players, world.TryGet<OnTopAnimationsController>(),
                                       world.TryGet<EquippedLootController>()});
}

// Creates nothing: it gathers objects that AddEndlessPlayer has added, for the shop to use. The
// attempts are again read through a callback, so the shop sees the count at the time it asks.
EndlessShopAttempt EndlessShopSide(World& world, SoundCues& sounds) {
    PlayerController& players = world.Get<PlayerController>();
    return EndlessShopAttempt{world.Get<EndlessPlayerController>(),
                              world.Get<Runebook>(),
                              world.Get<EndlessLap>(),
                              world.Get<RuneUtility>(),
                              sounds,
                              world.Get<EndlessEvents>(),
                              [&players] { return players.GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS); }};
}

EndlessGameflowController& AddEndlessTable(World& world, EndlessTableParts parts) {
    EndlessPlayerCardController& card = world.Get<EndlessPlayerCardController>();
    // The screen itself is not registered in the World, so it is reached through the card. This
    // works only while the player card is a direct child of the endless screen.
    Node& screen = *card.Card().Parent();
    AssetStorage& catalogue = world.Get<AssetStorage>();
    // The ending panels come before the gameflow controller, which is given both the death and the
    // fled panel.
    EndlessEndingPanels& endings = world.Add<EndlessEndingPanels>(screen, world.Get<RunEvents>(), parts.sounds,
                                                                  PopupStack::In(world));
    EndlessGameflowController& gameflow = world.Add<EndlessGameflowController>(EndlessGameflowController::Parts{
        screen, world.Get<EndlessLap>(), world.Get<EndlessPlayerController>(), card, world.Get<Runebook>(), parts.counters,
        parts.checkpoint, world.Get<EndlessEvents>(), endings.death, endings.fled, parts.sounds, parts.panels, parts.exits,
        world.Get<PlayerController>(), world.Get<KeyValueStore>(), catalogue, world.Get<RuneUtility>(),
        EndlessCardController::Parts{parts.sounds, catalogue, world.Get<Random>(), world.Get<TweenRunner>(),
                                     world.Get<StatusUtility>(), world.TryGet<CardBackUtility>(),
                                     world.TryGet<ParticleSystem>()},
        world.TryGet<SlideOutScreenController>()});
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) {
        EndlessAutomation::Register(*console, gameflow, parts.requests);
        // The trap is asked for through a callback, because it changes during an attempt and the
        // console has to reach the current one.
        EndlessTrapAutomation::Register(*console, [&gameflow] { return gameflow.CurrentTrap(); });
    }
    return gameflow;
}

// Runs both steps in the order they need. A caller that has to do something between them can call
// the two functions itself.
EndlessGameflowController& AddEndlessServices(World& world, EndlessTableParts parts) {
    AddEndlessPlayer(world, parts.sounds, parts.counters);
    return AddEndlessTable(world, parts);
}

}  // namespace delvyn
