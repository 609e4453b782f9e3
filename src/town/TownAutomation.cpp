#include "town/TownAutomation.h"

#include "platform/AutomationConsole.h"
#include "platform/Settings.h"
#include "platform/World.h"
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
    json out = {{"open", select.Root().ActiveInHierarchy()},
                {"onZoneMap", select.IsOnZoneMap()},
                {"plates", std::move(plates)},
                {"endlessSelected", portal.EndlessSelected()},
                {"selectedZone", portal.SelectedZone() ? json(portal.SelectedZone()->ZoneID) : json(nullptr)},
                {"cards",
                 {portal.EnemyCard().ShownCount(), portal.TreasureCard().ShownCount(), portal.RestCard().ShownCount()}}};
    if (const EndlessDungeonPlateController* endless = select.GetEndlessPlate())
        out["endlessPlateOpen"] = endless->IsOpen();
    return out;
}
}  // namespace

void TownAutomation::Register(AutomationConsole& console, World& world) {
    console.AddStateProvider("town", [&world] { return State(world); });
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
