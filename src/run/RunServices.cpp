/*
 * Builds the run's screens and controllers and wires them together inside one World. The node
 * trees come first, then the controllers that sit on their nodes, then the game flow that takes
 * most of them, and last what needs the game flow itself. The controllers share one RunEvents, one
 * set of sounds and the world's PopupStack, and hold each other by reference, so the order of the
 * Add calls follows who needs whom.
 */
#include "run/RunServices.h"

#include "audio/SoundEffectUtility.h"
#include "content/StatusUtility.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "platform/scene/ParticleSystem.h"
#include "profile/PlayerController.h"
#include "profile/PotionController.h"
#include "run/CardBackUtility.h"
#include "run/CardClips.h"
#include "run/DungeonCompleteController.h"
#include "run/DungeonExpUIController.h"
#include "run/DungeonFledController.h"
#include "run/DungeonScreenLayout.h"
#include "run/DungeonTreasureUIController.h"
#include "run/EndGameLootAreaController.h"
#include "run/EndGameLootScreenController.h"
#include "run/EquippedLootController.h"
#include "run/GameflowController.h"
#include "run/InGameLootController.h"
#include "run/InGamePlayerController.h"
#include "run/LootScreenLayout.h"
#include "run/LootUtility.h"
#include "run/PlayerCardController.h"
#include "run/PlayerDeathController.h"
#include "run/RunAutomation.h"
#include "run/RunEffects.h"
#include "run/DungeonIntroController.h"
#include "run/RunEvents.h"
#include "run/PotionAnimationController.h"
#include "run/PotionMenuController.h"
#include "shell/OnTopAnimationsController.h"
#include "shell/PotionConfirmMenuController.h"
#include "ui/PopupStack.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
// When the world already holds a T, that one is returned and the arguments go unused, so a service
// set up earlier by the game keeps its own settings.
template <class T, class... Args>
T& AddIfMissing(World& world, Args&&... args) {
    if (T* existing = world.TryGet<T>()) return *existing;
    return world.Add<T>(std::forward<Args>(args)...);
}

}  // namespace

// The Engine, Scene, TweenRunner, PotionController and PlayerController are fetched with Get and
// should be in the world beforehand. The ParticleSystem and AutomationConsole are looked up with
// TryGet and may be left out.
void AddRunServices(World& world, SoundCues& sounds, RunExits& exits, RunPanels& panels) {
    Engine& engine = world.Get<Engine>();
    Node& root = world.Get<Scene>().Root();

    CardClips::Register(world.Get<Scene>().Clips());
    AddIfMissing<StatusUtility>(world);
    RunEvents& events = world.Add<RunEvents>();
    // Without a particle system no RunEffects is made, so effect events go unheard by it, and the
    // game flow is handed a null pointer.
    ParticleSystem* particles = world.TryGet<ParticleSystem>();
    if (particles) world.Add<RunEffects>(events, *particles);
    const CardBackUtility* cardBacks = nullptr;
    if (PlayerController* players = world.TryGet<PlayerController>())
        cardBacks = &AddIfMissing<CardBackUtility>(world, *players);
    AddIfMissing<LootUtility>(world);
    OnTopAnimationsController& animations = AddIfMissing<OnTopAnimationsController>(world, root);

    // Both trees must stand before the controllers below, which look up their nodes in them by
    // name; renaming a node in a layout means changing its RequireNode call here.
    Node& dungeon = DungeonScreenLayout::Build(root);
    Node& lootScreen = LootScreenLayout::Build(root);
    EquippedLootController& equipped = world.Add<EquippedLootController>(root, sounds, PopupStack::In(world));
    AddIfMissing<PotionConfirmMenuController>(world, root, PopupStack::In(world));

    // From here each controller is made just before the ones that take it: the card and the
    // overlays feed the player, and the treasure and experience displays feed the loot.
    PlayerCardController& playerCard = world.Add<PlayerCardController>(RequireNode(dungeon, "playerCard"), equipped,
                                                                       panels);
    PotionAnimationController& overlays = world.Add<PotionAnimationController>(dungeon);
    InGamePlayerController& player = world.Add<InGamePlayerController>(playerCard, overlays, sounds);
    DungeonTreasureUIController& treasure = world.Add<DungeonTreasureUIController>(RequireNode(dungeon, "treasure"));
    DungeonExpUIController& exp = world.Add<DungeonExpUIController>(RequireNode(dungeon, "expBar"), engine, events);
    InGameLootController& loot = world.Add<InGameLootController>(treasure, exp);
    DungeonCompleteController& complete = world.Add<DungeonCompleteController>(RequireNode(dungeon, "dungeonComplete"),
                                                                               sounds, PopupStack::In(world));
    DungeonFledController& fled = world.Add<DungeonFledController>(RequireNode(dungeon, "fled"), sounds,
                                                                   PopupStack::In(world));
    PlayerDeathController& death = world.Add<PlayerDeathController>(RequireNode(dungeon, "playerDeath"), events, sounds,
                                                                    PopupStack::In(world));
    // The area comes before the screen, which takes it by reference.
    EndGameLootAreaController& area = world.Add<EndGameLootAreaController>(RequireNode(lootScreen, "lootArea"), events,
                                                                           sounds, panels);
    EndGameLootScreenController& ending = world.Add<EndGameLootScreenController>(lootScreen, area, dungeon, events, panels,
                                                                                 PopupStack::In(world));

    const PotionController& potions = world.Get<PotionController>();
    // Parts is filled by position, so a new field has to be added at the same place here.
    // cardBacks and particles go in as pointers because either can be null.
    GameflowController& gameflow = world.Add<GameflowController>(
        GameflowController::Parts{dungeon, player, loot, complete, fled, death, ending, animations, sounds, events, exits,
                                  panels, overlays, potions, cardBacks, particles});

    // Added after the game flow because it takes a reference to it.
    world.Add<DungeonIntroController>(dungeon, events, world.Get<TweenRunner>(), gameflow);

    // The potion control is one of the run's choices; it opens the drinking menu.
    PotionMenuController& potionMenu = world.Add<PotionMenuController>(
        root, PotionMenuController::Parts{player, gameflow, overlays, potions, world.Get<PlayerController>(), sounds,
                                          events, panels, PopupStack::In(world)});
    // The lambda outlives this function; its capture refers to the controller that the world
    // holds, not to the local name, so it works as long as that controller exists.
    RequireNode(dungeon, "choiceButtons/potionButton").AddButton().onTap = [&potionMenu] {
        potionMenu.OpenPotionMenu(true);
    };

    // Only a console that is already in the world gets the run's commands. One added later has to
    // be registered by whoever makes it, as RunSandbox::Console does.
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) RunAutomation::Register(*console, gameflow);
}

}  // namespace delvyn
