/*
 * Counts login days into a streak and deals the advertisement offers, keeping its marks in the
 * key-value store and the streak itself on the player record. A day check compares calendar days
 * and, when a day has turned, opens new rewards; the collect methods then move the stored marks on
 * and pay through the player service. Since a payment saves and a save runs the day checks again,
 * marks have to be written before paying. The front of the tile comes before its back, and both
 * pay the same streak reward.
 */
#include "profile/DailyLoginController.h"

#include <nlohmann/json.hpp>

#include "common/DebugLog.h"
#include "platform/Json.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/Player.h"
#include "profile/PlayerController.h"

namespace delvyn {

namespace {
using std::chrono::days;
using std::chrono::sys_days;

// A last login before this means the player has never been counted.
constexpr sys_days FIRST_COUNTED_DAY{std::chrono::year{2000} / 1 / 1};

// Cuts off the time of day, so that gaps count calendar days and not 24-hour spans: 23:59 and
// 00:01 the next morning are one day apart.
sys_days Day(DateTime when) { return std::chrono::floor<days>(when); }

// Gives nullopt for a value that failed to parse or does not read as a date, so callers choose
// their own fallback.
std::optional<DateTime> ReadDate(const nlohmann::json& value) {
    JsonReadError error;
    DateTime read{};
    if (value.is_discarded() || !ReadValue(value, read, error)) return std::nullopt;
    return read;
}

std::optional<DateTime> ReadStoredDate(const KeyValueStore& settings, const char* key) {
    const std::string text = settings.GetString(key, "");
    if (text.empty()) return std::nullopt;
    // The false turns exceptions off: damaged text becomes a discarded value, which ReadDate
    // answers with nullopt.
    return ReadDate(nlohmann::json::parse(text, nullptr, false));
}

// Dumped as JSON, quotes included, because ReadStoredDate parses the setting as JSON.
std::string DateText(sys_days day) { return WriteValue(DateTime(day)).dump(); }
}  // namespace

DailyLoginController::DailyLoginController(PlayerController& playerService, KeyValueStore& store, Clock& gameClock,
                                           Random& rolls, const DailyRewardController& rewards)
    : players(playerService), settings(store), clock(gameClock), random(rolls), calendar(rewards) {}

DailyLoginController& DailyLoginController::Instance() { return delvyn::Instance<DailyLoginController>(); }

sys_days DailyLoginController::Today() const { return Day(clock.LocalNow()); }

// ---- The login streak ----

void DailyLoginController::MarkStreakReady() {
    settings.SetInt(STREAK_READY, READY);
    // Hiding the back again makes CollectBack wait until the new day's front has been collected.
    settings.SetInt(STREAK_BACK_SIDE, BACK_HIDDEN);
}

void DailyLoginController::LoginStreakCheck(Player& player) {
    const sys_days today = Today();
    if (player.LastLoginCollected < DateTime(FIRST_COUNTED_DAY)) {
        player.LastLoginCollected = DateTime(today);
        MarkStreakReady();
        return;
    }
    if (player.LoginStreak == 0) {
        player.LastLoginCollected = DateTime(today);
        player.LoginStreak = 1;
        MarkStreakReady();
        return;
    }
    // With the last login on the 10th, today the 11th gives a gap of 1 and continues the streak,
    // the 13th gives 3 and restarts it, and the 9th gives -1.
    const days gap = today - Day(player.LastLoginCollected);
    if (gap < days{0}) {
        // The clock went back. The day already counted stays the last one counted (else coming
        // forward again would count it twice); a restart that a jump ahead caused is undone.
        if (RestoreStreakBeforeRestart(player, today)) LoginStreakCheck(player);
        return;
    }
    if (gap == days{1}) {
        ++player.LoginStreak;
        // A streak that went on after a restart is the real one now, so the remembered one must
        // not come back later.
        settings.DeleteKey(STREAK_BEFORE_RESTART);
        MarkStreakReady();
    } else if (gap > days{1}) {
        // Has to run before the streak and the ready marks are overwritten, since it stores their
        // old values.
        RememberStreakBeforeRestart(player, today);
        player.LoginStreak = 1;
        MarkStreakReady();
    }
    // A second save on the same day takes neither branch and comes straight here, leaving the
    // streak and the ready marks as they are.
    player.LastLoginCollected = DateTime(today);
}

// Keeps the streak, its last day and both tile marks under one key, so a later restart replaces
// what an earlier one remembered.
void DailyLoginController::RememberStreakBeforeRestart(const Player& player, sys_days today) {
    const nlohmann::ordered_json before = {{"LoginStreak", player.LoginStreak},
                                           {"LastLoginCollected", WriteValue(player.LastLoginCollected)},
                                           {"RestartDay", WriteValue(DateTime(today))},
                                           {"StreakReady", StreakReady()},
                                           {"BackSide", BackSide()}};
    settings.SetString(STREAK_BEFORE_RESTART, before.dump());
}

// Undoes a restart only while today lies before the day it happened. Example: streak 6, last login
// on the 10th, clock jumps to the 20th and the streak becomes 1. Back on the 11th this restores 6
// and the 10th, and the caller's second check sees a gap of 1 and makes it 7.
bool DailyLoginController::RestoreStreakBeforeRestart(Player& player, sys_days today) {
    const nlohmann::json before = nlohmann::json::parse(settings.GetString(STREAK_BEFORE_RESTART, ""), nullptr, false);
    if (!before.is_object()) return false;
    const std::optional<DateTime> restartDay = ReadDate(before.value("RestartDay", nlohmann::json()));
    const std::optional<DateTime> lastLogin = ReadDate(before.value("LastLoginCollected", nlohmann::json()));
    if (!restartDay || !lastLogin || today >= Day(*restartDay)) return false;
    // Deleting the key also ends the recursion: a second check that still finds the clock behind
    // has nothing left to restore.
    settings.DeleteKey(STREAK_BEFORE_RESTART);
    player.LoginStreak = before.value("LoginStreak", player.LoginStreak);
    player.LastLoginCollected = *lastLogin;
    // The tile marks return with the streak, so a day collected before the jump stays collected; a
    // missing mark reads as collected and pays nothing.
    settings.SetInt(STREAK_READY, before.value("StreakReady", COLLECTED));
    settings.SetInt(STREAK_BACK_SIDE, before.value("BackSide", BACK_COLLECTED));
    AddToLog("CLOCK WENT BACK: LOGIN STREAK " + std::to_string(player.LoginStreak) + " RESTORED");
    return true;
}

bool DailyLoginController::ShouldShowDailyLoginPopup() const {
    const int ready = StreakReady();
    AddToLog("CURRENT STREAK READY: " + std::to_string(ready));
    return ready == READY;
}

// The default of -1 is neither READY nor COLLECTED, so before the first mark no popup shows and
// neither side can be collected.
int DailyLoginController::StreakReady() const { return settings.GetInt(STREAK_READY, -1); }
int DailyLoginController::BackSide() const { return settings.GetInt(STREAK_BACK_SIDE, BACK_HIDDEN); }

// Gives 0 without a player, which the calendar reads as day 1.
int DailyLoginController::LoginStreak() const {
    const Player* player = players.PeekPlayer();
    return player ? player->LoginStreak : 0;
}

DailyLoginReward DailyLoginController::TodayReward() const { return calendar.GetRewardByStreakAmount(LoginStreak()); }

void DailyLoginController::Pay(const DailyLoginReward& reward) {
    if (reward.rewardType == DailyLoginRewardType::Gems) players.AddGemsToPlayer(reward.amount);
    else players.AddCoinsToPlayer(reward.amount);
}

bool DailyLoginController::CollectFront() {
    if (!players.PeekPlayer() || StreakReady() != READY) return false;
    // Marked first: the payment saves, and a save must already see the day as collected.
    settings.SetInt(STREAK_READY, COLLECTED);
    settings.SetInt(STREAK_BACK_SIDE, BACK_READY);
    // The reward is worked out before the payment starts, so a save inside it that turns the day
    // cannot change the amount.
    Pay(TodayReward());
    return true;
}

bool DailyLoginController::CollectBack() {
    if (!players.PeekPlayer() || StreakReady() != COLLECTED || BackSide() != BACK_READY) return false;
    settings.SetInt(STREAK_BACK_SIDE, BACK_COLLECTED);
    Pay(TodayReward());
    return true;
}

// ---- The advertisement rewards ----

void DailyLoginController::DailyRewardsCheck() {
    const DateTime now = clock.LocalNow();
    // With no readable date the last reset counts as yesterday, so the check goes on and deals a
    // first offer.
    const DateTime stored = ReadStoredDate(settings, LAST_DAY_REWARDS_RESET).value_or(now - days{1});
    // A clock moved back gives a negative difference and returns here too, so the day's count is
    // not reset.
    if (Day(now) - Day(stored) < days{1}) return;
    settings.SetString(LAST_DAY_REWARDS_RESET, DateText(Day(now)));
    KeepDailyReward(GenerateRandomDailyReward());
    settings.SetInt(CURRENT_DAILY_REWARD, 1);
}

// Two rolls are drawn whatever the outcome; the first picks the kind, the second the size. Rolls
// of 10 and 40 give 50 gems, 10 and 90 give 35 gems, 60 and 4 give 10 tickets.
DailyReward DailyLoginController::GenerateRandomDailyReward() {
    const int a = random.Range(0, 100);
    const int b = random.Range(0, 100);
    DailyReward reward;
    reward.potionType = static_cast<int>(PotionType::Berserker);
    if (a < 15) {
        reward.rewardType = static_cast<int>(DailyRewardType::Gems);
        reward.count = b < 5 ? 75 : b < 70 ? 50 : 35;
    } else {
        reward.rewardType = static_cast<int>(DailyRewardType::Tickets);
        reward.count = b < 10 ? 10 : 5;
    }
    return reward;
}

// Writes the offer to memory and to the store together, so that it survives a restart of the game;
// GetCurrentDailyReward reads the same three keys back.
void DailyLoginController::KeepDailyReward(const DailyReward& reward) {
    current = reward;
    const nlohmann::ordered_json object = {{"rewardType", reward.rewardType},
                                           {"count", reward.count},
                                           {"potionType", reward.potionType}};
    settings.SetString(CURRENT_DAILY_REWARD_OBJECT, object.dump());
}

DailyReward DailyLoginController::GetCurrentDailyReward() {
    // A count of 0 means no offer is held in memory, and the stored one is read instead.
    if (current.count != 0) return current;
    const nlohmann::json object = nlohmann::json::parse(settings.GetString(CURRENT_DAILY_REWARD_OBJECT, ""), nullptr,
                                                        false);
    DailyReward stored;
    if (object.is_object()) {
        const auto number = [&object](const char* key) {
            const auto found = object.find(key);
            // A missing or non-integer field reads as 0 instead of throwing.
            return found != object.end() && found->is_number_integer() ? found->get<int>() : 0;
        };
        stored = {number("rewardType"), number("count"), number("potionType")};
    }
    current = stored;
    return current;
}

int DailyLoginController::CurrentDailyRewardNumber() const { return settings.GetInt(CURRENT_DAILY_REWARD, 1); }

int DailyLoginController::AdRewardsLeftToday() const {
    // The number is that of the next reward to claim, starting at 1: number 1 leaves 8, number 8
    // leaves 1, number 9 leaves 0.
    return std::max(0, AD_REWARDS_PER_DAY + 1 - CurrentDailyRewardNumber());
}

bool DailyLoginController::CollectDailyReward() {
    Player* player = players.GetCurrentPlayer();
    if (!player || AdRewardsLeftToday() == 0) return false;
    // Taken as a copy, because dealing the next offer below overwrites the one in memory.
    const DailyReward reward = GetCurrentDailyReward();
    const int next = CurrentDailyRewardNumber() + 1;
    // The offer moves on before the payment saves, so a save in between cannot pay it again.
    settings.SetInt(CURRENT_DAILY_REWARD, next);
    if (next <= AD_REWARDS_PER_DAY) KeepDailyReward(GenerateRandomDailyReward());
    else current = {};
    // Counted before the payment, so that the save inside it already carries the new count.
    ++player->WatchedRewardedAds;
    switch (static_cast<DailyRewardType>(reward.rewardType)) {
        case DailyRewardType::Coins: players.AddCoinsToPlayer(reward.count); break;
        case DailyRewardType::Tickets: players.AddTicketsToPlayer(reward.count); break;
        case DailyRewardType::Gems: players.AddGemsToPlayer(reward.count); break;
        // A stored type outside the enum is paid as potions as well.
        case DailyRewardType::Potions:
        default: players.AddPotionsToPlayer(static_cast<PotionType>(reward.potionType), reward.count); break;
    }
    return true;
}

}  // namespace delvyn
