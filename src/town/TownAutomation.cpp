/*
 * Gives the automation console a picture of the town and one command that changes the player.
 * State gathers its keys from several services, each looked up at the time of the query and
 * skipped when the world does not have it, so an absent top-level key means an absent service.
 * SetLevel is the one path that writes: it edits the current player's record, has it stored and
 * sent, and then refreshes the top bar.
 */
#include "town/TownAutomation.h"

#include "platform/AutomationConsole.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "shell/NewTopBarController.h"
#include "town/DungeonPlateController.h"
#include "town/DungeonZoneSelectController.h"
#include "town/EndlessDungeonPlateController.h"
#include "town/PortalController.h"
#include "town/PortalTransitionController.h"
#include "town/TownController.h"

namespace delvyn {

namespace {
using nlohmann::json;

const char* GreetingName(TownGreeting greeting) {
    switch (greeting) {
        case TownGreeting::None: return "None";
        case TownGreeting::FirstVisitTutorial: return "FirstVisitTutorial";
        case TownGreeting::FirstTimeBackTutorial: return "FirstTimeBackTutorial";
        case TownGreeting::Anniversary: return "Anniversary";
        case TownGreeting::DailyLogin: return "DailyLogin";
        case TownGreeting::Gift: return "Gift";
        case TownGreeting::SyncPrompt: return "SyncPrompt";
    }
    // Reached by a value outside the enumerators; the switch has no default, so a compiler can
    // warn when a new greeting has no name.
    return "None";
}

const char* PlateStateName(DungeonPlateController::State state) {
    switch (state) {
        case DungeonPlateController::State::Locked: return "Locked";
        case DungeonPlateController::State::Unlockable: return "Unlockable";
        case DungeonPlateController::State::Open: return "Open";
    }
    return "Locked";
}

json DungeonSelectState(const DungeonZoneSelectController& select) {
    json plates = json::array();
    for (const auto& plate : select.Plates()) {
        plates.push_back({{"dungeonID", plate->GetDungeon().DungeonID}, {"state", PlateStateName(plate->GetState())}});
    }
    const PortalController& portal = select.GetPortal();
    // "selectedZone" is null while no zone is chosen, and "cards" holds the shown counts in a
    // fixed order: enemy, treasure, rest.
    json out = {{"open", select.Root().ActiveInHierarchy()},
                {"onZoneMap", select.IsOnZoneMap()},
                {"plates", std::move(plates)},
                {"endlessSelected", portal.EndlessSelected()},
                {"selectedZone", portal.SelectedZone() ? json(portal.SelectedZone()->ZoneID) : json(nullptr)},
                {"cards",
                 {portal.EnemyCard().ShownCount(), portal.TreasureCard().ShownCount(), portal.RestCard().ShownCount()}}};
    // Without an endless plate the key is left out rather than set to false.
    if (const EndlessDungeonPlateController* endless = select.GetEndlessPlate())
        out["endlessPlateOpen"] = endless->IsOpen();
    return out;
}
// Puts the player at the start of a level, saved and sent as any change is: what the places that
// open only from a level (the endless dungeon from 10) need to be seen without playing there.
json SetLevel(World& world, const json& request) {
    PlayerController* players = world.TryGet<PlayerController>();
    Player* player = players ? players->GetCurrentPlayer() : nullptr;
    if (!player) return json{{"ok", false}, {"error", "No player is logged in."}};
    // The checks run left to right and each relies on the one before: a const JSON object may not
    // be indexed by an absent key, and get<int> needs a number. A level of 0 or 2.5 is refused, as
    // is the text "5".
    if (!request.contains("level") || !request["level"].is_number_integer() || request["level"].get<int>() < 1) {
        return json{{"ok", false}, {"error", "\"setLevel\" needs a \"level\" of 1 or more."}};
    }
    player->Level = request["level"].get<int>();
    player->Experience = 0;
    // Both calls come after the two assignments, so what is stored and sent is the new level.
    players->UpdateLocalPlayer();
    players->UpdateServerPlayer();
    if (NewTopBarController* bar = world.TryGet<NewTopBarController>()) bar->UpdateTownTopBar();
    return json{{"ok", true}, {"level", player->Level}};
}
}  // namespace

void TownAutomation::Register(AutomationConsole& console, World& world) {
    // Both callbacks keep a reference to the world, which must outlive the console's use of them.
    console.AddStateProvider("town", [&world] { return State(world); });
    console.AddCommand("setLevel", [&world](const json& request) { return SetLevel(world, request); });
}

json TownAutomation::State(World& world) {
    json out = json::object();
    if (TownController* town = world.TryGet<TownController>()) {
        out["shown"] = town->IsShown();
        out["greeting"] = GreetingName(town->LastGreeting());
        out["placeholder"] = town->PlaceholderShown();
    }
    if (DungeonZoneSelectController* select = world.TryGet<DungeonZoneSelectController>()) {
        out["dungeonSelect"] = DungeonSelectState(*select);
    }
    if (PortalTransitionController* transition = world.TryGet<PortalTransitionController>()) {
        out["transitionRunning"] = transition->IsRunning();
    }
    if (KeyValueStore* settings = world.TryGet<KeyValueStore>()) {
        out["replayZone"] = settings->GetInt(DungeonZoneSelectController::REPLAY_ZONE, 0);
    }
    return out;
}

}  // namespace delvyn
