// delvyn-sim: plays many campaign runs per zone with a bot and the real game code, time skipped,
// and prints per zone the share of runs completed, fled and lost, with mean coins, experience and
// cards cleared; with --campaign, whole playthroughs of the campaign as a new player, per dungeon;
// with --endless, endless attempts and how far they got.
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/CampaignBot.h"
#include "app/CampaignSummary.h"
#include "app/EndlessBot.h"
#include "app/EndlessSandbox.h"
#include "app/RunBot.h"
#include "SimLoadout.h"
#include "SimOptions.h"
#include "SimTable.h"
#include "app/EndlessSummary.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "endless/EndlessContent.h"
#include "endless/EndlessGameflowController.h"
#include "endless/EndlessShopPhase.h"
#include "platform/Json.h"
#include "platform/headless/SeededRandom.h"
#include "profile/PlayerRecordReader.h"

using namespace delvyn;
using namespace delvyn::sim;

namespace {

// Failures come back as nullopt with the reason in error; the caller adds the program's name and
// prints it.
std::optional<Json> ReadDocument(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off, so malformed text yields a discarded value, which is
    // tested next.
    Json document = Json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        error = path + " is not JSON";
        return std::nullopt;
    }
    return document;
}

// The player a new account starts as: the server settings' newPlayer figures.
std::optional<Player> StartingPlayer(const std::string& settingsPath, std::string& error) {
    const std::optional<Json> settings = ReadDocument(settingsPath, error);
    if (!settings) return std::nullopt;
    // The key is tested first because reading a missing key from a const document with [] is
    // undefined.
    if (!settings->contains("newPlayer") || !(*settings)["newPlayer"].is_object()) {
        error = settingsPath + " has no newPlayer object";
        return std::nullopt;
    }
    // A copy, so the identity fields can be set over whatever the settings hold.
    Json record = (*settings)["newPlayer"];
    record["PlayerID"] = 1;
    record["PlayerName"] = "Simulated Delver";
    std::optional<Player> player = PlayerRecordReader::Read(record.dump(), "NEW PLAYER", &error);
    // The reader's reason is still in error while the new message is put together, so it ends up
    // inside the brackets.
    if (!player) error = settingsPath + ": newPlayer does not read as a player (" + error + ")";
    return player;
}

// Plays the campaign from the start as often as asked. Playthroughs that do not clear it are
// counted and reported on stderr, but the status is still 0; only unusable settings give 1.
int PlayCampaign(RunSandbox& sandbox, const SimOptions& options) {
    std::string error;
    const std::optional<Player> start = StartingPlayer(options.settingsPath, error);
    if (!start) {
        std::cerr << "delvyn-sim: " << error << "\n";
        return 1;
    }
    CampaignPolicy policy;
    policy.run = RunBotPolicy{options.healthThreshold, options.replays, options.sellLoot, true, true};
    CampaignBot bot(sandbox, policy);
    // Made once and never changed, so each playthrough starts from the same player.
    const Player newPlayer = CampaignBot::NewPlayer(sandbox.Catalogue(), *start);
    CampaignSummary summary;
    int unfinished = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    for (int i = 0; i < options.playthroughs; ++i) {
        const CampaignResult result = bot.Play(newPlayer);
        unfinished += result.finished ? 0 : 1;
        summary.Add(result);
    }
    // Read before any output, so printing does not count towards the speed.
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // CSV output leaves out the heading and the timing, so stdout holds nothing but the table.
    if (options.csv) {
        summary.PrintCsv(std::cout);
    } else {
        std::cout << "delvyn-sim --campaign: " << options.playthroughs << " playthroughs, seed " << options.seed
                  << ", flip on above " << options.healthThreshold << " % health; mean / median per dungeon\n\n";
        summary.PrintMarkdown(std::cout);
        std::cout << "\n"
                  << summary.TotalRuns() << " runs in " << wallSeconds << " s ("
                  << (wallSeconds > 0 ? options.playthroughs / wallSeconds : 0.0) << " playthroughs/s)\n";
    }
    if (unfinished > 0) std::cerr << "delvyn-sim: " << unfinished << " playthroughs did not clear the campaign\n";
    return 0;
}

