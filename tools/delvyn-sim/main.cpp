// delvyn-sim: plays many campaign runs per zone with a bot and the real game code, time skipped,
// and prints per zone the share of runs completed, fled and lost, with mean coins, experience and
// cards cleared.
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/RunBot.h"
#include "SimLoadout.h"
#include "SimOptions.h"
#include "SimTable.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "platform/Json.h"
#include "platform/headless/SeededRandom.h"

using namespace delvyn;
using namespace delvyn::sim;

namespace {

std::optional<Json> ReadDocument(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json document = Json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        error = path + " is not JSON";
        return std::nullopt;
    }
    return document;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<SimOptions> parsed = SimOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::cerr << "delvyn-sim: " << error << "\n" << SimOptions::Usage();
        return 2;
    }
    const SimOptions& options = *parsed;
    if (options.help) {
        std::cout << SimOptions::Usage();
        return 0;
    }
    // The game's debug lines would drown the table.
    DebugLog::SetDeveloperSink([](const std::string&) {});

    RunSandbox sandbox(std::make_unique<SeededRandom>(options.seed));
    const std::optional<Json> document = ReadDocument(options.contentPath, error);
    if (!document || !sandbox.Catalogue().LoadDocument(*document)) {
        std::cerr << "delvyn-sim: " << (document ? options.contentPath + " does not read as content" : error) << "\n";
        return 1;
    }
    AssetStorage& catalogue = sandbox.Catalogue();
    SimLoadout loadout(catalogue, options);
    const std::vector<CampaignZone> campaign = loadout.CampaignZones();
    RunBot bot(sandbox, RunBotPolicy{options.healthThreshold, options.replays, options.sellLoot});
    SimTable table;

    const auto wallStart = std::chrono::steady_clock::now();
    long long totalRuns = 0;
    for (const CampaignZone& zone : campaign) {
        if (!options.zones.empty() &&
            std::find(options.zones.begin(), options.zones.end(), zone.zone->ZoneID) == options.zones.end()) {
            continue;
        }
        const Player player = loadout.PlayerFor(zone, campaign);
        ZoneTally tally;
        tally.zoneID = zone.zone->ZoneID;
        tally.dungeonIndex = zone.dungeonIndex;
        auto deck = catalogue.GetDeckByID(zone.zone->DeckID);
        tally.deckSize = deck ? static_cast<int>(deck->CardsList.size()) : 0;
        tally.weaponID = player.WeaponID;
        tally.armorID = player.ArmorID;
        tally.damageBoost = player.DamageBoost;
        tally.healthBoost = player.HealthBoost;
        bot.UsePlayer(player);
        for (int run = 0; run < options.runs; ++run) tally.Add(bot.Play(*zone.zone));
        totalRuns += options.runs;
        table.Add(tally);
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    std::cout << "delvyn-sim: " << options.runs << " runs per zone, seed " << options.seed << ", flip on above "
              << options.healthThreshold << " % health, " << options.replays << " replays"
              << (options.typical ? ", typical gear per zone" : "") << ", level " << options.level << "\n\n";
    table.Print(std::cout);
    std::cout << "\n" << totalRuns << " runs in " << wallSeconds << " s ("
              << (wallSeconds > 0 ? static_cast<long long>(totalRuns / wallSeconds) : 0) << " runs/s)\n";
    return 0;
}
