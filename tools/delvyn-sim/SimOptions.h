#pragma once
// The simulator's command line: which content and zones, how many runs, the bot's policy and the
// player it plays as.
#include <optional>
#include <string>
#include <vector>

namespace delvyn::sim {

struct SimOptions {
    static constexpr int ENDLESS_LEVEL = 10;  // the endless dungeon opens at this level

    std::string contentPath;  // the shipped content unless given
    std::vector<int> zones;   // empty: every zone of the content, in campaign order
    int runs = 1000;
    unsigned long long seed = 1;
    int healthThreshold = 40;  // percent of maximum health above which the bot flips on
    int replays = 0;           // completed passes replayed before leaving
    bool typical = false;      // per zone, the gear the zones before it drop
    int level = 1;
    bool levelGiven = false;
    std::optional<int> weaponID;
    std::optional<int> armorID;
    std::optional<int> damageBoost;
    std::optional<int> healthBoost;
    int trinketID = 0;
    int coinBoost = 0;
    int expBoost = 0;
    bool sellLoot = true;
    bool help = false;
    // --campaign: whole playthroughs by the campaign bot instead of runs per zone.
    bool campaign = false;
    int playthroughs = 20;
    bool csv = false;
    std::string settingsPath;  // the new player's starting figures (the server's settings)
    // --endless: endless attempts by the endless bot instead of campaign runs.
    bool endless = false;
    int attempts = 2000;
    double skill = 0.7;       // chance per trap target of a tap in time
    std::string endlessPath;  // the endless content unless given: the shipped one

    // Parses argv without the program name; on a bad option returns nullopt with `error` set.
    static std::optional<SimOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace delvyn::sim
