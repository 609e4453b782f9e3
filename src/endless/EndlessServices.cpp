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

EndlessGameflowController& AddEndlessServices(World& world, EndlessServiceParts parts) {
    Node& screen = EndlessScreenLayout::Build(world.Get<Scene>().Root());
    AssetStorage& catalogue = world.Get<AssetStorage>();
    Random& random = world.Get<Random>();
    PlayerController& players = world.Get<PlayerController>();
    EndlessLap& lap = world.Add<EndlessLap>();
    Runebook& runebook = world.Add<Runebook>();
    EndlessEvents& events = world.Add<EndlessEvents>();
    EndlessPlayerCardController& card = world.Add<EndlessPlayerCardController>(screen);
    EndlessPlayerController& player = world.Add<EndlessPlayerController>(EndlessPlayerController::Parts{
        card, parts.counters, lap, catalogue, random, parts.sounds, players,
        world.TryGet<OnTopAnimationsController>()});
    EndlessEndingPanels& endings = world.Add<EndlessEndingPanels>(screen, world.Get<RunEvents>(), parts.sounds);
    EndlessGameflowController& gameflow = world.Add<EndlessGameflowController>(EndlessGameflowController::Parts{
        screen, lap, player, card, runebook, parts.counters, parts.checkpoint, events, endings.death, endings.fled,
        parts.sounds, parts.panels, parts.exits, players, world.Get<KeyValueStore>(), catalogue,
        EndlessCardController::Parts{parts.sounds, catalogue, random, world.TryGet<CardBackUtility>(),
                                     world.TryGet<ParticleSystem>()}});
    if (AutomationConsole* console = world.TryGet<AutomationConsole>())
        EndlessAutomation::Register(*console, gameflow, parts.requests);
    return gameflow;
}

}  // namespace delvyn
