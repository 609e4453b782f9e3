// The end-of-run loot screen: selling, equipping with and without the question, the flips to the
// next open item and the way back to the town.
#include "profile/PlayerStatistics.h"
#include "run/EndGameLootAreaController.h"
#include "run/EndGameLootScreenController.h"
#include "run/RunTestWorld.h"
#include "shell/PotionConfirmMenuController.h"

namespace delvyn::test {
namespace {

// Opens the end-of-run loot screen with chosen items and follows each decision to the stored
// record, the zone totals and the return to town. The screen controller shows and hides the whole,
// the area controller holds the item list, the current index and the buttons, and the confirm
// dialog steps in before some equips. Selling or equipping closes an item; the area then moves on
// to the next open one, or heads for the town when none is left. Those moves take game time, so
// the tests wait with RunUntil before they read the next state.
class LootScreenTest : public RunTest {
protected:
    LootScreenTest()
        : screen(world.Get<EndGameLootScreenController>()),
          area(world.Get<EndGameLootAreaController>()),
          confirm(world.Get<PotionConfirmMenuController>()) {}

    // The record is stored and the live player set up before the screen opens, because the screen
    // compares finds with worn gear. Each id must exist in the catalogue, since the lookup result
    // is dereferenced directly. The loot is shown as coming from zone 3, which is why the tests
    // read ZoneProgress(3).
    void Open(Player record, const std::vector<int>& lootIDs) {
        SetUpPlayer(std::move(record));
        player.SetupPlayer();
        std::vector<Loot> items;
        items.reserve(lootIDs.size());
        for (int id : lootIDs) items.push_back(*catalogue.GetLootByID(id));
        screen.ShowScreen(items, 3, player, loot);
    }
    void Open(const std::vector<int>& lootIDs) { Open(RunTestPlayer(), lootIDs); }
    bool Interactable(const char* button) { return RequireNode(area.Root(), button).GetButton()->interactable; }

    EndGameLootScreenController& screen;
    EndGameLootAreaController& area;
    PotionConfirmMenuController& confirm;
};

TEST_F(LootScreenTest, ShowsTheFirstItemBesideTheWornOne) {
    Open({3, 4, 9});
    EXPECT_TRUE(screen.IsShown());
    EXPECT_TRUE(screen.hadLoot);
    EXPECT_EQ(area.CountText(), "1/3");
    EXPECT_EQ(area.FoundNameText(), "Iron Axe");
    EXPECT_EQ(RequireText(area.Root(), "equippedCard/nameText").Text(), "Rusty Sword");
    EXPECT_TRUE(RequireNode(area.Root(), "foundCard/badge/damageBadge/upArrow").ActiveSelf());
    EXPECT_TRUE(RequireNode(area.Root(), "equippedCard/badge/damageBadge/downArrow").ActiveSelf());
    EXPECT_TRUE(RequireNode(area.Root(), "leftArrow").ActiveSelf());
    // All three finds count for the zone as soon as the screen opens, while an item is marked as
    // seen when its own card is shown: 3 is, 4 is not yet.
    EXPECT_EQ(ZoneProgress(3).TotalLootGained, 3);
    EXPECT_TRUE(players.HasSeenEquipByID(3));
    EXPECT_FALSE(players.HasSeenEquipByID(4));
}

TEST_F(LootScreenTest, SaysWhatTheRunBankedDimsDecidedChoicesAndAnnouncesTheWayHome) {
    // The earnings are set before Open, which passes loot on to the screen.
    loot.earnedCoins = 1250;
    loot.earnedExp = 7;
    Open({3});
    EXPECT_EQ(RequireText(area.Root(), "bankedText").Text(), "THIS RUN BANKED 1,250 COINS AND 7 EXP");
    EXPECT_FLOAT_EQ(RequireNode(area.Root(), "sellButton").Opacity(), 1.0f);
    // This is the one find, so selling it leaves nothing open: the buttons dim, the return label
    // changes and the screen goes away by itself.
    area.SellLootButton();
    EXPECT_LT(RequireNode(area.Root(), "sellButton").Opacity(), 1.0f) << "a decided find shows no live buttons";
    EXPECT_LT(RequireNode(area.Root(), "equipButton").Opacity(), 1.0f);
    EXPECT_EQ(RequireText(area.Root(), "returnButton/label").Text(), EndGameLootAreaController::LEAVING_LABEL);
    ASSERT_TRUE(RunUntil([&] { return !screen.IsShown(); }, 5.0));
    // A second opening must put the normal label back, or the leaving text of the last visit would
    // still be there.
    Open({3});
    EXPECT_EQ(RequireText(area.Root(), "returnButton/label").Text(), EndGameLootAreaController::RETURN_LABEL);
}

TEST_F(LootScreenTest, SellEquipSellFlipsThroughTheItemsAndGoesHome) {
    Open({3, 4, 9});
    const int coins = Current().Coins;
    area.SellLootButton();
    EXPECT_EQ(Current().Coins, coins + 30);
    EXPECT_EQ(ZoneProgress(3).TotalCoinsGained, 30);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::GEAR_SOLD), 1);
    // The buttons lock once an item is decided, so it cannot be sold twice during the wait for the
    // flip. They work again on the next open item.
    EXPECT_FALSE(Interactable("sellButton"));
    ASSERT_TRUE(RunUntil([&] { return area.lootIndex == 1; }, 2.0));
    EXPECT_EQ(area.CountText(), "2/3");
    EXPECT_TRUE(Interactable("equipButton"));

