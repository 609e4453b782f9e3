// The calendar's rewards by streak day, the login streak over days (and over a clock that jumps),
// collecting today's tile, and the quest board's eight advertisement rewards a day.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/ScriptedRandom.h"
#include "profile/DailyLoginController.h"
#include "profile/DailyRewardController.h"
#include "profile/ProfileTestWorld.h"

namespace delvyn::test {
namespace {

using Type = DailyLoginRewardType;

// Drops the time of day, so that two moments compare equal when they share a calendar date.
std::chrono::sys_days Day(DateTime when) { return std::chrono::floor<std::chrono::days>(when); }

// ---- The calendar's cycle ----

TEST(DailyRewardCalendarTest, LapsOfTheCycleGrowTheRewardsAndRoundThemDown) {
    const DailyRewardController calendar({"c100", "c150", "g10", "c200", "g25"});
    struct Case {
        int day;
        DailyLoginReward reward;
    };
    // Days count from 1 and the cycle has five entries, so day 7 is the second entry of lap 2: 150
    // x 1.2 = 180, down to 175. Gems grow by 1.5 on that lap and round down by tens: day 10 is 25
    // x 1.5 = 37.5, paid as 30. Day 0 pays like day 1.
    for (const Case& c : {Case{1, {Type::Coins, 100}}, Case{3, {Type::Gems, 10}}, Case{5, {Type::Gems, 20}},
                          // The second lap: 100 x 1.2 rounds up to 121 in single precision, down to 100 by 25s.
                          Case{6, {Type::Coins, 100}}, Case{7, {Type::Coins, 175}}, Case{8, {Type::Gems, 10}},
                          Case{10, {Type::Gems, 30}}, Case{11, {Type::Coins, 175}},
                          // Lap 35 and every lap after it pay the same.
                          Case{171, {Type::Coins, 2100}}, Case{176, {Type::Coins, 2100}}, Case{501, {Type::Coins, 2100}},
                          Case{0, {Type::Coins, 100}}}) {
        EXPECT_EQ(calendar.GetRewardByStreakAmount(c.day), c.reward) << "day " << c.day;
    }
}

TEST(DailyRewardCalendarTest, GemsNeverFallBelowTen) {
    const DailyRewardController calendar({"g5", "g14"});
    // Rounding 5 down by tens would leave 0, so the minimum of 10 has to apply after the rounding.
    EXPECT_EQ(calendar.GetRewardByStreakAmount(1), (DailyLoginReward{Type::Gems, 10}));
    EXPECT_EQ(calendar.GetRewardByStreakAmount(2), (DailyLoginReward{Type::Gems, 10}));
    // Lap 2: 14 x 1.5 = 21 -> 20.
    EXPECT_EQ(calendar.GetRewardByStreakAmount(4), (DailyLoginReward{Type::Gems, 20}));
}

TEST(DailyRewardCalendarTest, AnyLetterButGIsCoinsAndMalformedDaysAreRefusedByName) {
    // The letter is case-sensitive: a capital G pays coins.
    const DailyRewardController calendar({"x40", "G40"});
    EXPECT_EQ(calendar.BaseDailyRewards()[0], (DailyLoginReward{Type::Coins, 40}));
    EXPECT_EQ(calendar.BaseDailyRewards()[1], (DailyLoginReward{Type::Coins, 40}));
    for (const char* bad : {"", "g", "100", "g-5", "g12a", "g 5"}) {
        try {
            // The bad entry comes second, after a valid one, so the error has to name the entry
            // that failed and not just the first.
            DailyRewardController refused({"c100", bad});
            ADD_FAILURE() << "\"" << bad << "\" was accepted";
        } catch (const std::invalid_argument& error) {
            // The quotes are part of the text searched for, which lets the empty entry be found as
            // a pair of quotes.
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + bad + "\""), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(DailyRewardController(std::vector<std::string>{}), std::invalid_argument);
}

TEST(DailyRewardCalendarTest, TheGameWeekPaysCoinsAndGemsAndItsSeventhDayIsTheBest) {
    // Without arguments the controller uses the game's own seven-day week instead of a list given
    // by the test.
    const DailyRewardController calendar;
    ASSERT_EQ(calendar.BaseDailyRewards().size(), 7u);
    bool coins = false;
    bool gems = false;
    for (int day = 1; day <= 6; ++day) {
        const DailyLoginReward reward = calendar.GetRewardByStreakAmount(day);
        coins = coins || reward.rewardType == Type::Coins;
        gems = gems || reward.rewardType == Type::Gems;
        // Only gem days are measured against day 7, because an amount of coins cannot be compared
        // with an amount of gems.
        if (reward.rewardType == Type::Gems) {
            EXPECT_LT(reward.amount, calendar.GetRewardByStreakAmount(7).amount);
        }
    }
    EXPECT_TRUE(coins && gems);
    EXPECT_EQ(calendar.GetRewardByStreakAmount(7).rewardType, Type::Gems);
}

// ---- The streak and today's tile ----

class DailyLoginTest : public ProfileTest {
protected:
    // The hooks tie the streak and advertisement checks to the controller's saves. Without them
    // SaveOn would move the clock and store the player, but no day would be counted and no tile
    // opened.
    DailyLoginTest() : dailies(controller, settings, clock, rolls, calendar) {
        controller.hooks.loginStreakCheck = [this](Player& player) { dailies.LoginStreakCheck(player); };
        controller.hooks.dailyRewardsCheck = [this](Player&) { dailies.DailyRewardsCheck(); };
    }

    // A player on day `streak` of a streak, last counted on March `day`, today's reward collected.
    Player& Streaking(int streak, int day) {
        Player& player = SetUpPlayer();
        player.LoginStreak = streak;
        player.LastLoginCollected = At(day, 0);
        // Setting up the player has already opened today's tile, so both sides are closed again by
        // hand. The key deleted below would otherwise let an earlier streak be given back.
        settings.SetInt(DailyLoginController::STREAK_READY, DailyLoginController::COLLECTED);
        settings.SetInt(DailyLoginController::STREAK_BACK_SIDE, DailyLoginController::BACK_COLLECTED);
        settings.DeleteKey(DailyLoginController::STREAK_BEFORE_RESTART);
        return player;
    }
    // A save on March `day`.
    void SaveOn(int day, int hour = 10) {
        // The clock has to move before the save, since the checks run by the save take their date
        // from it.
        clock.SetUtc(At(day, hour));
        controller.UpdateLocalPlayer();
    }
    int Streak() const { return controller.PeekPlayer()->LoginStreak; }
    bool Ready() const { return dailies.ShouldShowDailyLoginPopup(); }
    // Collects whatever today's tile offers; how much it paid in coins and gems together.
    int CollectAll() {
        // Held by reference, so the sum at the end sees what the two collections paid. A refused
        // collection adds nothing, which makes 0 mean that the tile was closed.
        const Player& player = *controller.PeekPlayer();
        const int before = player.Coins + player.Gems;
        dailies.CollectFront();
        dailies.CollectBack();
        return player.Coins + player.Gems - before;
    }

    // Members are built in the order they are declared. The login controller takes the rolls and
    // the calendar in its constructor, so it has to stay below both.
    ScriptedRandom rolls;
    DailyRewardController calendar{{"c100", "c150", "g10", "c200", "g25", "c300", "g50"}};
    DailyLoginController dailies;
};

TEST_F(DailyLoginTest, ANeverCountedPlayerIsCountedTodayAndANewStreakStartsAtOne) {
    Player& player = SetUpPlayer();
    EXPECT_EQ(Day(player.LastLoginCollected), Day(clock.LocalNow()));
    EXPECT_EQ(player.LoginStreak, 0);
    EXPECT_TRUE(Ready());
    // Still the day of the setup: a streak of 0 is lifted to 1 even though today is already the
    // last counted day.
    SaveOn(9, 18);
    EXPECT_EQ(Streak(), 1);
    EXPECT_TRUE(Ready());
}

TEST_F(DailyLoginTest, ConsecutiveDaysRaiseTheStreakOnceEachAndAGapRestartsIt) {
    Streaking(4, 9);
    SaveOn(9, 23);
    EXPECT_EQ(Streak(), 4);
    EXPECT_FALSE(Ready()) << "a later save the same day changes nothing";
    // Midnight is enough, one hour after the last save: the streak goes by calendar dates, not by
    // 24 hours passed.
    SaveOn(10, 0);
    EXPECT_EQ(Streak(), 5);
    EXPECT_TRUE(Ready());
    EXPECT_EQ(CollectAll(), 2 * 20) << "day 5 pays its 25 gems rounded down by tens, on each side of the tile";
    SaveOn(10, 20);
    SaveOn(10, 21);
    EXPECT_EQ(Streak(), 5);
    EXPECT_FALSE(Ready());
    SaveOn(12, 9);
    EXPECT_EQ(Streak(), 1) << "a day missed restarts the streak";
    EXPECT_TRUE(Ready());
}

TEST_F(DailyLoginTest, AnUncollectedDayIsLostWhenTheNextBegins) {
    Streaking(2, 9);
    SaveOn(10);
    ASSERT_TRUE(Ready());
    // Day 3's 10 gems are still waiting here. The new day raises the streak to 4 all the same and
    // puts 200 coins in their place.
    SaveOn(11);
    EXPECT_EQ(Streak(), 4);
    EXPECT_EQ(CollectAll(), 2 * 200) << "only day 4's reward, on both sides";
}

TEST_F(DailyLoginTest, TheSeventhDayWrapsIntoTheSecondLapOfTheWeek) {
    Streaking(6, 9);
    SaveOn(10);
    EXPECT_EQ(dailies.TodayReward(), (DailyLoginReward{Type::Gems, 50}));
    CollectAll();
    // The streak itself runs on past 7; only the reward lookup wraps, so day 8 is the first entry
    // of lap 2.
    SaveOn(11);
    EXPECT_EQ(Streak(), 8);
    // 100 x 1.2 in single precision is 121 coins, rounded down to 100 by 25s.
    EXPECT_EQ(dailies.TodayReward(), (DailyLoginReward{Type::Coins, 100}));
}

TEST_F(DailyLoginTest, TodaysTilePaysItsFrontThenItsBackOnceEachAndSavesBoth) {
    // The save on the 10th makes this day 2 of the streak, worth 150 coins on each side of the
    // tile.
    Streaking(1, 9);
    SaveOn(10);
    const int coins = controller.PeekPlayer()->Coins;
    EXPECT_FALSE(dailies.CollectBack()) << "the back opens once the front is collected";
    EXPECT_TRUE(dailies.CollectFront());
    EXPECT_FALSE(dailies.CollectFront()) << "a double tap collects once";
    EXPECT_EQ(dailies.BackSide(), DailyLoginController::BACK_READY);
    EXPECT_TRUE(dailies.CollectBack());
    EXPECT_FALSE(dailies.CollectBack());
    EXPECT_EQ(controller.PeekPlayer()->Coins, coins + 2 * 150);
    // The device copy has to hold both payments, so a restart right after collecting loses
    // neither.
    EXPECT_EQ(DeviceCopy()->Coins, coins + 2 * 150);
    EXPECT_FALSE(Ready());
}

TEST_F(DailyLoginTest, AClockMovedBackPaysNoDayTwiceAndKeepsTheStreak) {
    Streaking(5, 9);
    SaveOn(10);
    ASSERT_EQ(Streak(), 6);
    const int paid = CollectAll();
    ASSERT_GT(paid, 0);
    // A date before the last counted one neither raises nor restarts the streak. It must not
    // become the last counted day either, or the return to the 10th would look like a gap of three
    // days.
    SaveOn(7);  // three days back
    EXPECT_EQ(Streak(), 6);
    EXPECT_FALSE(Ready());
    EXPECT_EQ(CollectAll(), 0);
    SaveOn(10, 15);  // back to the true day
    EXPECT_EQ(Streak(), 6);
    EXPECT_FALSE(Ready()) << "the day was already paid";
    EXPECT_EQ(CollectAll(), 0);
    SaveOn(11);
    EXPECT_EQ(Streak(), 7) << "the next true day carries on the streak";
    EXPECT_TRUE(Ready());
}

TEST_F(DailyLoginTest, AClockMovedAheadAndBackPaysNoDayTwiceAndGivesTheStreakBack) {
    Streaking(5, 9);
    SaveOn(10);
    ASSERT_EQ(Streak(), 6);
    CollectAll();
    // The 11th is now the last counted day, so the return to the 10th and the real 11th are both
    // treated as days already counted. Only the 12th moves the streak on, to 8.
    SaveOn(11);  // one day ahead: that day is counted and paid now
    ASSERT_EQ(Streak(), 7);
    CollectAll();
    SaveOn(10, 18);  // back to the true day
    EXPECT_EQ(Streak(), 7);
    EXPECT_FALSE(Ready());
    SaveOn(11, 9);  // the day already paid comes round
    EXPECT_EQ(Streak(), 7);
    EXPECT_FALSE(Ready()) << "the day paid ahead of time is not paid again";
    SaveOn(12);
    EXPECT_EQ(Streak(), 8);
    // This collection is what keeps the tile closed when the clock comes back to the 12th further
    // down.
    CollectAll();

    // From the 12th to the 20th is a gap, so the streak drops to 1. The 8 it replaces has to be
    // remembered, as the clock's return brings it back.
    SaveOn(20);  // days ahead: the streak looks broken and restarts
    ASSERT_EQ(Streak(), 1);
    EXPECT_EQ(CollectAll(), 2 * 100);
    SaveOn(12, 20);  // back to the true day: the earned streak comes back, already paid today
    EXPECT_EQ(Streak(), 8);
    EXPECT_FALSE(Ready());
    EXPECT_EQ(CollectAll(), 0);
    SaveOn(13);
    EXPECT_EQ(Streak(), 9);
    EXPECT_TRUE(Ready());
}

TEST_F(DailyLoginTest, AStreakRestartedByATrueAbsenceStaysRestarted) {
    Streaking(5, 9);
    // The 10th to the 13th are missed and the clock never goes back, so the old streak of 5 must
    // not return: the count goes 1, 2, 3.
    SaveOn(14);
    ASSERT_EQ(Streak(), 1);
    SaveOn(15);
    SaveOn(16);
    EXPECT_EQ(Streak(), 3);
}

// ---- The advertisement rewards ----

TEST_F(DailyLoginTest, TheDrawnAdRewardFollowsItsTwoRolls) {
    struct Case {
        int a;
        int b;
        DailyRewardType type;
        int count;
    };
    // The first roll picks the kind: 14 still gives gems, 15 gives tickets. The second picks the
    // size: for gems 4 is the last roll for 75, 5 to 69 give 50 and 70 gives 35; for tickets 9
    // gives 10 and 10 gives 5. The potion field stays at Berserker for both kinds.
    for (const Case& c : {Case{0, 4, DailyRewardType::Gems, 75}, Case{14, 5, DailyRewardType::Gems, 50},
                          Case{14, 69, DailyRewardType::Gems, 50}, Case{3, 70, DailyRewardType::Gems, 35},
                          Case{15, 9, DailyRewardType::Tickets, 10}, Case{99, 10, DailyRewardType::Tickets, 5}}) {
        rolls.PushInts({c.a, c.b});
        const DailyReward reward = dailies.GenerateRandomDailyReward();
        EXPECT_EQ(reward, (DailyReward{static_cast<int>(c.type), c.count, static_cast<int>(PotionType::Berserker)}))
            << c.a << ", " << c.b;
    }
}

TEST_F(DailyLoginTest, EightAdRewardsADayThenNoneUntilTheNextDay) {
    // The rolls have to be scripted before the setup, because its first save already draws the
    // offer.
    rolls.PushInts({0, 0});  // the first save of the day deals 75 gems
    SetUpPlayer();
    ASSERT_EQ(dailies.CurrentDailyRewardNumber(), 1);
    ASSERT_EQ(dailies.GetCurrentDailyReward().count, 75);
    const int gems = controller.PeekPlayer()->Gems;
    const int tickets = controller.PeekPlayer()->Tickets;
    for (int ad = 1; ad <= DailyLoginController::AD_REWARDS_PER_DAY; ++ad) {
        // Each collection but the eighth draws the next offer, so no rolls are scripted for the
        // last one. That makes one payment of 75 gems and seven of 5 tickets.
        if (ad < DailyLoginController::AD_REWARDS_PER_DAY) rolls.PushInts({50, 50});  // every later one: 5 tickets
        EXPECT_EQ(dailies.AdRewardsLeftToday(), 9 - ad);
        EXPECT_TRUE(dailies.CollectDailyReward()) << "ad " << ad;
    }
    EXPECT_EQ(dailies.AdRewardsLeftToday(), 0);
    EXPECT_FALSE(dailies.CollectDailyReward()) << "a ninth pays nothing";
    const Player& player = *controller.PeekPlayer();
    EXPECT_EQ(player.Gems, gems + 75);
    EXPECT_EQ(player.Tickets, tickets + 7 * 5);
    // The refused ninth attempt is not counted as a watched advertisement.
    EXPECT_EQ(player.WatchedRewardedAds, 8);
    EXPECT_EQ(DeviceCopy()->WatchedRewardedAds, 8);

    SaveOn(9, 23);
    EXPECT_EQ(dailies.AdRewardsLeftToday(), 0);
    SaveOn(8);  // a clock moved back deals nothing
    EXPECT_EQ(dailies.AdRewardsLeftToday(), 0);
    // 20 is past the gem range and 3 is within the larger ticket size, so the new day opens with
    // 10 tickets.
    rolls.PushInts({20, 3});
    SaveOn(10);
    EXPECT_EQ(dailies.AdRewardsLeftToday(), 8);
    EXPECT_EQ(dailies.GetCurrentDailyReward(), (DailyReward{3, 10, 0}));
}

TEST_F(DailyLoginTest, TheOfferOnShowSurvivesARestartAndAMissingOneIsNothing) {
    rolls.PushInts({0, 50});
    SetUpPlayer();
    // A second controller on the same settings plays the part of a restart. It has to read the
    // offer back, not draw a new one; the 50 gems come from the rolls 0 and 50.
    DailyLoginController restarted(controller, settings, clock, rolls, calendar);
    EXPECT_EQ(restarted.GetCurrentDailyReward(), (DailyReward{1, 50, 0}));
    settings.DeleteKey(DailyLoginController::CURRENT_DAILY_REWARD_OBJECT);
    DailyLoginController forgotten(controller, settings, clock, rolls, calendar);
    EXPECT_EQ(forgotten.GetCurrentDailyReward(), DailyReward{});
    const int coins = controller.PeekPlayer()->Coins;
    // The collection still counts as successful with no stored offer, but it leaves the coins as
    // they were.
    EXPECT_TRUE(forgotten.CollectDailyReward());
    EXPECT_EQ(controller.PeekPlayer()->Coins, coins) << "a zero reward is zero coins";
}

}  // namespace
}  // namespace delvyn::test
