#pragma once
// Coming back each day: the login streak with its calendar reward (front and back of today's
// tile), and the quest board's advertisement rewards, up to eight a day. Both day checks run inside
// every save of the player service (it calls them through its hooks), so any save can turn the
// day over. Days come from the injected clock's local date. A clock moved back never pays a day
// twice and never costs a streak: the last counted day never moves backwards, and a streak that a
// jump ahead restarted comes back when the clock returns. A World service built beside the
// player service; the calendar, the board's ad row and the console read it.
#include <string>

#include "content/PotionType.h"
#include "platform/Clock.h"
#include "profile/DailyRewardController.h"

namespace delvyn {

class KeyValueStore;
class PlayerController;
class Random;
struct Player;

enum class DailyRewardType { Coins = 0, Gems = 1, Potions = 2, Tickets = 3 };

// The advertisement reward on offer.
struct DailyReward {
    int rewardType = 0;  // DailyRewardType
    int count = 0;
    int potionType = 0;  // PotionType

    bool operator==(const DailyReward&) const = default;
};

class DailyLoginController {
public:
    static constexpr const char* STREAK_READY = "STREAK_READY";
    static constexpr const char* STREAK_BACK_SIDE = "STREAK_BACK_SIDE";
    static constexpr const char* STREAK_BEFORE_RESTART = "STREAK_BEFORE_RESTART";
    static constexpr const char* LAST_DAY_REWARDS_RESET = "LAST_DAY_REWARDS_RESET";
    static constexpr const char* CURRENT_DAILY_REWARD = "CURRENT_DAILY_REWARD";
    static constexpr const char* CURRENT_DAILY_REWARD_OBJECT = "CURRENT_DAILY_REWARD_OBJECT";
    static constexpr int AD_REWARDS_PER_DAY = 8;
    // "STREAK_READY": today's reward is waiting, or has been collected.
    static constexpr int READY = 1;
    static constexpr int COLLECTED = 2;
    // The back side of today's tile: not reachable yet, waiting, collected.
    static constexpr int BACK_HIDDEN = 0;
    static constexpr int BACK_READY = 1;
    static constexpr int BACK_COLLECTED = 2;

    DailyLoginController(PlayerController& players, KeyValueStore& settings, Clock& clock, Random& random,
                         const DailyRewardController& calendar);
    static DailyLoginController& Instance();

    // The two day checks, run by every save on the record being saved.
    void LoginStreakCheck(Player& player);
    void DailyRewardsCheck();
    bool ShouldShowDailyLoginPopup() const;

    // The calendar: the current streak day, its reward, and collecting its front and back. A
    // collect that is not due pays nothing and answers false.
    int LoginStreak() const;
    DailyLoginReward TodayReward() const;
    const DailyRewardController& Calendar() const { return calendar; }
    int StreakReady() const;
    int BackSide() const;
    bool CollectFront();
    bool CollectBack();

    // The advertisement rewards.
    DailyReward GenerateRandomDailyReward();
    DailyReward GetCurrentDailyReward();
    // Pays the reward on offer and deals the next; false (nothing paid) when none is left today.
    bool CollectDailyReward();
    int CurrentDailyRewardNumber() const;
    int AdRewardsLeftToday() const;

private:
    std::chrono::sys_days Today() const;
    void MarkStreakReady();
    void RememberStreakBeforeRestart(const Player& player, std::chrono::sys_days today);
    bool RestoreStreakBeforeRestart(Player& player, std::chrono::sys_days today);
    void KeepDailyReward(const DailyReward& reward);
    void Pay(const DailyLoginReward& reward);

    PlayerController& players;
    KeyValueStore& settings;
    Clock& clock;
    Random& random;
    const DailyRewardController& calendar;
    DailyReward current;
};

}  // namespace delvyn
