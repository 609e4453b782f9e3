// Worn gear with its upgrade levels and trinket bonuses; potions, trinkets, the bestiary and gifts.
#include <gtest/gtest.h>

#include "content/Loot.h"
#include "content/Potion.h"
#include "content/Trinket.h"
#include "profile/PotionController.h"
#include "profile/ProfileTestWorld.h"

namespace delvyn::test {
namespace {

// The bonuses and prices expected at one upgrade level.
struct UpgradeCase {
    int level;
    int damageBonus;
    int healthBonus;
    int weaponCost;
    int armorCost;
};

// ProfileTest is already a gtest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second testing::Test base.
class ProfileUpgradeTest : public ProfileTest, public testing::WithParamInterface<UpgradeCase> {};

// The starting weapon has damage 20 and the starting armour health 20.
TEST_P(ProfileUpgradeTest, BonusesAndPricesComeFromTheWornGear) {
    SetUpPlayer();
    const UpgradeCase& c = GetParam();
    EXPECT_EQ(controller.GetDamageBoost(c.level), c.damageBonus);
    EXPECT_EQ(controller.GetHealthBoost(c.level), c.healthBonus);
    EXPECT_EQ(controller.GetPlayerDamageWithBoost(c.level), 20 + c.damageBonus);
    EXPECT_EQ(controller.GetPlayerHealthWithBoost(c.level), 20 + c.healthBonus);
    EXPECT_EQ(controller.GetUpgradeCost(0, c.level), c.weaponCost);
    EXPECT_EQ(controller.GetUpgradeCost(1, c.level), c.armorCost);
    EXPECT_EQ(controller.GetUpgradeCost(7, c.level), c.armorCost);  // any other value is the armour
}

// Weapon and armour follow separate tables even with the same base of 20: at level 2 the bonuses
// are 6 and 5. Prices do not rise steadily with the level; they reach 360 and 320 at level 2 and
// fall to 35 and 30 at level 3.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileUpgradeTest,
                         testing::Values(UpgradeCase{0, 0, 0, 20, 20}, UpgradeCase{1, 3, 3, 220, 200},
                                         UpgradeCase{2, 6, 5, 360, 320}, UpgradeCase{3, 9, 7, 35, 30}));

TEST_F(ProfileTest, WornWeaponIsCopiedWithItsUpgradeBonus) {
    Player start = SamplePlayer();
    start.DamageBoost = 2;
    SetUpPlayer(start);

    // With 0 as the level, the player's own boost of 2 applies and gives 20 + 6 = 26. The call
    // with 3 further down uses that level instead and gives 20 + 9 = 29.
    Loot weapon = controller.GetPlayerLootByType(LootType::Weapon, 0);
    EXPECT_EQ(weapon.LootID, 1);
    EXPECT_EQ(weapon.Name, "Rusty Sword");
    EXPECT_EQ(weapon.InGameImageKey, "sword");
    EXPECT_EQ(weapon.WeaponType, WeaponType::Sword);
    EXPECT_EQ(weapon.StatusID, 3);
    EXPECT_EQ(weapon.Description, "Old");
    EXPECT_EQ(weapon.Damage, 26);  // the player's own level 2
    EXPECT_EQ(controller.GetPlayerLootByType(LootType::Weapon, 3).Damage, 29);
    // The catalogue's record is untouched.
    EXPECT_EQ(catalogue.GetLootByID(1)->Damage, 20);
    // The plain value ignores the boost of 2 that the player has.
    EXPECT_EQ(controller.GetPlayerDamageWithoutBoost(), 20);
}

TEST_F(ProfileTest, WornArmourIsCopiedWithItsUpgradeBonusAndTrinketsAreNotLoot) {
    Player start = SamplePlayer();
    start.HealthBoost = 1;
    SetUpPlayer(start);

    Loot armor = controller.GetPlayerLootByType(LootType::Armor, 0);
    EXPECT_EQ(armor.LootID, 2);
    EXPECT_EQ(armor.Health, 23);
    EXPECT_EQ(armor.Damage, 0);
    // Asking for the worn trinket as loot gives a default Loot, not an error.
    EXPECT_EQ(controller.GetPlayerLootByType(LootType::Trinket, 0), Loot{});
}

// The base damage and health expected with one trinket worn, both gear slots being at level 1.
struct TrinketCase {
    int trinketID;
    int baseDamage;
    int baseHealth;
};

class ProfileTrinketBonusTest : public ProfileTest, public testing::WithParamInterface<TrinketCase> {};

TEST_P(ProfileTrinketBonusTest, AddsTheWornTrinketsBonusOverTheUnupgradedBase) {
    Player start = SamplePlayer();
    start.TrinketID = GetParam().trinketID;
    start.DamageBoost = 1;  // 20 + 3
    start.HealthBoost = 1;  // 20 + 3
    SetUpPlayer(start);
    // The trinket's share is taken from the plain 20 and added to the upgraded 23. For trinket 2
    // that is 23 + 5 = 28; taken from 23 it would be ceiling(28.75) = 29. Trinket 3 gives 23 + 10
    // = 33 health in the same way. An id of 99 adds nothing.
    EXPECT_EQ(controller.GetPlayerBaseDamage(), GetParam().baseDamage);
    EXPECT_EQ(controller.GetPlayerBaseHealth(), GetParam().baseHealth);
}

// Trinket 2: ceiling(1.25 x 20) - 20 = 5 damage; trinket 3: ceiling(1.5 x 20) - 20 = 10 health.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileTrinketBonusTest,
                         testing::Values(TrinketCase{1, 23, 23}, TrinketCase{2, 28, 23}, TrinketCase{3, 23, 33},
                                         TrinketCase{99, 23, 23}));

