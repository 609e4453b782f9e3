/*
 * Holds each statistic's name once as a compile-time string and gathers the same constants in ALL,
 * so code that names one statistic and code that walks them all share one spelling. The text
 * itself is the key: StatsDictionary compares names exactly, so a changed letter or capital no
 * longer finds an entry stored under the old spelling.
 */
#pragma once
// The statistic names the game keeps in the player record's Stats, in the order the inn lists them
// and the repair adds missing ones.
#include <array>
#include <string_view>

namespace delvyn {

struct PlayerStatistics {
    static constexpr std::string_view QUESTS_COMPLETED = "Quests Completed";
    static constexpr std::string_view ENEMIES_DEFEATED = "Enemies Defeated";
    static constexpr std::string_view CHESTS_OPENED = "Chests Opened";
    static constexpr std::string_view TIMES_RESTED = "Times Rested";
    static constexpr std::string_view ZONE_ATTEMPTS = "Zone Attempts";
    static constexpr std::string_view TIMES_FLED = "Times Fled";
    static constexpr std::string_view TIMES_DEFEATED = "Times Defeated";
    static constexpr std::string_view GEAR_LOOTED = "Gear Looted";
    static constexpr std::string_view COINS_LOOTED = "Coins Looted";
    static constexpr std::string_view GEAR_SOLD = "Gear Sold";
    static constexpr std::string_view POTIONS_BOUGHT = "Potions Bought";
    static constexpr std::string_view POTIONS_USED = "Potions Used";
    static constexpr std::string_view COINS_SPENT = "Coins Spent";
    static constexpr std::string_view GEMS_SPENT = "Gems Spent";
    static constexpr std::string_view TOTAL_GEAR_UPGRADES = "Total Gear Upgrades";
    static constexpr std::string_view ENDLESS_ATTEMPTS = "Endless Attempts";
    static constexpr std::string_view TICKETS_EARNED = "Tickets Earned";

    // The size is written out, so a new statistic needs its constant, its place in this list and a
    // higher count. One name too many does not compile, but a count above the names given leaves
    // empty names at the end.
    static constexpr std::array<std::string_view, 17> ALL = {
        QUESTS_COMPLETED, ENEMIES_DEFEATED, CHESTS_OPENED,       TIMES_RESTED,     ZONE_ATTEMPTS,  TIMES_FLED,
        TIMES_DEFEATED,   GEAR_LOOTED,      COINS_LOOTED,        GEAR_SOLD,        POTIONS_BOUGHT, POTIONS_USED,
        COINS_SPENT,      GEMS_SPENT,       TOTAL_GEAR_UPGRADES, ENDLESS_ATTEMPTS, TICKETS_EARNED,
    };
};

}  // namespace delvyn
