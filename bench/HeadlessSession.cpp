/*
 * Runs a whole game in-process and drives it by sending JSON commands to its automation console,
 * so a benchmark can get to a chosen screen in game time. Queries, taps and clock steps nearly all
 * go through Send, which needs a live app, so check Ok() after construction and send nothing after
 * Close. The helpers build on each other: ReachTown comes first from launch, then either
 * ReachFight or ReachRunChoice from the town.
 */
#include "HeadlessSession.h"

#include <atomic>
#include <utility>
#include <unistd.h>

#include "app/HeadlessPlatform.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "tutorial/WalkThroughsSeen.h"

namespace delvyn {

namespace {

constexpr const char* SELECT = "shell/slideOut/content/dungeonSelect";

}  // namespace

// The process id keeps concurrent processes apart and the atomic counter keeps folders apart
// within one. Leftovers under the same name are deleted, but the folder itself is not created
// here.
std::filesystem::path HeadlessSession::NewFolder(const std::string& tag) {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("delvyn-bench-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    return folder;
}

HeadlessSession::HeadlessSession(uint64_t seed, const std::filesystem::path& folder) : dataDir(folder) {
    if (dataDir.empty()) {
        dataDir = NewFolder("data");
        ownsFolder = true;
    }
    std::filesystem::create_directories(dataDir);
    AppOptions options;
    options.headless = true;
    options.automation = true;
    options.seed = seed;
    options.dataDir = dataDir.string();
    auto platform = MakeHeadlessPlatform(options, error);
    // Returning here leaves app null, which is how Ok() reports the failure.
    if (!platform) return;
    // The sessions measure what comes after the first session's walk-throughs.
    MarkWalkThroughsSeen(*platform->settings);
    app = std::make_unique<GameApp>(std::move(*platform), options);
}

HeadlessSession::~HeadlessSession() {
    // The game must end before its data folder is deleted, since members would otherwise be
    // destroyed only after this body.
    app.reset();
    if (ownsFolder) std::filesystem::remove_all(dataDir);
}

void HeadlessSession::Close() {
    app.reset();
    // Giving up ownership stops the destructor from deleting the folder, even one made by this
    // session, so removing it falls to the caller.
    ownsFolder = false;
}

nlohmann::json HeadlessSession::Send(const nlohmann::json& command) {
    app->GetWorld().MakeCurrent();
    return nlohmann::json::parse(app->GetWorld().Get<AutomationConsole>().HandleLine(command.dump()), nullptr, false);
}

void HeadlessSession::Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }

bool HeadlessSession::Shown(const std::string& path) {
    const auto answer = Send({{"cmd", "tree"}, {"path", path}, {"depth", 0}});
    return answer.value("ok", false) && answer["node"].value("active", false);
}

bool HeadlessSession::Tap(const std::string& path, double then) {
    const auto answer = Send({{"cmd", "tap"}, {"path", path}});
    if (!answer.value("ok", false)) return false;
    Advance(then);
    return true;
}

bool HeadlessSession::WaitForTown() {
    GameApp& game = *app;
    game.GetWorld().MakeCurrent();
    Scene& scene = game.GetScene();
    auto shown = [&scene](const char* path) {
        const Node* node = scene.Find(path);
        return node && node->ActiveInHierarchy();
    };
    const char* const answers[] = {"confirmDialog/confirmButton", "confirmDialog/noButton"};
    auto stop = [&] { return shown("town") || shown(answers[0]) || shown(answers[1]); };
    // Each round runs until the town or a dialog button shows, then answers the dialog. Four
    // rounds of 60 seconds cap the wait at 240 seconds of game time.
    for (int i = 0; i < 4 && !shown("town"); ++i) {
        game.GetEngine().RunUntil(stop, TOWN_LIMIT_SECONDS, game.GetPlatform().advanceClock);
        for (const char* answer : answers) {
            if (shown(answer)) Send({{"cmd", "tap"}, {"path", answer}});
        }
    }
    return shown("town");
}

bool HeadlessSession::ReachTown() {
    if (!WaitForTown()) return false;
    Advance(4.0);
    for (const char* popup : {"messagePopup/closeButton", "syncPopup/closeButton", "oneYearPopup/closeButton"}) {
        if (Shown(popup)) Tap(popup, 1.0);
    }
    return true;
}

bool HeadlessSession::WaitForControls(double limit) {
    // Asks before advancing, so controls that are already enabled cost no game time. A limit of 30
    // allows 60 checks.
    for (double waited = 0.0; waited < limit; waited += 0.5) {
        const auto state = Send({{"cmd", "state"}});
        if (state.contains("run") && state["run"].value("controlsEnabled", false)) return true;
        Advance(0.5);
    }
    return false;
}

bool HeadlessSession::InFight() {
    const auto state = Send({{"cmd", "state"}});
    // A fight still at round 0, or without a round, does not count yet.
    return state.contains("run") && state["run"].contains("fight") && state["run"]["fight"].value("round", 0) > 0;
}

bool HeadlessSession::ReachRunChoice() {
    const std::string select = SELECT;
    return Tap("town/portalButton", 2.0) && Tap(select + "/plates/dungeonPlate1", 2.0) &&
           Tap(select + "/zoneMaps/zoneMap1/frame/background/zoneButton1", 1.5) &&
           Tap(select + "/portal/portalButton", 8.0) && WaitForControls(30.0);
}

bool HeadlessSession::ReachFight() {
    const std::string select = SELECT;
    if (!Tap("town/portalButton", 2.0)) return false;
    if (!Tap(select + "/plates/dungeonPlate1", 2.0)) return false;
    if (!Tap(select + "/zoneMaps/zoneMap1/frame/background/zoneButton1", 1.5)) return false;
    if (!Tap(select + "/portal/portalButton", 8.0)) return false;
    for (int i = 0; i < 12; ++i) {
        if (!WaitForControls(30.0)) return false;
        // Uses Send because Tap would advance the clock in one go. A refused tap is ignored; after
        // 16 steps of 0.1, or 1.6 seconds, without a fight, the next pass waits for the controls
        // again.
        Send({{"cmd", "tap"}, {"path", "dungeon/choiceButtons/continueButton"}});
        // Step in small bites so the fight is caught early, while it is still being fought.
        for (int step = 0; step < 16; ++step) {
            Advance(0.1);
            if (InFight()) return true;
        }
    }
    return false;
}

}  // namespace delvyn