    area.EquipLootButton();  // the coat (4) outranks the vest (2): no question
    EXPECT_FALSE(confirm.IsOpen());
    EXPECT_EQ(Current().ArmorID, 4);
    EXPECT_EQ(Current().HealthBoost, 0);
    EXPECT_EQ(player.currentArmor.LootID, 4);
    EXPECT_TRUE(RequireNode(area.Root(), "foundCard/equippedOverlay").ActiveSelf());
    // The time is taken at the equip, so the check below measures the whole wait until the index
    // moves on: half a second.
    const double equipped = Now();
    ASSERT_TRUE(RunUntil([&] { return area.lootIndex == 2; }, 2.0));
    EXPECT_NEAR(Now() - equipped, 0.5, 0.02);
    // The equipped side now shows the coat against the plate.
    EXPECT_EQ(RequireText(area.Root(), "equippedCard/nameText").Text(), "Leather Coat");

    // Town returns are compared with a count taken beforehand, so earlier returns do not matter.
    const int before = gameflow.TownReturns();
    area.SellLootButton();
    const double sold = Now();
    EXPECT_EQ(area.lootIndex, 2);  // nothing open: refreshed in place
    EXPECT_TRUE(RequireNode(area.Root(), "foundCard/soldOverlay").ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return gameflow.TownReturns() > before; }, 5.0));
    EXPECT_NEAR(Now() - sold, 1.5, 0.02);  // 1 s, the slide, half a second
    EXPECT_FALSE(screen.IsShown());
    // The two sales bring 30 and 45; the coat that was equipped in between brings no coins.
    EXPECT_EQ(Current().Coins, coins + 30 + 45);
}

TEST_F(LootScreenTest, AWorseArmourAsksAndCancellingChangesNothing) {
    Player record = RunTestPlayer();
    // The worn armour 9 outranks the found 4, which is what brings up the question.
    record.ArmorID = 9;
    Open(record, {4});
    area.EquipLootButton();
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.ShownText(), "Are you sure you want to equip this armor?");
    confirm.NoButton();
    EXPECT_FALSE(confirm.IsOpen());
    EXPECT_EQ(Current().ArmorID, 9);
    // Declining leaves the entry open and its button live, so the same item can be tried again
    // below.
    EXPECT_TRUE(area.equippedOrSoldList[0].IsOpen());
    EXPECT_TRUE(Interactable("equipButton"));

    area.EquipLootButton();
    confirm.ConfirmButton();
    EXPECT_EQ(Current().ArmorID, 4);
    EXPECT_TRUE(area.equippedOrSoldList[0].equipped);
}