TEST_F(ProfileTest, EquippingNewGearStartsItsSlotAtLevelZero) {
    Player start = SamplePlayer();
    start.DamageBoost = 3;
    start.HealthBoost = 2;
    Player& player = SetUpPlayer(start);

    // A new weapon clears the weapon's boost and leaves the armour's at 2, since the old level
    // belonged to the replaced item. The weapon read back below therefore has damage 35 with no
    // bonus carried over from level 3.
    controller.UpdatePlayerLoot(*catalogue.GetLootByID(14));
    EXPECT_EQ(player.WeaponID, 14);
    EXPECT_EQ(player.DamageBoost, 0);
    EXPECT_EQ(player.HealthBoost, 2);
    EXPECT_EQ(controller.GetPlayerLootByType(LootType::Weapon, 0).Damage, 35);

    controller.UpdatePlayerLoot(*catalogue.GetLootByID(22));
    EXPECT_EQ(player.ArmorID, 22);
    EXPECT_EQ(player.HealthBoost, 0);

    // The id and the type are enough to equip a trinket; this Loot is built by hand and does not
    // come from the catalogue.
    Loot trinketLoot;
    trinketLoot.LootID = 3;
    trinketLoot.LootType = LootType::Trinket;
    controller.UpdatePlayerLoot(trinketLoot);
    EXPECT_EQ(player.TrinketID, 3);
    // The equip calls save by themselves, so the device copy already has the new weapon without a
    // separate save.
    EXPECT_EQ(DeviceCopy()->WeaponID, 14);
}

TEST_F(ProfileTest, SetPlayerBoostPicksTheSlot) {
    Player& player = SetUpPlayer();
    controller.SetPlayerBoost(0, 2);
    controller.SetPlayerBoost(1, 3);
    EXPECT_EQ(player.DamageBoost, 2);
    EXPECT_EQ(player.HealthBoost, 3);
    // Slot 0 is the weapon and any other number is taken as the armour, so slot 5 overwrites the 3
    // set above with 1.
    controller.SetPlayerBoost(5, 1);
    EXPECT_EQ(player.HealthBoost, 1);
}

TEST_F(ProfileTest, SeenEquipmentIsASet) {
    SetUpPlayer();
    controller.SeeEquipmentByID(14);
    controller.SeeEquipmentByID(14);
    controller.SeeEquipmentByID(1);
    // The 2 is not added by this test, so it was there beforehand. The second 14 and the 1 change
    // nothing.
    EXPECT_EQ(controller.GetSeenEquipment(), (std::vector<int>{1, 2, 14}));
    EXPECT_TRUE(controller.HasSeenEquipByID(14));
    EXPECT_FALSE(controller.HasSeenEquipByID(22));
    // Saved with the next save.
    controller.UpdateLocalPlayer();
    // Seeing equipment does not save on its own, so the list reaches the device through the
    // UpdateLocalPlayer call above.
    EXPECT_EQ(DeviceCopy()->SeenEquipment, "[1,2,14]");
}