// The endless player's profile: the options' level (10 unless given) with the gear a player
// wears on reaching the third dungeon (it only shows on the leaderboard; the attempt wears its own).
Player EndlessPlayer(const AssetStorage& catalogue, const SimOptions& options) {
    constexpr int TYPICAL_DUNGEON = 3;
    // A copy, so that typical gear can be forced without touching the caller's options. The
    // loadout refers to this copy, which must therefore live as long as it does.
    SimOptions typical = options;
    typical.typical = true;
    SimLoadout loadout(catalogue, typical);
    const std::vector<CampaignZone> campaign = loadout.CampaignZones();
    // Without zones there is no last one to step back to below, so a default player is returned.
    if (campaign.empty()) return Player{};
    // Finds the first zone of dungeon 3, or of a later one if dungeon 3 has no usable zones. For
    // dungeon 3 the typical upgrades are 2.
    auto zone = std::find_if(campaign.begin(), campaign.end(),
                             [](const CampaignZone& z) { return z.dungeonIndex >= TYPICAL_DUNGEON; });
    // A campaign with fewer than three dungeons falls back to its last zone.
    if (zone == campaign.end()) --zone;
    return loadout.PlayerFor(*zone, campaign);
}

// Gives one column name per phase, in play order. Anything that is not a shop phase counts as
// combat.
std::vector<std::string> PhaseNames(const EndlessContent& content) {
    std::vector<std::string> names;
    for (const auto& phase : content.phases) {
        names.push_back(dynamic_cast<const EndlessShopPhase*>(phase.get()) ? "shop" : "combat");
    }
    return names;
}

int PlayEndless(const SimOptions& options, const Json& document) {
    EndlessSandbox sandbox(std::make_unique<SeededRandom>(options.seed));
    // The catalogue has to be filled before EndlessPlayer picks gear from it.
    if (!sandbox.Catalogue().LoadDocument(document)) {
        std::cerr << "delvyn-sim: " << options.contentPath << " does not read as content\n";
        return 1;
    }
    std::string error;
    if (!sandbox.LoadContent(options.endlessPath, error)) {
        std::cerr << "delvyn-sim: " << error << "\n";
        return 1;
    }
    // The taps are decided on their own generator, never on the game's.
    constexpr unsigned long long SKILL_SEED_MIX = 0x7a95ULL;
    // The xor ties the second seed to --seed, so the same seed gives the same taps, yet the two
    // seeds always differ.
    EndlessBot bot(sandbox, EndlessBotPolicy{options.healthThreshold, options.skill},
                   std::make_unique<SeededRandom>(options.seed ^ SKILL_SEED_MIX));
    bot.UsePlayer(EndlessPlayer(sandbox.Catalogue(), options));
    // Reads the phases of the loaded content, so it must come after LoadContent.
    EndlessSummary table(PhaseNames(*sandbox.Attempt().Content()));
    const auto wallStart = std::chrono::steady_clock::now();
    for (int i = 0; i < options.attempts; ++i) table.Add(bot.Play());
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (options.csv) {
        table.PrintCsv(std::cout);
        return 0;
    }
    std::cout << "delvyn-sim --endless: " << options.attempts << " attempts, seed " << options.seed << ", dare above "
              << options.healthThreshold << " % health, trap skill " << options.skill << ", level " << options.level
              << "\n\n";
    table.Print(std::cout);
    std::cout << "\n"
              << options.attempts << " attempts in " << wallSeconds << " s ("
              << (wallSeconds > 0 ? static_cast<long long>(options.attempts / wallSeconds) : 0) << " attempts/s)\n";
    return 0;
}

