/*
 * Parses the base cycle once at construction and works out a streak day's reward from it on
 * demand. The day's place in the cycle picks the base reward, the lap number scales it, and the
 * result is cut down to a round step. Nothing changes after construction.
 */
#include "profile/DailyRewardController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/World.h"

namespace delvyn {

namespace {
constexpr int COIN_STEP = 25;
constexpr int GEM_STEP = 10;
constexpr int LEAST_GEMS = 10;
constexpr float COIN_GROWTH = 0.6f;
constexpr float GEM_GROWTH = 0.75f;

DailyLoginReward Parse(const std::string& text) {
    const auto refuse = [&text] {
        return std::invalid_argument("daily reward \"" + text + "\" is not a letter followed by a whole number");
    };
    if (text.size() < 2 || !std::isalpha(static_cast<unsigned char>(text[0]))) throw refuse();
    int amount = 0;
    const char* last = text.data() + text.size();
    // from_chars stops at the first character that is no digit, so comparing end with last refuses
    // "g10x"; it accepts a minus sign, hence the check for a negative amount.
    const auto [end, error] = std::from_chars(text.data() + 1, last, amount);
    if (error != std::errc{} || end != last || amount < 0) throw refuse();
    const bool gems = text[0] == 'g';
    return {gems ? DailyLoginRewardType::Gems : DailyLoginRewardType::Coins, amount};
}

// Single precision on purpose: the calendar has always rounded this way (100 coins x 1.2 rounds up to 121).
int Grown(int amount, int cycle, float growth) {
    // The first lap pays the base amount; multiplying by the growth there would shrink it to 0.6
    // or 0.75.
    const float multiplier = cycle == 1 ? 1.0f : static_cast<float>(cycle) * growth;
    return static_cast<int>(std::ceil(static_cast<float>(amount) * multiplier));
}
}  // namespace

const std::vector<std::string>& DailyRewardController::DefaultRewardStrings() {
    // Coins through the week, gems on the third and sixth days, a pile of gems on the seventh.
    static const std::vector<std::string> week{"c100", "c150", "g10", "c250", "c300", "g20", "g50"};
    return week;
}

DailyRewardController::DailyRewardController(std::vector<std::string> strings) : baseRewardStrings(std::move(strings)) {
    // The reward lookup divides by the cycle's length, so an empty cycle must not get through.
    if (baseRewardStrings.empty()) throw std::invalid_argument("the daily reward cycle is empty");
    for (const std::string& text : baseRewardStrings) baseDailyRewards.push_back(Parse(text));
}

DailyRewardController& DailyRewardController::Instance() { return delvyn::Instance<DailyRewardController>(); }

DailyLoginReward DailyRewardController::GetRewardByStreakAmount(int streak) const {
    const int day = std::max(streak, 1) - 1;
    const int length = static_cast<int>(baseDailyRewards.size());
    // With seven days, streak 8 starts lap 2, and from streak 239 on the lap stays at 35.
    const int cycle = std::clamp(day / length + 1, 1, MAX_CYCLE);
    const DailyLoginReward& base = baseDailyRewards[static_cast<std::size_t>(day % length)];
    if (base.rewardType == DailyLoginRewardType::Coins) {
        // Streak 8 with the default week: 100 coins grow to 121 and are cut to 100. Streak 15 is
        // lap 3 and pays 175.
        return {base.rewardType, Grown(base.amount, cycle, COIN_GROWTH) / COIN_STEP * COIN_STEP};
    }
    const int gems = Grown(base.amount, cycle, GEM_GROWTH) / GEM_STEP * GEM_STEP;
    // Cutting to tens could leave nothing: a base of 5 gems on lap 1 becomes 0 and is lifted to
    // 10.
    return {base.rewardType, gems > LEAST_GEMS ? gems : LEAST_GEMS};
}

}  // namespace delvyn
