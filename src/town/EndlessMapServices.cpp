/*
 * Wires the endless map's leaderboard and help page into a world in one call. It collects the
 * services they need, gives up before adding a thing if one is absent, then adds the two views and
 * the buttons that open them.
 */
#include "town/EndlessMapServices.h"

#include "online/NameEditPopupController.h"
#include "online/Server.h"
#include "platform/AutomationConsole.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "run/CardBackUtility.h"
#include "town/DungeonZoneSelectController.h"
#include "town/EndlessHelpPopupController.h"
#include "town/EndlessLeaderboardController.h"
#include "town/EndlessMapController.h"
#include "town/LeaderboardAutomation.h"
#include "town/ZoneMapController.h"
#include "ui/PopupStack.h"

namespace delvyn {

void AddEndlessMapServices(World& world, DungeonZoneSelectController& select, SoundCues& sounds) {
    Server* server = world.TryGet<Server>();
    PlayerController* players = world.TryGet<PlayerController>();
    CardBackUtility* cardBacks = world.TryGet<CardBackUtility>();
    ZoneMapController* endlessMap = select.GetZoneMap(ZoneMapController::ENDLESS_DUNGEON_ID);
    // A missing card back service or endless map stops the setup just as a missing backend does,
    // so the world never holds only some of these parts.
    if (!server || !players || !cardBacks || !endlessMap) return;

    Scene& scene = world.Get<Scene>();
    PopupStack& popups = PopupStack::In(world);
    // The name popup may come with the online services after the town; it is looked up when needed.
    auto openNamePopup = [&world](bool isEdit, std::function<void()> afterAction) {
        // The false result tells the caller that no popup opened; afterAction is then dropped
        // without being run.
        NameEditPopupController* popup = world.TryGet<NameEditPopupController>();
        if (!popup) return false;
        popup->Setup(isEdit, std::move(afterAction));
        return true;
    };
    EndlessHelpPopupController& help = world.Add<EndlessHelpPopupController>(scene, popups, sounds);
    EndlessLeaderboardController& leaderboard = world.Add<EndlessLeaderboardController>(
        scene, EndlessLeaderboardController::Services{*server, *players, *cardBacks, popups, sounds, openNamePopup});
    // Comes after the help popup and the leaderboard because the button controller keeps
    // references to both.
    world.Add<EndlessMapController>(endlessMap->Root(), leaderboard, help, sounds);
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) LeaderboardAutomation::Register(*console, world);
}

}  // namespace delvyn
