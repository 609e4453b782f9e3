// Endless attempts by the endless bot with the shipped content, as delvyn-sim --endless plays
// them: a level-10 profile, every card, trap game and shop checkpoint on the game's own code with
// the manual clock fast-forwarded, until the bot flees or dies. Reported as attempts per second on
// one core (target: 500), so the endless balance can be tuned over thousands of attempts at once.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "app/EndlessBot.h"
#include "app/EndlessSandbox.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "platform/Json.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn {
namespace {

std::string AssetPath(const char* path) { return std::string(DELVYN_SOURCE_DIR) + "/assets/" + path; }

Json ShippedDocument(const char* path) {
    std::ifstream in(AssetPath(path));
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

Player EndlessProfile() {
    Player player;
    player.PlayerID = 1;
    player.PlayerName = "Bench";
    player.Level = 10;
    player.WeaponID = Player::STARTING_WEAPON_ID;
    player.ArmorID = Player::STARTING_ARMOR_ID;
    player.PotionCounts = PlayerPotionCount{};
    player.PlayerQuest = PlayerQuest{};
    player.FillInMissingKeys();
    return player;
}

void BM_EndlessAttempt(benchmark::State& state) {
    DebugLog::SetDeveloperSink([](const std::string&) {});
    EndlessSandbox sandbox(std::make_unique<SeededRandom>(42));
    std::string error;
    if (!sandbox.Catalogue().LoadDocument(ShippedDocument("content/content.json")) ||
        !sandbox.LoadContent(AssetPath("content/endless.json"), error)) {
        state.SkipWithError(("the shipped content does not read: " + error).c_str());
        return;
    }
    EndlessBot bot(sandbox, EndlessBotPolicy{}, std::make_unique<SeededRandom>(43));
    bot.UsePlayer(EndlessProfile());
    long long phases = 0;
    int stuck = 0;
    for (auto _ : state) {
        const EndlessResult result = bot.Play();
        phases += result.phasesReached;
        stuck += result.outcome == EndlessOutcome::Stuck ? 1 : 0;
        benchmark::DoNotOptimize(result.score);
    }
    if (stuck > 0) state.SkipWithError("an attempt got stuck");
    state.counters["attempts/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
    state.counters["phases/attempt"] = static_cast<double>(phases) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EndlessAttempt)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace delvyn
