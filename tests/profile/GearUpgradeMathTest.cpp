// Upgrade bonuses and prices, including the worked examples of the blacksmith.
#include <gtest/gtest.h>

#include <limits>

#include "profile/GearUpgradeMath.h"

namespace delvyn {
namespace {

struct BonusCase {
    int base;
    int level;
    int damageBonus;
    int healthBonus;
};

class ProfileUpgradeBonusTest : public testing::TestWithParam<BonusCase> {};

TEST_P(ProfileUpgradeBonusTest, MatchesTheFloatFormula) {
    EXPECT_EQ(GearUpgradeMath::DamageBonus(GetParam().base, GetParam().level), GetParam().damageBonus);
    EXPECT_EQ(GearUpgradeMath::HealthBonus(GetParam().base, GetParam().level), GetParam().healthBonus);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileUpgradeBonusTest,
    testing::Values(
        // Weapon damage 20: ceiling(2.6610) = 3, ceiling(5.0982) = 6, ceiling(8.1388) = 9.
        // Health 20: ceiling(20 * 1.5157166 / 12) = ceiling(2.526) = 3; 2^1.2 * 2 = 4.595 -> 5; 2^1.8 * 2 = 6.964 -> 7.
        BonusCase{20, 1, 3, 3}, BonusCase{20, 2, 6, 5}, BonusCase{20, 3, 9, 7}, BonusCase{20, 0, 0, 0},
        BonusCase{20, -1, 0, 0},
        // A weak item still gains at least its level.
        BonusCase{1, 1, 1, 1}, BonusCase{1, 2, 2, 2}, BonusCase{1, 3, 3, 3}, BonusCase{0, 3, 3, 3},
        // 120 * 1.5965968 / 12 = 15.965968 -> 16; 2^1.35 * 12 = 30.589 -> 31; 2^2.025 * 12 = 48.83 -> 49.
        // 120 * 1.5157166 / 12 = 15.157 -> 16; 2^1.2 * 12 = 27.57 -> 28; 2^1.8 * 12 = 41.79 -> 42.
        BonusCase{120, 1, 16, 16}, BonusCase{120, 2, 31, 28}, BonusCase{120, 3, 49, 42}));

struct CostCase {
    int base;
    int level;
    int weaponCost;
    int armorCost;
};

class ProfileUpgradeCostTest : public testing::TestWithParam<CostCase> {};

TEST_P(ProfileUpgradeCostTest, RoundsUpToTheNextMultiple) {
    EXPECT_EQ(GearUpgradeMath::WeaponUpgradeCost(GetParam().base, GetParam().level), GetParam().weaponCost);
    EXPECT_EQ(GearUpgradeMath::ArmorUpgradeCost(GetParam().base, GetParam().level), GetParam().armorCost);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileUpgradeCostTest,
    testing::Values(
        // Weapon damage 20: 200 -> 220 coins, 346.66669 -> 347 -> 360 coins, 30.000002 -> 31 -> 35 gems.
        // Armour health 20: base ceiling(17.39) = 18; 180 -> 200; 312 -> 320; 27.000002 -> 28 -> 30 gems.
        CostCase{20, 1, 220, 200}, CostCase{20, 2, 360, 320}, CostCase{20, 3, 35, 30},
        // An amount already on a multiple still rises to the next one: 15 / 7.5 * 75 = 150 -> 160.
        // 15 / 7.5 * 130 = 260 -> 280. Armour 15: base ceiling(13.04) = 14; 140 -> 160; 242.67 -> 243 -> 260.
        CostCase{15, 1, 160, 160}, CostCase{15, 2, 280, 260}, CostCase{15, 3, 25, 25}, CostCase{20, 0, 20, 20},
        CostCase{20, 4, 0, 0}, CostCase{20, -1, 0, 0},
        // Prices of absurdly strong gear stop at the largest int instead of wrapping negative.
        CostCase{std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        CostCase{std::numeric_limits<int>::max(), 3, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}));

}  // namespace
}  // namespace delvyn
