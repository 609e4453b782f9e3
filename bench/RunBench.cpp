// Full simulated campaign runs of the first zone with the shipped content: deal, flip on while
// healthy, fight, open chests, rest, leave, sell the loot, return; the manual clock fast-forwards
// to each next wake-up. Reported as runs per second on one core (target: 2,000).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "platform/Json.h"
#include "platform/headless/SeededRandom.h"
#include "profile/PlayerController.h"
#include "app/RunBot.h"
#include "app/RunSandbox.h"

namespace delvyn {
namespace {

Json ShippedContent() {
    std::ifstream in(std::string(DELVYN_SOURCE_DIR) + "/assets/content/content.json");
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// A new level-1 player with the starting gear and the first two zones.
Player NewPlayer() {
    Player player;
    player.PlayerID = 1;
    player.PlayerName = "Bench";
    player.Level = 1;
    player.WeaponID = Player::STARTING_WEAPON_ID;
    player.ArmorID = Player::STARTING_ARMOR_ID;
    player.PotionCounts = PlayerPotionCount{};
    player.PlayerZones = {PlayerZone{1, 1, ZoneStatus::Unlocked}, PlayerZone{2, 2, ZoneStatus::Locked}};
    player.PlayerQuest = PlayerQuest{};
    player.UnlockedTrinkets = "[0]";
    player.PurchasedCardBacks = "[0,1]";
    player.SeenEquipment = "[]";
    player.EnemiesList = "[]";
    player.ClaimedGiftsList = "[]";
    player.FillInMissingKeys();
    return player;
}

void BM_FirstZoneRun(benchmark::State& state) {
    DebugLog::SetDeveloperSink([](const std::string&) {});
    RunSandbox sandbox(std::make_unique<SeededRandom>(42));
    if (!sandbox.Catalogue().LoadDocument(ShippedContent())) {
        state.SkipWithError("the shipped content does not read");
        return;
    }
    const Zone zone = *sandbox.Catalogue().GetZoneByID(1);
    RunBot bot(sandbox, RunBotPolicy{});
    bot.UsePlayer(NewPlayer());
    int stuck = 0;
    for (auto _ : state) {
        const RunResult result = bot.Play(zone);
        stuck += result.outcome == RunOutcome::Stuck;
        benchmark::DoNotOptimize(result.coins);
    }
    if (stuck > 0) state.SkipWithError("a run did not come back to the town");
    state.counters["runs/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FirstZoneRun)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace delvyn