TEST_F(ProfileTest, PotionCountsPerType) {
    Player& player = SetUpPlayer();
    controller.AddPotionsToPlayer(PotionType::Barrier, 3);
    controller.UsePotionByType(PotionType::Barrier);
    EXPECT_EQ(controller.GetPlayerPotionCountByType(PotionType::Barrier), 2);
    EXPECT_EQ(player.PotionCounts->BarrierPotionCount, 2);
    EXPECT_EQ(controller.GetPlayerPotionCountByType(PotionType::Swiftness), 0);

    // A value outside the enum must be harmless in the three potion calls: nothing is counted,
    // nothing is saved and the count reads 0.
    const auto unknown = static_cast<PotionType>(9);
    const int savesBefore = SavesSinceSetUp();
    controller.AddPotionsToPlayer(unknown, 5);
    controller.UsePotionByType(unknown);
    EXPECT_EQ(controller.GetPlayerPotionCountByType(unknown), 0);
    EXPECT_EQ(SavesSinceSetUp(), savesBefore);
    // Comparing the whole struct shows that the unknown type did not spill into another counter;
    // the 2 is the barrier count left from above.
    EXPECT_EQ(player.PotionCounts, (PlayerPotionCount{0, 0, 0, 2, 0, 0, 0, 0}));
}

TEST_F(ProfileTest, ARecordWithoutPotionCountsGainsThemOnTheFirstPotion) {
    Player start = SamplePlayer();
    start.PotionCounts.reset();
    Player& player = SetUpPlayer(start);
    // Reading a count must work while the record has no counts at all. It gives 0, and the first
    // potion added creates the struct.
    EXPECT_EQ(controller.GetPlayerPotionCountByType(PotionType::Fortune), 0);
    controller.AddPotionsToPlayer(PotionType::Fortune, 1);
    ASSERT_TRUE(player.PotionCounts);
    EXPECT_EQ(player.PotionCounts->FortunePotionCount, 1);
}

TEST_F(ProfileTest, BuyingPotionsWithGemsPaysTheSalePriceForEach) {
    Player& player = SetUpPlayer();
    controller.BuyPotionByType(*catalogue.GetPotionByType(PotionType::Fortune), 3, true);
    // Three potions cost 24 gems, so the sale price is 8 each. Coins must stay at 500, as the last
    // check shows.
    EXPECT_EQ(player.Gems, 100 - 24);
    EXPECT_EQ(controller.GetStatByName("Gems Spent"), 24);
    EXPECT_EQ(controller.GetPlayerPotionCountByType(PotionType::Fortune), 3);
    EXPECT_EQ(player.Coins, 500);
}

TEST_F(ProfileTest, BuyingPotionsWithCoinsPaysTheShopsPriceAtThePlayersLevel) {
    Player& player = SetUpPlayer();
    const Potion& berserker = *catalogue.GetPotionByType(PotionType::Berserker);
    const int price = PotionController::CoinCostAtLevel(berserker, player.Level);
    // With a price of 0 the balance and statistic checks below would hold even if nothing were
    // charged.
    ASSERT_GT(price, 0);
    controller.BuyPotionByType(berserker, 2, false);
    EXPECT_EQ(player.Coins, 500 - 2 * price);
    EXPECT_EQ(controller.GetStatByName("Coins Spent"), 2 * price);
    EXPECT_EQ(controller.GetPlayerPotionCountByType(PotionType::Berserker), 2);
    EXPECT_EQ(player.Gems, 100);
}

TEST_F(ProfileTest, BuyingATrinketPaysGemsAndOwnsIt) {
    Player& player = SetUpPlayer();
    controller.BuyTrinketByID(*catalogue.GetTrinketByID(2));
    // The trinket costs 40 gems, so 100 falls to 60, and the same 40 is counted as spent.
    EXPECT_EQ(player.Gems, 60);
    EXPECT_EQ(controller.GetStatByName("Gems Spent"), 40);
    EXPECT_EQ(controller.GetEquippedTrinketIDs(), (std::vector<int>{1, 2}));
    EXPECT_EQ(DeviceCopy()->UnlockedTrinkets, "[1,2]");
    // The copy that was sent must already own the trinket. A purchase sends once, so the list has
    // to be changed before that copy goes out; otherwise the receiver would see the gems gone and
    // no trinket.
    EXPECT_EQ(sender.sent.back().player.UnlockedTrinkets, "[1,2]");

    controller.EquipTrinketByID(2);
    EXPECT_EQ(player.TrinketID, 2);
}

