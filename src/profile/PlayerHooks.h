#pragma once
// The player service's calls into features built on top of it (the daily calendar and ad rewards,
// quests, the town's markers). Each feature fills its
// hook when it is wired up; an empty hook is skipped (and says so once on the developer log), so
// the profile works on its own.
#include <functional>

namespace delvyn {

struct Player;
struct Potion;

struct PlayerHooks {
    // Run by every save, in this order, before LastSync is stamped.
    std::function<void(Player&)> loginStreakCheck;
    std::function<void(Player&)> dailyRewardsCheck;

    // Run after a player is set up, in this order: fill empty quest slots, refresh the town's
    // quest markers. The markers are also refreshed by UpdateQuests.
    std::function<void()> loadPlayerQuests;
    std::function<void()> refreshQuestMarkers;
};

}  // namespace delvyn
