#include "endless/EndlessServices.h"

#include "content/AssetStorage.h"
#include "endless/EndlessAutomation.h"
#include "endless/EndlessEndingPanels.h"
#include "endless/EndlessEvents.h"
#include "endless/EndlessGameflowController.h"
#include "endless/EndlessLap.h"
#include "endless/EndlessPlayerCardController.h"
#include "endless/EndlessPlayerController.h"
#include "endless/EndlessScreenLayout.h"
#include "endless/Runebook.h"
#include "platform/AutomationConsole.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "platform/scene/ParticleSystem.h"
#include "profile/PlayerController.h"
#include "run/CardBackUtility.h"
#include "run/RunEvents.h"
#include "shell/OnTopAnimationsController.h"

namespace delvyn {

EndlessPlayerController& AddEndlessPlayer(World& world, SoundCues& sounds, EndlessCounters& counters) {
    Node& screen = EndlessScreenLayout::Build(world.Get<Scene>().Root());
    EndlessLap& lap = world.Add<EndlessLap>();
    world.Add<Runebook>();
    world.Add<EndlessEvents>();
    EndlessPlayerCardController& card = world.Add<EndlessPlayerCardController>(screen);
    return world.Add<EndlessPlayerController>(
        EndlessPlayerController::Parts{card, counters, lap, world.Get<AssetStorage>(), world.Get<Random>(), sounds,
                                       world.Get<PlayerController>(), world.TryGet<OnTopAnimationsController>()});
}

EndlessGameflowController& AddEndlessTable(World& world, EndlessTableParts parts) {
    EndlessPlayerCardController& card = world.Get<EndlessPlayerCardController>();
    Node& screen = *card.Card().Parent();
    AssetStorage& catalogue = world.Get<AssetStorage>();
    EndlessEndingPanels& endings = world.Add<EndlessEndingPanels>(screen, world.Get<RunEvents>(), parts.sounds);
    EndlessGameflowController& gameflow = world.Add<EndlessGameflowController>(EndlessGameflowController::Parts{
        screen, world.Get<EndlessLap>(), world.Get<EndlessPlayerController>(), card, world.Get<Runebook>(), parts.counters,
        parts.checkpoint, world.Get<EndlessEvents>(), endings.death, endings.fled, parts.sounds, parts.panels, parts.exits,
        world.Get<PlayerController>(), world.Get<KeyValueStore>(), catalogue,
        EndlessCardController::Parts{parts.sounds, catalogue, world.Get<Random>(), world.TryGet<CardBackUtility>(),
                                     world.TryGet<ParticleSystem>()}});
    if (AutomationConsole* console = world.TryGet<AutomationConsole>())
        EndlessAutomation::Register(*console, gameflow, parts.requests);
    return gameflow;
}

EndlessGameflowController& AddEndlessServices(World& world, EndlessTableParts parts) {
    AddEndlessPlayer(world, parts.sounds, parts.counters);
    return AddEndlessTable(world, parts);
}

}  // namespace delvyn