TEST_F(ProfileTest, ATrinketListThatDoesNotReadTakesNoGems) {
    Player start = SamplePlayer();
    start.UnlockedTrinkets = "{broken";
    Player& player = SetUpPlayer(start);
    controller.BuyTrinketByID(*catalogue.GetTrinketByID(2));
    // The list is found unreadable before any gems are taken, so the player does not pay for a
    // trinket that cannot be recorded. The broken text is kept, and no save takes place.
    EXPECT_EQ(player.Gems, 100);
    EXPECT_EQ(player.UnlockedTrinkets, "{broken");
    EXPECT_EQ(SavesSinceSetUp(), 0);
    EXPECT_TRUE(controller.GetEquippedTrinketIDs().empty());
}

TEST_F(ProfileTest, MetEnemiesAreListedOnce) {
    Player& player = SetUpPlayer();
    controller.AddSeenEnemyByID(101);
    controller.AddSeenEnemyByID(101);
    // Enemy 100 was in the list beforehand; 101 is added once although it is reported twice.
    EXPECT_EQ(player.EnemiesList, "[100,101]");
    EXPECT_TRUE(controller.SeenEnemy(101));
    EXPECT_FALSE(controller.SeenEnemy(102));
}

TEST_F(ProfileTest, GoldenEnemiesStartFromANullListAndCountWithoutAZero) {
    Player start = SamplePlayer();
    start.GoldenEnemiesList.Reset();
    Player& player = SetUpPlayer(start);
    EXPECT_EQ(controller.GetTotalGoldenEnemies(), 0);

    // A null list becomes "[100]" on the first defeat, and the repeat leaves it alone.
    controller.AddDefeatedGoldenEnemyByID(100);
    controller.AddDefeatedGoldenEnemyByID(100);
    EXPECT_EQ(player.GoldenEnemiesList, "[100]");
    EXPECT_TRUE(controller.SeenGoldenEnemy(100));
    EXPECT_FALSE(controller.SeenGoldenEnemy(101));

    // The list has four entries and one 0 is taken off, which gives 3. An empty text counts as 0
    // and must not go below it.
    player.GoldenEnemiesList = "[0,100,0,101]";
    EXPECT_EQ(controller.GetTotalGoldenEnemies(), 3);  // one 0 is dropped, the other counts
    player.GoldenEnemiesList = "";
    EXPECT_EQ(controller.GetTotalGoldenEnemies(), 0);
}

TEST_F(ProfileTest, TheLastGoldenEnemyMatchesTheCatalogueCount) {
    Player start = SamplePlayer();
    start.GoldenEnemiesList = "[0,100,101]";
    SetUpPlayer(start);
    EXPECT_FALSE(controller.IsLastGolden());
    // "[0,100,101]" counts as 2 because its 0 is left out. Enemy 102 raises the count to 3, and
    // there IsLastGolden turns true.
    controller.AddDefeatedGoldenEnemyByID(102);
    EXPECT_TRUE(controller.IsLastGolden());
}

TEST_F(ProfileTest, ClaimedGiftsByName) {
    Player& player = SetUpPlayer();
    EXPECT_FALSE(controller.HasGiftByGiftName("Winter \"Cheer\""));
    controller.AddGiftToPlayer("Winter \"Cheer\"");
    EXPECT_TRUE(controller.HasGiftByGiftName("Winter \"Cheer\""));
    // The whole name must match, so the beginning of a claimed name is not enough.
    EXPECT_FALSE(controller.HasGiftByGiftName("Winter"));
    EXPECT_EQ(player.ClaimedGiftsList, R"(["Winter \"Cheer\""])");
    EXPECT_EQ(DeviceCopy()->ClaimedGiftsList, player.ClaimedGiftsList);
}

}  // namespace
}  // namespace delvyn::test
