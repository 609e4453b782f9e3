// The in-run player: set-up from gear, healing, endurance, potion charges and the coin arithmetic
// of boosts and fortune.
#include "profile/PlayerStatistics.h"
#include "run/PlayerCardController.h"
#include "profile/PotionController.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

using InGamePlayerTest = RunTest;

TEST_F(InGamePlayerTest, SetupTakesGearUpgradesAndTrinket) {
    Player record = RunTestPlayer();
    record.DamageBoost = 1;  // ceiling(10 x 1.5965968 / 12) = 2
    record.TrinketID = 4;    // damage x1.5 of the base 10: +5
    SetUpPlayer(record);
    player.SetupPlayer();
    EXPECT_EQ(player.currentWeapon.Damage, 12);
    // The trinket takes its half from the base damage: 12 + 5 = 17. Taken from the upgraded 12 it
    // would give 18.
    EXPECT_EQ(player.currentDamage, 17);
    EXPECT_EQ(player.maxHealth, 40);
    EXPECT_EQ(player.currentHealth, 40);
    EXPECT_FALSE(player.HasStatus());
}

TEST_F(InGamePlayerTest, RestingHealsUpToTheMaximumOnly) {
    SetUpPlayer();
    player.SetupPlayer();
    player.currentHealth = 30;
    player.HealPlayer(25);
    EXPECT_EQ(player.currentHealth, 40);
    // From 30, a heal of 25 would reach 55, so it stops at 40 and the card shows the 10 really
    // gained.
    EXPECT_EQ(world.Get<PlayerCardController>().FlyoffText(), "+10");
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::TIMES_RESTED), 1);
    // A heal at full health does not count as a rest, so the statistic stays at 1.
    player.HealPlayer(25);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::TIMES_RESTED), 1);
}

TEST_F(InGamePlayerTest, EnduranceBuffsAbsorbInTheOrderDrunk) {
    SetUpPlayer();
    player.SetupPlayer();
    player.AddHealthForDuration(5, 2);
    player.AddHealthForDuration(8, 2);
    EXPECT_EQ(player.ShownHealth(), 53);
    // The hit of 10 uses up the first buff's 5, then takes 5 of the second's 8. That leaves one
    // buff of 3 and the health below it untouched.
    EXPECT_FALSE(player.DamagePlayer(10, StatusType::None));
    ASSERT_EQ(player.healthBuffs.size(), 1u);
    EXPECT_EQ(player.healthBuffs[0].health, 3);
    EXPECT_EQ(player.currentHealth, 40);
    // The last 3 of the buff absorb part of the 5 and the other 2 reach the health: 40 - 2 = 38.
    EXPECT_FALSE(player.DamagePlayer(5, StatusType::None));
    EXPECT_TRUE(player.healthBuffs.empty());
    EXPECT_EQ(player.currentHealth, 38);
}

TEST_F(InGamePlayerTest, ChargesAddUpAndAreUsedOneAtATime) {
    SetUpPlayer();
    player.SetupPlayer();
    // The two amounts add up to 1 + 2 = 3 charges. Each BlockedDamage call that returns true
    // spends one, which is what ends the loop below.
    player.AddBarrierForDuration(1);
    player.AddBarrierForDuration(2);
    int blocked = 0;
    while (player.BlockedDamage()) ++blocked;
    EXPECT_EQ(blocked, 3);
    player.AddFortuneForDuration(1);
    EXPECT_TRUE(player.CheckIfFortunate());
    EXPECT_TRUE(player.CheckIfFortunate());  // looking uses nothing
    EXPECT_TRUE(player.IsFortunate());
    EXPECT_FALSE(player.CheckIfFortunate());
}

TEST_F(InGamePlayerTest, DamageShowsWithBuffsAndMissesShowTheMark) {
    SetUpPlayer();
    player.SetupPlayer();
    PlayerCardController& card = world.Get<PlayerCardController>();
    player.DamagePlayer(0, StatusType::Stun);
    EXPECT_TRUE(card.MissShown());
    Advance(0.61);
    EXPECT_FALSE(card.MissShown());
    player.DamagePlayer(4, StatusType::Poison);
    EXPECT_EQ(card.FlyoffText(), "-4");
    EXPECT_EQ(player.currentHealth, 36);
    player.AddDamageForDuration(3, 1);
    EXPECT_EQ(RequireText(card.Root(), "damageText").Text(), "13");
    // The buff was given a duration of 1, so a single tick ends it and the card falls back from 13
    // to 10.
    player.TickDownBuffs();
    EXPECT_EQ(RequireText(card.Root(), "damageText").Text(), "10");
}

TEST_F(InGamePlayerTest, ChestCoinsTakeTheCoinBoostThenTheFortuneCharge) {
    Player record = RunTestPlayer();
    record.CoinBoost = 5;  // x1.5
    record.Level = 10;     // fortune adds 0.4 of the coins
    SetUpPlayer(record);
    ASSERT_FLOAT_EQ(world.Get<PotionController>().GetFortuneCoinMultiplier(), 0.4f);
    StartZone(2);  // coin chests of 10
    player.AddFortuneForDuration(1);
    gameflow.ContinueButton();
    // The preview before the flip shows 10 + ceiling(0.4 x 10) and uses nothing.
    EXPECT_EQ(Top().CoinText(), "14");
    EXPECT_EQ(player.fortuneDuration, 1);
    ASSERT_TRUE(UntilChoice());
    // The boost comes first, 10 x 1.5 = 15, and fortune is then taken from the boosted coins, 0.4
    // x 15 = 6. Taken from the plain 10, fortune would add 4 and give 19.
    EXPECT_EQ(loot.earnedCoins, 21);  // 15, then 15 + ceiling(6)
    EXPECT_EQ(player.fortuneDuration, 0);
    ASSERT_TRUE(PlayTopCard());
    // The charge went on the first chest, so the second adds its boosted 15 alone, 36 in all.
    EXPECT_EQ(loot.earnedCoins, 21 + 15);
}

TEST_F(InGamePlayerTest, RestCardsHealDuringTheRun) {
    SetUpPlayer();
    StartZone(5);  // the rat is always on top, the campfire below
    random->PushInts({50, 50});
    ASSERT_TRUE(PlayTopCard());
    EXPECT_EQ(player.currentHealth, 37);
    ASSERT_TRUE(PlayTopCard());
    // The fight cost 3 health, and the campfire brings it back to the maximum of 40.
    EXPECT_EQ(player.currentHealth, 40);
    EXPECT_EQ(gameflow.state, RunState::DeckComplete);
}

TEST_F(InGamePlayerTest, LootScreenEquipChangesTheRecordButNotTheLiveNumbers) {
    SetUpPlayer();
    player.SetupPlayer();
    player.UpdatePlayerLoot(*catalogue.GetLootByID(3));
    EXPECT_EQ(player.currentWeapon.LootID, 3);
    // The worn weapon changes at once, but the damage worked out by SetupPlayer stays at 10.
    EXPECT_EQ(player.currentDamage, 10);
}

}  // namespace
}  // namespace delvyn::test
