// Saving a fully grown profile: the record to JSON, sealed and written to the device's encrypted
// store (SQLite with full syncs, in a temporary folder), as every change of the game does. Also the
// two halves on their own: writing the JSON (as the save writes it, and through a JSON tree as a
// send's envelope does), reading the device copy back as each send does, and the membership
// questions the bestiary and armory ask of the record's id lists.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GrownPlayer.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "platform/Json.h"
#include "platform/World.h"
#include "platform/desktop/DeviceKey.h"
#include "platform/desktop/SodiumSecureStore.h"
#include "platform/desktop/SqliteDatabase.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/SeededRandom.h"
#include "profile/LoggedAccountProblemNotice.h"
#include "profile/PlayerController.h"
#include "profile/PlayerRecordText.h"

namespace delvyn {
namespace {

struct SealedProfile {
    SealedProfile()
        : folder(std::filesystem::temp_directory_path() / ("delvyn-profile-bench-" + std::to_string(::getpid()))),
          log(world.Add<DebugLog>()),
          catalogue(world.Add<AssetStorage>(settings, random, clock, "1.0.0")) {
        std::filesystem::create_directories(folder);
        database = SqliteDatabase::OpenWithRecovery(folder / "settings.db", clock);
        store = std::make_unique<SodiumSecureStore>(database, DeviceKey::Generate());
        controller = &world.Add<PlayerController>(*store, settings, clock, catalogue, accountProblems);
        controller->SetupPlayer(GrownPlayer(), true);
    }
    ~SealedProfile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    ManualClock clock;
    MemoryKeyValueStore settings;
    SeededRandom random{1};
    std::shared_ptr<SqliteDatabase> database;
    std::unique_ptr<SodiumSecureStore> store;
    LoggedAccountProblemNotice accountProblems;
    World world;
    DebugLog& log;
    AssetStorage& catalogue;
    PlayerController* controller = nullptr;
};

void BM_ProfileSaveSealed(benchmark::State& state) {
    SealedProfile profile;
    for (auto _ : state) {
        profile.clock.Advance(1.0);
        profile.controller->UpdateLocalPlayer();
    }
    state.counters["json_bytes"] = static_cast<double>(
        PlayerRecordText::Write(*profile.controller->GetCurrentPlayer()).size());
}
BENCHMARK(BM_ProfileSaveSealed)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ProfileToJson(benchmark::State& state) {
    const Player player = GrownPlayer();
    std::string text;
    for (auto _ : state) {
        PlayerRecordText::Write(player, text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ProfileToJson)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ProfileToJsonTree(benchmark::State& state) {
    const Player player = GrownPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(WriteRecordText(player));
}
BENCHMARK(BM_ProfileToJsonTree)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ProfileLoadSealed(benchmark::State& state) {
    SealedProfile profile;
    for (auto _ : state) benchmark::DoNotOptimize(profile.controller->LoadLocalPlayer());
}
BENCHMARK(BM_ProfileLoadSealed)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The bestiary and armory screens of a grown player: one membership question per enemy and per
// piece of gear.
void BM_ProfileListLookups(benchmark::State& state) {
    SealedProfile profile;
    const PlayerController& players = *profile.controller;
    for (auto _ : state) {
        int listed = 0;
        for (int enemy = 1001; enemy <= 1250; ++enemy) listed += players.SeenEnemy(enemy) + players.SeenGoldenEnemy(enemy);
        for (int loot = 1; loot <= 200; ++loot) listed += players.HasSeenEquipByID(loot);
        benchmark::DoNotOptimize(listed);
    }
}
BENCHMARK(BM_ProfileListLookups)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace delvyn