TEST_F(LootScreenTest, AWorseWeaponAsksUnlessTheWornOneIsFive) {
    Player record = RunTestPlayer();
    record.WeaponID = 6;
    Open(record, {3});
    area.EquipLootButton();
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.ShownText(), "Are you sure you want to equip this weapon?");
    confirm.ExitButton();

    // Open takes the record by value, so this copy is still whole and can be changed and used
    // again. Going from 5 to 3 is a step down as well, yet no question comes for a worn 5.
    record.WeaponID = 5;
    Open(record, {3});
    area.EquipLootButton();
    EXPECT_FALSE(confirm.IsOpen());
    EXPECT_EQ(Current().WeaponID, 3);
}

TEST_F(LootScreenTest, TwoWeaponsEquippedInTurnBothStayMarked) {
    Open({3, 6});
    area.EquipLootButton();
    ASSERT_TRUE(RunUntil([&] { return area.lootIndex == 1; }, 2.0));
    area.EquipLootButton();
    EXPECT_EQ(Current().WeaponID, 6);
    // The second weapon replaces the first in the record, but the first entry stays marked as
    // equipped: the marks tell what was decided, not what is worn now.
    EXPECT_TRUE(area.equippedOrSoldList[0].equipped);
    EXPECT_TRUE(area.equippedOrSoldList[1].equipped);
    EXPECT_EQ(player.currentWeapon.LootID, 6);
}

TEST_F(LootScreenTest, LeavingWithOpenItemsLosesThemOnce) {
    Open({3, 4});
    const int coins = Current().Coins;
    const int before = gameflow.TownReturns();
    // The first call starts the way home. The second return and the sale that follow it must
    // change nothing.
    area.ReturnToTown(0.0f);
    area.ReturnToTown(0.0f);
    area.SellLootButton();
    ASSERT_TRUE(RunUntil([&] { return gameflow.TownReturns() > before; }, 5.0));
    // The extra three seconds give a second return time to show up, if one had been started.
    Advance(3.0);
    EXPECT_EQ(gameflow.TownReturns(), before + 1);
    EXPECT_EQ(Current().Coins, coins);
    EXPECT_EQ(Current().WeaponID, 1);
}

TEST_F(LootScreenTest, ArrowsWrapAround) {
    Open({3, 4, 9});
    // With three items, left from index 0 lands on 2, and right from 2 lands on 0. Called on the
    // area itself, the arrows change the index at once.
    area.LeftArrowButton();
    EXPECT_EQ(area.lootIndex, 2);
    area.RightArrowButton();
    EXPECT_EQ(area.lootIndex, 0);
    area.Flips().RightArrowButton();  // through the flip: the card changes at its midpoint
    ASSERT_TRUE(RunUntil([&] { return area.lootIndex == 1; }, 1.0));
    EXPECT_EQ(area.CountText(), "2/3");
}

TEST_F(LootScreenTest, NoGearGoesHomeAfterASecond) {
    SetUpPlayer();
    player.SetupPlayer();
    const int before = gameflow.TownReturns();
    const double start = Now();
    // With an empty list the screen stays hidden, and the town follows after one second of game
    // time.
    screen.ShowScreen({}, 3, player, loot);
    EXPECT_FALSE(screen.IsShown());
    ASSERT_TRUE(RunUntil([&] { return gameflow.TownReturns() > before; }, 5.0));
    EXPECT_NEAR(Now() - start, 1.0, 0.02);
}

TEST_F(LootScreenTest, AFullRunEndsOnTheLootScreen) {
    SetUpPlayer();
    StartZone(7);  // two gear chests
    ASSERT_TRUE(PlayTopCard());
    ASSERT_TRUE(PlayTopCard());
    ASSERT_EQ(loot.earnedLoot.size(), 2u);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::GEAR_LOOTED), 2);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::CHESTS_OPENED), 2);
    ASSERT_TRUE(UntilChoice());
    // With two finds in hand, leaving the cleared deck leads to the loot screen instead of
    // straight to the town.
    gameflow.LeaveButton();
    ASSERT_TRUE(RunUntil([&] { return screen.IsShown(); }));
    EXPECT_EQ(gameflow.state, RunState::LootScreen);
    EXPECT_EQ(area.endGameLoot.size(), 2u);
    EXPECT_EQ(ZoneProgress(7).PlayerZoneStatus, ZoneStatus::Complete);
}

}  // namespace
}  // namespace delvyn::test
