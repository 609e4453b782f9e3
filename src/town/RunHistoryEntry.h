#pragma once
// One line of the run history: a campaign run (its zone and dungeon, cards cleared and passes,
// coins and experience banked) or an endless attempt (lap and phase reached, score and tickets
// taken home), when it ended on the device's wall clock and how (completed, fled, defeated by an
// enemy or a trap). Kept as one JSON object; a stored object missing a key or holding a wrong
// type does not read back. Owned by the RunHistory.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace delvyn {

struct RunHistoryEntry {
    static constexpr const char* RUN = "RUN";
    static constexpr const char* ENDLESS = "ENDLESS";
    static constexpr const char* COMPLETED = "Completed";
    static constexpr const char* FLED = "Fled";
    static constexpr const char* DEFEATED = "Defeated";

    std::int64_t Date = 0;  // local wall-clock milliseconds since 1970
    std::string Kind = RUN;
    std::string Ending = FLED;
    std::string DefeatedBy;  // the enemy's name; empty when fled, completed or felled by a trap
    bool ByTrap = false;
    // A campaign run.
    int ZoneID = 0;
    std::string DungeonName;
    int CardsCleared = 0;
    int Passes = 0;
    int Coins = 0;
    int Experience = 0;
    // An endless attempt.
    int Lap = 0;
    int Phase = 0;
    int Score = 0;
    int Tickets = 0;

    bool IsEndless() const { return Kind == ENDLESS; }
    nlohmann::json ToJson() const;
    static std::optional<RunHistoryEntry> FromJson(const nlohmann::json& in);
    // What the inn shows, on two lines: "24 DEC · Cellars zone 3 · 5 cards · 1 pass", then
    // "fled · 120 coins · 8 exp" (or "24 DEC · ENDLESS lap 1 phase 4", "defeated by a trap · 3
    // tickets"); Line is both on one line.
    std::string Heading() const;
    std::string Outcome() const;
    std::string Line() const;
};

}  // namespace delvyn