// Picks the mode and returns the exit status: 2 for bad options, 1 for input that cannot be used,
// 0 otherwise.
int Simulate(int argc, char** argv) {
    std::string error;
    const std::optional<SimOptions> parsed = SimOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::cerr << "delvyn-sim: " << error << "\n" << SimOptions::Usage();
        return 2;
    }
    const SimOptions& options = *parsed;
    // Help that was asked for goes to stdout with status 0, before any file is opened; after a
    // mistake the same text goes to stderr.
    if (options.help) {
        std::cout << SimOptions::Usage();
        return 0;
    }
    // The game's debug lines would drown the table.
    DebugLog::SetDeveloperSink([](const std::string&) {});

    // The result is not tested at once, as each mode below reports a failure itself.
    const std::optional<Json> document = ReadDocument(options.contentPath, error);
    // Tested before --campaign, so --endless wins when both are given.
    if (options.endless) {
        if (!document) {
            std::cerr << "delvyn-sim: " << error << "\n";
            return 1;
        }
        return PlayEndless(options, *document);
    }
    RunSandbox sandbox(std::make_unique<SeededRandom>(options.seed));
    // The short circuit keeps a missing document from being dereferenced, and the message then
    // shows the read error in place of the content one.
    if (!document || !sandbox.Catalogue().LoadDocument(*document)) {
        std::cerr << "delvyn-sim: " << (document ? options.contentPath + " does not read as content" : error) << "\n";
        return 1;
    }
    // Leaves before the loadout is built, so --zones, --typical and the gear options have no
    // effect on whole playthroughs.
    if (options.campaign) return PlayCampaign(sandbox, options);
    AssetStorage& catalogue = sandbox.Catalogue();
    SimLoadout loadout(catalogue, options);
    // The full list is needed even when --zones picks a few: for --zones 9 the typical gear still
    // comes from the chests of the zones before it.
    const std::vector<CampaignZone> campaign = loadout.CampaignZones();
    RunBot bot(sandbox, RunBotPolicy{options.healthThreshold, options.replays, options.sellLoot});
    SimTable table;

    const auto wallStart = std::chrono::steady_clock::now();
    long long totalRuns = 0;
    for (const CampaignZone& zone : campaign) {
        // Compares zone IDs, not positions. Rows therefore keep campaign order whatever the order
        // of the list, and an ID the campaign lacks just matches nothing.
        if (!options.zones.empty() &&
            std::find(options.zones.begin(), options.zones.end(), zone.zone->ZoneID) == options.zones.end()) {
            continue;
        }
        const Player player = loadout.PlayerFor(zone, campaign);
        ZoneTally tally;
        tally.zoneID = zone.zone->ZoneID;
        tally.dungeonIndex = zone.dungeonIndex;
        auto deck = catalogue.GetDeckByID(zone.zone->DeckID);
        // A zone whose deck is not found shows 0 cards.
        tally.deckSize = deck ? static_cast<int>(deck->CardsList.size()) : 0;
        tally.weaponID = player.WeaponID;
        tally.armorID = player.ArmorID;
        tally.damageBoost = player.DamageBoost;
        tally.healthBoost = player.HealthBoost;
        // Set once per zone, before its runs; the tally above records the same player's gear for
        // the row.
        bot.UsePlayer(player);
        for (int run = 0; run < options.runs; ++run) tally.Add(bot.Play(*zone.zone));
        // A long long, because 100,000,000 runs in each of 30 zones make 3,000,000,000, more than
        // a 32-bit int holds.
        totalRuns += options.runs;
        table.Add(tally);
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    std::cout << "delvyn-sim: " << options.runs << " runs per zone, seed " << options.seed << ", flip on above "
              << options.healthThreshold << " % health, " << options.replays << " replays"
              << (options.typical ? ", typical gear per zone" : "") << ", level " << options.level << "\n\n";
    table.Print(std::cout);
    std::cout << "\n"
              << totalRuns << " runs in " << wallSeconds << " s ("
              << (wallSeconds > 0 ? static_cast<long long>(totalRuns / wallSeconds) : 0) << " runs/s)\n";
    return 0;
}

}  // namespace

// Gives back the status from Simulate, or 1 when an exception ends the run. The second handler
// catches thrown values that do not derive from std::exception and so carry no message to print.
int main(int argc, char** argv) {
    // A failure deep in the game code (a bad allocation, a broken invariant) ends the simulation
    // with its reason rather than an abort.
    try {
        return Simulate(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "delvyn-sim: stopped by an error: " << failure.what() << "\n";
    } catch (...) {
        std::cerr << "delvyn-sim: stopped by an unknown error\n";
    }
    return 1;
}
