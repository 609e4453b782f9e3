/*
 * Checks what boost levels cost and what they give. The price tests call BoostMath directly,
 * comparing single levels with fixed numbers and the power formula, then spans with the sum of
 * their levels. The last test goes through the controller, where a new level must reach the device
 * copy and the sender.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "profile/BoostMath.h"
#include "profile/ProfileTestWorld.h"

namespace delvyn::test {
namespace {

struct PriceRow {
    int level;
    int coins;
    int gems;
};

TEST(BoostMathTest, PricesFollowTheBandsOfTheTable) {
    // 1 and 2 are the telling rows; 29/30 and 40/41 sit on band edges; 75/76 is the fall after the steep band.
    const PriceRow rows[] = {{1, 400, 30}, {2, 1200, 40}, {0, 0, 0}};
    for (const PriceRow& row : rows) {
        EXPECT_EQ(BoostMath::CoinPrice(row.level), row.coins) << "level " << row.level;
        EXPECT_EQ(BoostMath::GemPrice(row.level), row.gems) << "level " << row.level;
    }
    // Level 40 is still priced in the 30-40 band (600 x 40^1.7), level 41 in the next one.
    EXPECT_EQ(BoostMath::CoinPrice(40), static_cast<int>(600.0f * std::pow(40.0f, 1.7f)) / 50 * 50);
    EXPECT_EQ(BoostMath::CoinPrice(41), static_cast<int>(800.0f * std::pow(41.0f, 1.8f)) / 50 * 50);
    EXPECT_GT(BoostMath::CoinPrice(51), BoostMath::CoinPrice(76));
    EXPECT_GT(BoostMath::CoinPrice(75), BoostMath::CoinPrice(76));
    // The gem exponent steps from 1.1 to 1.2 at level 30.
    EXPECT_EQ(BoostMath::GemPrice(29), (static_cast<int>(8.0f * std::pow(29.0f, 1.1f)) + 25) / 10 * 10);
    // Gem prices add 25 before the cut to tens: level 2 is 8 x 2^1.1 = 17.1, truncated to 17, then
    // 42, then 40 as in the table above.
    EXPECT_EQ(BoostMath::GemPrice(30), (static_cast<int>(8.0f * std::pow(30.0f, 1.2f)) + 25) / 10 * 10);
    for (int level = 1; level <= BoostMath::MAX_LEVEL; ++level) {
        EXPECT_EQ(BoostMath::CoinPrice(level) % 50, 0);
        EXPECT_EQ(BoostMath::GemPrice(level) % 10, 0);
    }
}

TEST(BoostMathTest, SeveralLevelsCostTheSumOfTheirOwnPrices) {
    // The span leaves out its lower bound and takes in its upper one, which is why 5 to 5 is empty
    // and costs 0.
    EXPECT_EQ(BoostMath::CoinPriceBetween(28, 31),
              BoostMath::CoinPrice(29) + BoostMath::CoinPrice(30) + BoostMath::CoinPrice(31));
    EXPECT_EQ(BoostMath::GemPriceBetween(28, 31),
              BoostMath::GemPrice(29) + BoostMath::GemPrice(30) + BoostMath::GemPrice(31));
    EXPECT_EQ(BoostMath::CoinPriceBetween(5, 5), 0);
}

TEST_F(ProfileTest, BoostLevelsAreStoredSavedAndSentAndGiveTheirMultipliers) {
    SetUpPlayer();
    controller.SetPlayerExpBoost(5);
    EXPECT_EQ(controller.GetCurrentExpBoost(), 5);
    EXPECT_FLOAT_EQ(controller.GetCurrentExpBoostMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(controller.GetCurrentExpBoostPercent(0), 50.0f);
    // The argument is a level of its own, not an addition to level 5: 7 gives 70, while 0 falls
    // back to the current level.
    EXPECT_FLOAT_EQ(controller.GetCurrentExpBoostPercent(7), 70.0f);
    EXPECT_EQ(DeviceCopy()->ExperienceBoost, 5);
    const size_t sends = sender.sent.size();
    // A level above the range is cut to MAX_LEVEL, and the change still makes exactly one send.
    controller.SetPlayerCoinBoost(250);
    EXPECT_EQ(controller.GetCurrentCoinBoost(), BoostMath::MAX_LEVEL);
    EXPECT_EQ(sender.sent.size(), sends + 1);
    EXPECT_EQ(controller.GetCurrentExpBoost(), 5);
}

}  // namespace
}  // namespace delvyn::test
