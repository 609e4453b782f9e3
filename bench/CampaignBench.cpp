// Whole-campaign playthroughs by the campaign bot with the shipped content, from a new player to
// the last dungeon's boss: every run, every loot screen and every town visit on the game's own
// code with the manual clock fast-forwarded. Reported as playthroughs per second on one core
// (target: 10), so balance can be tuned over thousands of playthroughs in a minute.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "app/CampaignBot.h"
#include "app/RunSandbox.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "platform/Json.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn {
namespace {

Json ShippedDocument(const char* path) {
    std::ifstream in(std::string(DELVYN_SOURCE_DIR) + "/assets/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// The server settings' new account, as the simulator starts it.
Player NewAccount(const AssetStorage& catalogue) {
    const Json fields = ShippedDocument("server/settings.json")["newPlayer"];
    Player start;
    start.PlayerID = 1;
    start.PlayerName = "Bench";
    start.Level = fields.value("Level", 1);
    start.Coins = fields.value("Coins", 0);
    start.Gems = fields.value("Gems", 0);
    start.WeaponID = fields.value("WeaponID", Player::STARTING_WEAPON_ID);
    start.ArmorID = fields.value("ArmorID", Player::STARTING_ARMOR_ID);
    start.PotionCounts = PlayerPotionCount{};
    start.PlayerQuest = PlayerQuest{};
    return CampaignBot::NewPlayer(catalogue, start);
}

void BM_CampaignPlaythrough(benchmark::State& state) {
    DebugLog::SetDeveloperSink([](const std::string&) {});
    RunSandbox sandbox(std::make_unique<SeededRandom>(42));
    if (!sandbox.Catalogue().LoadDocument(ShippedDocument("content/content.json"))) {
        state.SkipWithError("the shipped content does not read");
        return;
    }
    CampaignBot bot(sandbox, CampaignPolicy{});
    const Player start = NewAccount(sandbox.Catalogue());
    long long runs = 0;
    int unfinished = 0;
    for (auto _ : state) {
        const CampaignResult result = bot.Play(start);
        runs += result.runs;
        unfinished += result.finished ? 0 : 1;
        benchmark::DoNotOptimize(result.endCoins);
    }
    if (unfinished > 0) state.SkipWithError("a playthrough did not clear the campaign");
    state.counters["playthroughs/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate);
    state.counters["runs/s"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
    state.counters["runs/playthrough"] = static_cast<double>(runs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CampaignPlaythrough)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
}  // namespace delvyn
