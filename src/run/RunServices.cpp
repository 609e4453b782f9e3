#include "run/RunServices.h"

#include "audio/SoundEffectUtility.h"
#include "content/StatusUtility.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/World.h"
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
#include "run/RunEvents.h"
#include "run/RunHooks.h"
#include "shell/NewTopBarController.h"
#include "shell/OnTopAnimationsController.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
template <class T, class... Args>
T& AddIfMissing(World& world, Args&&... args) {
    if (T* existing = world.TryGet<T>()) return *existing;
    return world.Add<T>(std::forward<Args>(args)...);
}

// The run's calls into the shell: the top bar's slides, the loot and potion screens.
// A run without the shell (the sandbox) leaves them unanswered.
void WireShellHooks(World& world, RunHooks& hooks) {
    auto* slideOutFound = world.TryGet<SlideOutScreenController>();
    if (!slideOutFound) return;
    auto& slideOut = *slideOutFound;
    auto& topBar = world.Get<NewTopBarController>();
    hooks.slideTopBarDown = [&topBar] { topBar.SlideDownTopBar(); };
    hooks.slideTopBarUp = [&topBar] { topBar.SlideUpTopBar(); };
    hooks.spawnLootScreen = [&slideOut](Node& lootScreen) { slideOut.SpawnLootScreen(lootScreen, {}); };
    hooks.slideUpLootScreen = [&slideOut](Node&) { slideOut.SlideUp(); };
    hooks.openPotionScreen = [&slideOut] { slideOut.SpawnPotionBuyScreen(true); };
}
}  // namespace

void AddRunServices(World& world, SoundCues& sounds, RunExits& exits) {
    Engine& engine = world.Get<Engine>();
    Node& root = world.Get<Scene>().Root();

    CardClips::Register(world.Get<Scene>().Clips());
    AddIfMissing<StatusUtility>(world);
    WireShellHooks(world, AddIfMissing<RunHooks>(world));
    RunEvents& events = world.Add<RunEvents>();
    AddIfMissing<LootUtility>(world);
    OnTopAnimationsController& animations = AddIfMissing<OnTopAnimationsController>(world, root);

    Node& dungeon = DungeonScreenLayout::Build(root);
    Node& lootScreen = LootScreenLayout::Build(root);
    EquippedLootController& equipped = world.Add<EquippedLootController>(root, sounds);
    AddIfMissing<PotionConfirmMenuController>(world, root);

    PlayerCardController& playerCard = world.Add<PlayerCardController>(RequireNode(dungeon, "playerCard"), equipped);
    InGamePlayerController& player = world.Add<InGamePlayerController>(playerCard, sounds);
    // The potion control is one of the run's choices; it opens the potion screen in its in-run form.
    RequireNode(dungeon, "choiceButtons/potionButton").AddButton().onTap = [&playerCard] { playerCard.ShowPotionPopup(); };
    DungeonTreasureUIController& treasure = world.Add<DungeonTreasureUIController>(RequireNode(dungeon, "treasure"));
    DungeonExpUIController& exp = world.Add<DungeonExpUIController>(RequireNode(dungeon, "expBar"), engine, events);
    InGameLootController& loot = world.Add<InGameLootController>(treasure, exp);
    DungeonCompleteController& complete = world.Add<DungeonCompleteController>(RequireNode(dungeon, "dungeonComplete"), sounds);
    DungeonFledController& fled = world.Add<DungeonFledController>(RequireNode(dungeon, "fled"), sounds);
    PlayerDeathController& death = world.Add<PlayerDeathController>(RequireNode(dungeon, "playerDeath"), events, sounds);
    EndGameLootAreaController& area = world.Add<EndGameLootAreaController>(RequireNode(lootScreen, "lootArea"), events, sounds);
    EndGameLootScreenController& ending = world.Add<EndGameLootScreenController>(lootScreen, area, dungeon, events);

    GameflowController& gameflow = world.Add<GameflowController>(
        GameflowController::Parts{dungeon, player, loot, complete, fled, death, ending, animations, sounds, events, exits});

    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) RunAutomation::Register(*console, gameflow);
}

}  // namespace delvyn
