#pragma once
// The login calendar's rewards: the base cycle of daily rewards (one string per day, a letter and
// a whole number: "g25" is 25 gems, any other letter is coins) and the reward of any streak day,
// the base cycle repeated with a multiplier that grows with every lap of the cycle. Pure rules; a
// World service built beside the player service.
#include <string>
#include <vector>

namespace delvyn {

enum class DailyLoginRewardType { Coins = 0, Gems = 1 };

struct DailyLoginReward {
    DailyLoginRewardType rewardType = DailyLoginRewardType::Coins;
    int amount = 0;

    bool operator==(const DailyLoginReward&) const = default;
};

class DailyRewardController {
public:
    // The multiplier stops growing after this many laps of the cycle.
    static constexpr int MAX_CYCLE = 35;

    // The game's own week of rewards, the seventh day the best.
    static const std::vector<std::string>& DefaultRewardStrings();

    // Throws std::invalid_argument naming the first string that is not a letter and a whole number,
    // or when the cycle is empty.
    explicit DailyRewardController(std::vector<std::string> baseRewardStrings = DefaultRewardStrings());
    static DailyRewardController& Instance();

    // The reward of streak day `streak` (1-based; a day below 1 reads as day 1).
    DailyLoginReward GetRewardByStreakAmount(int streak) const;
    const std::vector<DailyLoginReward>& BaseDailyRewards() const { return baseDailyRewards; }

private:
    std::vector<std::string> baseRewardStrings;
    std::vector<DailyLoginReward> baseDailyRewards;
};

}  // namespace delvyn
