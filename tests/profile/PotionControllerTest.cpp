/*
 * Checks the numbers and texts that the potion rules produce. The first two tests call static
 * functions with plain levels and gear values, so they need no world or player. The last runs on
 * the shared profile fixture and sets up a player first, because descriptions depend on that
 * player's level and worn gear.
 */
#include <gtest/gtest.h>

#include "content/Potion.h"
#include "profile/PotionController.h"
#include "profile/ProfileTestWorld.h"

namespace delvyn::test {
namespace {

// Both price fields get the same value, so an expected cost does not depend on which of the two
// the controller reads.
Potion Priced(PotionType type, int salePrice) {
    Potion potion;
    potion.PotionType = type;
    potion.SalePrice = salePrice;
    potion.CurrentPrice = salePrice;
    return potion;
}

struct CoinCase {
    PotionType type;
    int salePrice;
    int level;
    int coins;
};

TEST(PotionRulesTest, CoinPricesFollowTheLevelSteps) {
    // Costs go up to the next multiple of 50, as 209 giving 250 shows. Clairvoyance and Recovery
    // expect one cost at both of their levels, so level scaling must not reach them.
    const CoinCase cases[] = {
        {PotionType::Berserker, 5, 1, 50},    // k = 2: floor(2^1.2 x 4 x 5) = 45 -> 50
        {PotionType::Berserker, 5, 30, 150},  // k = 5: floor(5^1.2 x 20) = 137 -> 100 + 50
        {PotionType::Barrier, 8, 1, 150},     // k = 2: floor(2^1.2 x 64) = 147 -> 100 + 50
        {PotionType::Fortune, 6, 100, 250},   // k = 10: floor(10^1.2 x 13.2) = 209 -> 200 + 50
        {PotionType::Clairvoyance, 3, 1, 350}, {PotionType::Clairvoyance, 3, 80, 350},
        {PotionType::Recovery, 3, 1, 150},     {PotionType::Recovery, 3, 99, 150},
    };
    for (const CoinCase& c : cases) {
        EXPECT_EQ(PotionController::CoinCostAtLevel(Priced(c.type, c.salePrice), c.level), c.coins)
            << "type " << static_cast<int>(c.type) << " level " << c.level;
    }
}

TEST(PotionRulesTest, DurationsChangeAtTheirLevelBoundaries) {
    // Neighbouring levels are paired, 15 with 16 and 29 with 30, so a threshold moved by one level
    // fails.
    EXPECT_EQ(PotionController::BarrierDurationAt(15), 1);
    EXPECT_EQ(PotionController::BarrierDurationAt(16), 2);
    EXPECT_EQ(PotionController::SwiftnessDurationAt(29), 1);
    EXPECT_EQ(PotionController::SwiftnessDurationAt(30), 2);
    EXPECT_EQ(PotionController::BerserkerDurationAt(1), 1);
    EXPECT_EQ(PotionController::BerserkerDurationAt(21), 3);
    EXPECT_EQ(PotionController::EnduranceDurationAt(16), 2);
    EXPECT_EQ(PotionController::FortuneDurationAt(6), 2);
    EXPECT_EQ(PotionController::FortuneDurationAt(99), 5);
    // 0.1 + 0.05 x clamp(floor(L / 6), 1, 15) of the worn weapon, rounded up.
    EXPECT_EQ(PotionController::BerserkerDamageAt(1, 20), 3);
    // floor(100 / 6) = 16 is held at 15, so the share is 0.1 + 0.75 = 0.85 and 0.85 x 20 = 17.
    EXPECT_EQ(PotionController::BerserkerDamageAt(100, 20), 17);
    EXPECT_EQ(PotionController::EnduranceHealthAt(100, 20), 12);
    EXPECT_FLOAT_EQ(PotionController::FortuneMultiplierAt(1), 0.3f);
    EXPECT_FLOAT_EQ(PotionController::FortuneMultiplierAt(60), 1.2f);
}

TEST_F(ProfileTest, DescriptionsUseTheWornGearAndTheSingularForOne) {
    SetUpPlayer();  // level 1, Rusty Sword (20) and Cloth Vest (20)
    const PotionController potions(controller);
    EXPECT_EQ(potions.GetDescriptionByPotionType(PotionType::Berserker),
              "Increase damage by <color=#00c942>3</color> for 1 enemy card.");
    EXPECT_EQ(potions.GetDescriptionByPotionType(PotionType::Barrier), "Block all incoming damage for 1 enemy turn.");
    EXPECT_EQ(potions.GetDescriptionByPotionType(PotionType::Swiftness),
              "Attack before the enemy for <color=#FFE400>1</color> turn.");
    EXPECT_EQ(potions.GetDescriptionByPotionType(PotionType::Fortune),
              "Additional <color=#FFE400>1.3x coins </color> for 1 loot card.");
    // The level changes on the live record and potions is not rebuilt, so the new texts show that
    // the level is read at each call.
    controller.GetCurrentPlayer()->Level = 30;
    EXPECT_EQ(potions.GetDescriptionByPotionType(PotionType::Barrier), "Block all incoming damage for 2 enemy turns.");
    EXPECT_EQ(potions.GetDescriptionByPotionType(PotionType::Fortune),
              "Additional <color=#FFE400>1.8x coins </color> for 5 loot cards.");
    EXPECT_EQ(potions.GetPotionSpritesByType(PotionType::Recovery),
              (std::vector<std::string>{"potion_recovery", "potion_recovery_glow"}));
}

}  // namespace
}  // namespace delvyn::test
