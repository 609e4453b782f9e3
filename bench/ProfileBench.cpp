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
#include "platform/json/ListString.h"
#include "profile/LoggedAccountProblemNotice.h"
#include "profile/PlayerController.h"
#include "profile/PlayerRecordText.h"
#include "profile/PlayerStatistics.h"

namespace delvyn {
namespace {

// A player late in the game: every zone of a large campaign played, most gear seen, the whole
// bestiary met, years of quests and gifts.
Player GrownPlayer() {
    Player player;
    player.PlayerID = 123456;
    player.PlayerName = "Longtime Delver";
    player.Level = 80;
    player.Experience = 12345;
    player.Coins = 2'000'000;
    player.Gems = 40'000;
    player.Tickets = 900;
    player.WeaponID = 180;
    player.ArmorID = 181;
    player.DamageBoost = 3;
    player.HealthBoost = 3;
    player.GameCenterID = "G:1234567890";
    player.PlayGamesID = "g12345678901234567890";
    player.AppleUserID = "001234.abcdef0123456789abcdef0123456789.1234";
    player.FBID = "10223344556677889";
    player.Email = "delver@example.com";
    player.PotionCounts = PlayerPotionCount{1, 40, 40, 40, 40, 40, 40, 40};
    for (int zone = 1; zone <= 120; ++zone) {
        player.PlayerZones.push_back(PlayerZone{1000 + zone, zone, ZoneStatus::Complete, 40, 250'000, 90});
    }
    player.PlayerQuest = PlayerQuest{77, 10, 3, 20, 1, 30, 0};
    std::vector<int> completed, seen, enemies, trinkets;
    for (int i = 0; i < 1500; ++i) completed.push_back(1 + i % 90);
    for (int i = 1; i <= 200; ++i) seen.push_back(i);
    for (int i = 1; i <= 250; ++i) enemies.push_back(1000 + i);
    for (int i = 1; i <= 40; ++i) trinkets.push_back(i);
    player.PlayerQuest->CompletedQuestsList = CompactIntArray(completed);
    player.SeenEquipment = CompactIntArray(seen);
    player.EnemiesList = CompactIntArray(enemies);
    player.GoldenEnemiesList = CompactIntArray(enemies);
    player.UnlockedTrinkets = CompactIntArray(trinkets);
    player.PurchasedCardBacks = CompactIntArray({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    std::vector<std::string> gifts;
    gifts.reserve(60);
    for (int i = 0; i < 60; ++i) gifts.push_back("Seasonal Gift " + std::to_string(i));
    player.ClaimedGiftsList = CompactStringArray(gifts);
    player.FillInMissingKeys();
    for (std::string_view name : PlayerStatistics::ALL) (*player.StatsDict)[name] = 987'654;
    player.UpdateStatsString();
    return player;
}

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
