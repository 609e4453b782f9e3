// The experience bar: the run's layer during a run, the banked layer catching up level by level
// with rewards on leaving, and the drain on death.
#include "run/DungeonExpUIController.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

// Feeds experience into the run's loot and watches the experience bar animate towards it, on a
// simulated clock that the tests advance. The bar has two fills: the banked one, which moves when
// the run is finished, and the run's own, which grows with kills and drains on death. Tests start
// from a chosen level and experience, add some, then wait for the bar to stop or for the callback,
// and compare fills, timings and the player's gems and coins.
class DungeonExpTest : public RunTest {
protected:
    DungeonExpTest() : exp(world.Get<DungeonExpUIController>()) {}

    void StartWith(int level, int experience) {
        Player record = RunTestPlayer();
        record.Level = level;
        record.Experience = experience;
        // The player record must be in place first, because the loot is set up from Current().
        SetUpPlayer(record);
        loot.Setup(Current());
    }

    DungeonExpUIController& exp;
};

TEST(LevelRewards, GemsAndCoinsByLevelReached) {
    // Columns are level, gems, coins. The rows fit one step per five levels, 5 gems and 25 coins
    // each, with at least one step: 99 gives 19 steps, so 475 coins. Gems stop at 50 and coins at
    // 500.
    const int table[][3] = {{2, 5, 25},    {9, 5, 25},    {10, 10, 50},   {14, 10, 50},  {15, 15, 75},
                            {50, 50, 250}, {99, 50, 475}, {100, 50, 500}, {140, 50, 500}};
    for (const auto& row : table) {
        EXPECT_EQ(DungeonExpUIController::RewardGems(row[0]), row[1]) << row[0];
        EXPECT_EQ(DungeonExpUIController::RewardCoins(row[0]), row[2]) << row[0];
    }
}

TEST_F(DungeonExpTest, TheRunLayerGrowsWithKillsAndStopsAtAFullBar) {
    StartWith(1, 6);  // 6 of 30
    EXPECT_FLOAT_EQ(exp.PlayerCurrentExpFill(), 0.2f);
    loot.AddExperience(6);
    ASSERT_TRUE(RunUntil([&] { return !exp.IsMoving(); }));
    EXPECT_NEAR(exp.DungeonExpFill(), 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(exp.PlayerCurrentExpFill(), 0.2f);
    // 12 of 30 is already held, so 60 more makes 72: the fill stops at 1 and 42 goes to
    // overflowExp.
    loot.AddExperience(60);
    ASSERT_TRUE(RunUntil([&] { return !exp.IsMoving(); }));
    EXPECT_FLOAT_EQ(exp.DungeonExpFill(), 1.0f);
    EXPECT_FLOAT_EQ(exp.overflowExp, 42.0f);
}

TEST_F(DungeonExpTest, NoExperienceMeansNoAnimation) {
    StartWith(1, 0);
    bool done = false;
    loot.FinishGameExp([&] { done = true; });
    // Checked without advancing time, so the callback has to run inside FinishGameExp itself.
    EXPECT_TRUE(done);
}

TEST_F(DungeonExpTest, ExactlyCompletingALevelLevelsUpOnceThenEnds) {
    StartWith(1, 10);
    // 10 + 20 is exactly the 30 that level 1 needs, leaving level 2 with an empty bar.
    loot.AddExperience(20);
    const int gems = Current().Gems;
    const int coins = Current().Coins;
    int ended = 0;
    loot.FinishGameExp([&] { ++ended; });
    ASSERT_TRUE(RunUntil([&] { return ended > 0; }));
    // Three more seconds give a repeated callback or a second level-up time to appear.
    Advance(3.0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(exp.LevelUpsShown(), 1);
    EXPECT_EQ(exp.currentLevel, 2);
    EXPECT_FLOAT_EQ(exp.PlayerCurrentExpFill(), 0.0f);
    EXPECT_EQ(Current().Gems, gems + 5);
    EXPECT_EQ(Current().Coins, coins + 25);
    EXPECT_EQ(RequireText(gameflow.DungeonRoot(), "expBar/levelText").Text(), "2");
}

TEST_F(DungeonExpTest, SeveralLevelsAtOnceEachPayWithPausesBetween) {
    StartWith(1, 0);
    // Completes levels 1, 2 and 3 and leaves 5 of the 80 that level 4 needs.
    loot.AddExperience(30 + 40 + 50 + 5);
    const int gems = Current().Gems;
    const double start = Now();
    double ended = -1.0;
    loot.FinishGameExp([&] { ended = Now(); });
    std::vector<double> levelUps;
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(RunUntil([&] { return exp.LevelUpsShown() >= n; }));
        levelUps.push_back(Now() - start);
    }
    ASSERT_TRUE(RunUntil([&] { return ended >= 0.0; }));
    // Each level's bar fills from 0 at 0.25 per second, after half a second's pause.
    EXPECT_NEAR(levelUps[0], 4.0, 0.02);
    EXPECT_NEAR(levelUps[1], 8.5, 0.02);
    EXPECT_NEAR(levelUps[2], 13.0, 0.02);
    // The last stretch is 5 / 80 = 0.0625 of a bar, 0.25 s at that speed, so the end comes at
    // 13.75 s.
    EXPECT_NEAR(ended - start, 13.0 + 0.5 + (5.0 / 80.0) / 0.25, 0.02);
    EXPECT_EQ(exp.currentLevel, 4);
    EXPECT_EQ(Current().Gems, gems + 15);
}

TEST_F(DungeonExpTest, DeathDrainsTheRunLayerBackToTheBankedOne) {
    StartWith(1, 0);
    loot.AddExperience(15);
    // The fill has to settle at 15 / 30 = 0.5 first, since the drain is timed from there: 0.5 at
    // 0.123 per second takes about 4.07 s.
    ASSERT_TRUE(RunUntil([&] { return !exp.IsMoving(); }));
    const double start = Now();
    bool drained = false;
    loot.DeathExp([&] { drained = true; });
    ASSERT_TRUE(RunUntil([&] { return drained; }));
    EXPECT_NEAR(Now() - start, 0.5 / 0.123, 0.02);
    EXPECT_FLOAT_EQ(exp.DungeonExpFill(), 0.0f);
    Node& bar = RequireNode(gameflow.DungeonRoot(), "expBar/dungeonExpBar");
    EXPECT_EQ(bar.GetAnimator()->TimesTriggered("death"), 1);
    EXPECT_EQ(bar.GetAnimator()->TimesTriggered("back"), 1);
    EXPECT_EQ(Current().Experience, 0);
}

}  // namespace
}  // namespace delvyn::test
