/*
 * Turns the command line into a SimOptions value or an error message. Parse walks the arguments
 * once, and two small lambdas fetch and check the values that follow an option, moving the shared
 * index on as they go. Defaults that depend on what was given, such as the file paths and the
 * endless level, are settled only after the loop, so the order of the options does not matter to
 * them. Combinations of modes are not checked here.
 */
#include "SimOptions.h"

#include <charconv>
#include <sstream>

#include "platform/ShippedData.h"

namespace delvyn::sim {

namespace {

// The whole text must be a number: "12" passes, while "12x", " 12", "+12" and an empty text fail,
// as does a value too large for long long.
bool ParseInt(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The range test also refuses a NaN, since every comparison with it is false. On a refusal out may
// already have been written.
bool ParseChance(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0.0 && out <= 1.0;
}

// "1-6,9" -> 1..6 and 9.
bool ParseZones(const std::string& text, std::vector<int>& zones) {
    std::stringstream list(text);
    std::string part;
    while (std::getline(list, part, ',')) {
        // Splits at the first dash, so "1-6" gives 1 and 6. In "-3" the first half is empty and in
        // "1-2-3" the second half is "2-3"; ParseInt refuses both.
        const size_t dash = part.find('-');
        long long first = 0;
        long long last = 0;
        if (dash == std::string::npos) {
            if (!ParseInt(part, first)) return false;
            last = first;
        } else if (!ParseInt(part.substr(0, dash), first) || !ParseInt(part.substr(dash + 1), last)) {
            return false;
        }
        // Refuses zone 0 and backward ranges such as 6-1. The upper limit keeps the loop below
        // short and its cast to int exact.
        if (first < 1 || last < first || last > 10000) return false;
        // Numbers are appended, so overlapping ranges leave duplicates, and a second --zones adds
        // to the first. Neither matters to a caller that only looks up whether a zone is in the
        // list.
        for (long long zone = first; zone <= last; ++zone) zones.push_back(static_cast<int>(zone));
    }
    // A list without a single entry is refused, because an empty zones vector means every zone.
    return !zones.empty();
}

}  // namespace

// The defaults in this text are typed by hand. When an initial value in SimOptions changes, such
// as 1000 runs or the threshold of 40, the text must change with it.
std::string SimOptions::Usage() {
    return "usage: delvyn-sim [options]\n"
           "  --content FILE        the content document (default: the shipped one, content/content.json\n"
           "                        in share/delvyn beside the program)\n"
           "  --zones LIST          zones to play, e.g. 1-6,9 (default: every zone)\n"
           "  --runs N              runs per zone (default 1000)\n"
           "  --seed N              random seed (default 1)\n"
           "  --threshold PCT       flip on while health is above PCT % of the maximum (default 40)\n"
           "  --replays N           replay a completed deck N times before leaving (default 0)\n"
           "  --typical             per zone, wear the best gear the zones before it drop, with\n"
           "                        blacksmith upgrades by dungeon (0, 1, 2, 3, 3)\n"
           "  --level N             player level (default 1)\n"
           "  --weapon ID --armor ID          gear worn (default: the starting gear, 1 and 2)\n"
           "  --damage-boost N --health-boost N   blacksmith upgrade levels\n"
           "  --trinket ID          trinket worn (default 0)\n"
           "  --coin-boost N --exp-boost N    training levels (10 % each)\n"
           "  --keep-loot           leave found gear on the loot screen instead of selling it\n"
           "  --campaign            play the whole campaign as a new player, keeping level, coins, gems\n"
           "                        and gear between runs and spending in the town; prints per dungeon\n"
           "  --playthroughs N      with --campaign: playthroughs, mean / median over them (default 20)\n"
           "  --csv                 with --campaign: print the table as CSV\n"
           "  --settings FILE       with --campaign: the server settings whose newPlayer the bot starts\n"
           "                        as (default: server/settings.json in the data folder)\n"
           "  --endless             play endless attempts as a level-10 player with the gear of the\n"
           "                        third dungeon; prints how far they got, score, tickets and blue coins\n"
           "  --attempts N          with --endless: attempts (default 2000)\n"
           "  --skill X             with --endless: chance from 0 to 1 that a trap target is tapped in\n"
           "                        time (default 0.7)\n"
           "  --endless-content FILE  with --endless: the endless content (default: the shipped\n"
           "                        content/endless.json); --threshold and --seed apply, --csv prints\n"
           "                        one line per attempt\n";
}

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    SimOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        // The reference stays on the option's own name when the lambdas advance i, so their
        // messages name the option and not its value.
        const std::string& arg = args[i];
        // Captures i by reference, so taking a value also makes the loop skip it. The next
        // argument is taken as it stands, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value.";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Both limits are inclusive. They also protect the casts below: each option stored as an
        // int has a maximum that fits one. After false the error is already set, so callers just
        // return nullopt.
        auto number = [&](long long min, long long max, long long& out) {
            std::string text;
            if (!value(text)) return false;
            if (!ParseInt(text, out) || out < min || out > max) {
                error = arg + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ".";
                return false;
            }
            return true;
        };
        long long n = 0;
        std::string text;
        // Parsing goes on after --help, so an unknown option later in the line is still an error.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--content") {
            if (!value(options.contentPath)) return std::nullopt;
        } else if (arg == "--zones") {
            if (!value(text)) return std::nullopt;
            if (!ParseZones(text, options.zones)) {
                error = "--zones takes a list such as 1-6,9.";
                return std::nullopt;
            }
        } else if (arg == "--runs") {
            if (!number(1, 100000000, n)) return std::nullopt;
            options.runs = static_cast<int>(n);
        } else if (arg == "--seed") {
            // The limit stays inside the signed type that ParseInt reads, and with negatives
            // refused the cast to unsigned changes nothing.
            if (!number(0, 1LL << 62, n)) return std::nullopt;
            options.seed = static_cast<unsigned long long>(n);
        } else if (arg == "--threshold") {
            if (!number(0, 100, n)) return std::nullopt;
            options.healthThreshold = static_cast<int>(n);
        } else if (arg == "--replays") {
            if (!number(0, 50, n)) return std::nullopt;
            options.replays = static_cast<int>(n);
        } else if (arg == "--typical") {
            options.typical = true;
        } else if (arg == "--level") {
            if (!number(1, 1000, n)) return std::nullopt;
            options.level = static_cast<int>(n);
            // Tells an explicit --level 1 from the default of 1, which the endless level would
            // otherwise replace.
            options.levelGiven = true;
        } else if (arg == "--weapon") {
            if (!number(1, 1000000, n)) return std::nullopt;
            // Stays empty unless given, which lets SimLoadout keep the starting or typical weapon.
            options.weaponID = static_cast<int>(n);
        } else if (arg == "--armor") {
            if (!number(1, 1000000, n)) return std::nullopt;
            options.armorID = static_cast<int>(n);
        } else if (arg == "--damage-boost") {
            // The maximum is the same 3 at which TypicalUpgrade stops.
            if (!number(0, 3, n)) return std::nullopt;
            options.damageBoost = static_cast<int>(n);
        } else if (arg == "--health-boost") {
            if (!number(0, 3, n)) return std::nullopt;
            options.healthBoost = static_cast<int>(n);
        } else if (arg == "--trinket") {
            if (!number(0, 1000000, n)) return std::nullopt;
            options.trinketID = static_cast<int>(n);
        } else if (arg == "--coin-boost") {
            if (!number(0, 100, n)) return std::nullopt;
            options.coinBoost = static_cast<int>(n);
        } else if (arg == "--exp-boost") {
            if (!number(0, 100, n)) return std::nullopt;
            options.expBoost = static_cast<int>(n);
        } else if (arg == "--campaign") {
            options.campaign = true;
        } else if (arg == "--playthroughs") {
            if (!number(1, 1000000, n)) return std::nullopt;
            options.playthroughs = static_cast<int>(n);
        } else if (arg == "--csv") {
            options.csv = true;
        } else if (arg == "--settings") {
            if (!value(options.settingsPath)) return std::nullopt;
        } else if (arg == "--endless") {
            options.endless = true;
        } else if (arg == "--attempts") {
            if (!number(1, 100000000, n)) return std::nullopt;
            options.attempts = static_cast<int>(n);
        } else if (arg == "--skill") {
            if (!value(text)) return std::nullopt;
            if (!ParseChance(text, options.skill)) {
                error = "--skill needs a chance from 0 to 1, such as 0.7.";
                return std::nullopt;
            }
        } else if (arg == "--endless-content") {
            if (!value(options.endlessPath)) return std::nullopt;
        } else if (arg == "--keep-loot") {
            // Selling is on by default, so this flag switches something off where the other flags
            // switch something on.
            options.sellLoot = false;
        } else {
            error = "Unknown option " + arg + ".";
            return std::nullopt;
        }
    }
    // Each shipped path is looked up only when no path was given.
    if (options.contentPath.empty()) options.contentPath = ShippedData::Path("content/content.json");
    if (options.settingsPath.empty()) options.settingsPath = ShippedData::Path("server/settings.json");
    if (options.endlessPath.empty()) options.endlessPath = ShippedData::Path("content/endless.json");
    // Done after the loop so that "--level 25 --endless" and "--endless --level 25" both give 25,
    // while --endless alone gives 10.
    if (options.endless && !options.levelGiven) options.level = ENDLESS_LEVEL;
    return options;
}

}  // namespace delvyn::sim
