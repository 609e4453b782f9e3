/*
 * Wires the inn into a world in two steps. AddInnServices loads the maps, creates the run history
 * and the inn, and registers the inn with the slide-out panel. ListenForRunEndings comes later and
 * connects the run and endless events to that history, doing nothing if there is none. The lambdas
 * keep pointers and references to the world and its objects, so these must stay in place while the
 * callbacks can run.
 */
#include "town/InnServices.h"

#include <iostream>

#include "audio/SoundCues.h"
#include "content/AssetStorage.h"
#include "endless/EndlessEvents.h"
#include "online/NameEditPopupController.h"
#include "platform/AutomationConsole.h"
#include "platform/Connection.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "run/RunEvents.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"
#include "town/InnAutomation.h"
#include "town/InnController.h"
#include "town/RunHistory.h"
#include "town/TownEvents.h"

namespace delvyn {

namespace {
// Without its map a section opens empty rather than keeping the inn shut.
template <typename Map>
Map ShippedMap(const char* what) {
    std::string error;
    // A failed load leaves the optional empty and its reason goes to stderr only; the caller
    // receives a plain empty map and cannot tell the two apart.
    std::optional<Map> map = Map::Load(Map::ShippedPath(), error);
    if (map) return std::move(*map);
    std::cerr << "The " << what << " has no tiles: " << error << '\n';
    return Map{};
}
// The history's ears on the run's and the attempt's endings, kept as long as the world.
struct RunHistoryListeners {
    std::vector<Connection> connections;
};
}  // namespace

void AddInnServices(World& world, SoundCues& sounds) {
    SlideOutScreenController* slideOut = world.TryGet<SlideOutScreenController>();
    PotionConfirmMenuController* confirm = world.TryGet<PotionConfirmMenuController>();
    // Both are required, the panel to host the inn and the confirm menu for its pages. Leaving
    // here adds neither the inn nor its history.
    if (!slideOut || !confirm) return;

    auto close = [slideOut, &sounds] {
        sounds.Play("Generic_Button", 0);
        slideOut->SlideUp();
    };
    // The name popup comes with the online services, added after the town.
    auto openNamePopup = [&world](bool isEdit, std::function<void()> afterAction) {
        // Looked up on each call, because the popup does not exist yet when the inn is built. A
        // false result tells the caller that nothing opened, and afterAction is then dropped
        // without being run.
        NameEditPopupController* popup = world.TryGet<NameEditPopupController>();
        if (!popup) return false;
        popup->Setup(isEdit, std::move(afterAction));
        return true;
    };
    // Added before the inn, which is given its address below.
    RunHistory& history = world.Add<RunHistory>(world.Get<KeyValueStore>(), world.Get<Clock>());
    InnController::Maps maps{ShippedMap<BestiaryMap>("bestiary"), ShippedMap<ArmoryMap>("armory")};
    InnController& inn = world.Add<InnController>(world.Get<Scene>().Root(), std::move(maps),
                                                  world.Get<PlayerController>(), sounds, *confirm, world.Get<TownEvents>(),
                                                  openNamePopup, close, &history);
    slideOut->RegisterMenu(SlideOutMenu::Inn, inn.Root(), [&inn] { inn.Setup(true); });

    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) InnAutomation::Register(*console, world);
}

void ListenForRunEndings(World& world) {
    RunHistory* history = world.TryGet<RunHistory>();
    if (!history) return;
    RunHistoryListeners& listeners = world.Add<RunHistoryListeners>();
    if (RunEvents* run = world.TryGet<RunEvents>()) {
        // Looked up once, when connecting, so a catalogue added to the world later is not used.
        const AssetStorage* catalogue = world.TryGet<AssetStorage>();
        listeners.connections.push_back(run->runEnded.Connect([history, catalogue](const RunEnding& ending) {
            // A run is recorded even without a catalogue or a dungeon for its zone; it then gets
            // an empty dungeon name.
            std::shared_ptr<const Dungeon> dungeon = catalogue ? catalogue->GetDungeonByZoneID(ending.zoneID) : nullptr;
            history->AddRun(ending, dungeon ? dungeon->DungeonName : std::string());
        }));
    }
    // Runs and attempts are connected independently, so a world with only one of the two still
    // records that one.
    if (EndlessEvents* endless = world.TryGet<EndlessEvents>()) {
        listeners.connections.push_back(
            endless->attemptEnded.Connect([history](const EndlessEnding& ending) { history->AddAttempt(ending); }));
    }
}

}  // namespace delvyn
