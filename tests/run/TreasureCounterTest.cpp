// The run's coin and gear counters: counting up in tenths and draining on death.
#include "run/DungeonTreasureUIController.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

class TreasureCounterTest : public RunTest {
protected:
    // No zone is started: the counters are driven straight through loot. The player has to be set
    // up before loot.Setup, which takes the current one.
    TreasureCounterTest() : treasure(world.Get<DungeonTreasureUIController>()) {
        SetUpPlayer();
        loot.Setup(Current());
    }

    // The values a counter shows, one per change, until it stops changing for `quiet` seconds.
    std::vector<int> Watch(const TreasureCounter& counter, double seconds) {
        std::vector<int> seen;
        // The watch lasts for the full time given, even when the counter has come to rest. The
        // first entry is the value on entry; after that only changes are added.
        const double end = Now() + seconds;
        RunUntil([&] {
            if (seen.empty() || seen.back() != counter.Shown()) seen.push_back(counter.Shown());
            return Now() >= end;
        });
        return seen;
    }

    DungeonTreasureUIController& treasure;
};

TEST_F(TreasureCounterTest, CountsUpInTenthsEveryTwentiethOfASecond) {
    loot.AddCoins(25);
    const std::vector<int> seen = Watch(treasure.Coins(), 1.0);
    // A tenth of 25 is 2.5, taken as 3. Eight steps reach 24 and the ninth stops at 25 instead of
    // 27; at 0.05 s a step that is about 0.45 s, well within the second watched.
    EXPECT_EQ(seen, (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 21, 24, 25}));
    EXPECT_EQ(RequireText(gameflow.DungeonRoot(), "treasure/coinsText").Text(), "25");
}

TEST_F(TreasureCounterTest, DeathDrainsCoinsInTwentiethsAndGearOneAtATime) {
    loot.AddCoins(25);
    loot.AddTreasure({*catalogue.GetLootByID(3), *catalogue.GetLootByID(3), *catalogue.GetLootByID(4)});
    // Lets both counters finish counting up, so that the drain starts from 25 and 3.
    Advance(1.0);
    ASSERT_EQ(treasure.Coins().Shown(), 25);
    ASSERT_EQ(treasure.Treasure().Shown(), 3);
    const double start = Now();
    loot.DeathLoot();
    std::vector<int> coins;
    std::vector<double> gearTimes;
    int lastGear = 3;
    RunUntil([&] {
        if (coins.empty() || coins.back() != treasure.Coins().Shown()) coins.push_back(treasure.Coins().Shown());
        if (treasure.Treasure().Shown() != lastGear) {
            lastGear = treasure.Treasure().Shown();
            gearTimes.push_back(Now() - start);
        }
        return !treasure.Coins().Draining() && !treasure.Treasure().Draining();
    });
    // 25 in steps of 2: thirteen steps, the last one stopping at 0.
    EXPECT_EQ(coins, (std::vector<int>{25, 23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1, 0}));
    ASSERT_EQ(gearTimes.size(), 3u);
    // The first piece goes after half a second and the others follow 0.3 s apart.
    EXPECT_NEAR(gearTimes[0], 0.5, 0.01);
    EXPECT_NEAR(gearTimes[1], 0.8, 0.01);
    EXPECT_NEAR(gearTimes[2], 1.1, 0.01);
}

TEST_F(TreasureCounterTest, BurstsShowForASecond) {
    loot.ExplodeCoins();
    EXPECT_TRUE(treasure.CoinsBurst().IsShown());
    // The checks at 0.99 s and 1.01 s bracket the end of the burst.
    Advance(0.99);
    EXPECT_TRUE(treasure.CoinsBurst().IsShown());
    Advance(0.02);
    EXPECT_FALSE(treasure.CoinsBurst().IsShown());
}

}  // namespace
}  // namespace delvyn::test
