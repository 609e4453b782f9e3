// The blacksmith: choosing the slot, raising the level with plus and minus, the price of the
// levels chosen in coins or gems, the confirmation, the purchase and what it changes.
// The test world's weapon (Rusty Sword, damage 10) costs 120 and 180 coins for +1 and +2 and
// 20 gems for +3; its armour (Cloth Vest, health 40, priced on 35) 360, 620 and 55.
#include <gtest/gtest.h>

#include "TownTestWorld.h"
#include "profile/PlayerStatistics.h"
#include "shell/SlideOutScreenController.h"
#include "town/GearSelectMenuController.h"
#include "town/GearUpgradeAreaController.h"
#include "town/GearUpgradeMenuController.h"

namespace delvyn::test {
namespace {

// Drives the blacksmith's pages in a test town and checks the page, the player's record and the
// sale signals against each other. A test puts a player in the town with SetUpPlayer, then
// OpenSlot goes through the choice page to the wanted slot, and from there the arrows, the buy
// button and the confirmation dialog do the work. Money and boosts are read back through
// Current(), while the constructor's listener collects the sales in sold. SetUpPlayer has to come
// before OpenSlot, because the page starts from the level in the record.
class GearUpgradeTest : public TownTest {
protected:
    GearUpgradeTest() : menu(world.Get<GearUpgradeMenuController>()), area(menu.Area()) {
        // Appends one pair per signal, so sold shows how many purchases were made and how many
        // levels each covered: going from +0 to +2 in one purchase is the single entry {Weapon,
        // 2}, not two entries of 1.
        soldConnection = events.gearUpgraded.Connect([this](LootType lootType, int levels) {
            sold.push_back({lootType, levels});
        });
    }

    // The blacksmith opened from the town, on the upgrade page of `slot`.
    void OpenSlot(LootType slot) {
        // The second of game time lets the menu come on screen before its state is asserted. It
        // must open on the choice page, since that is where the slot is tapped. A failed ASSERT
        // here ends only this helper, not the calling test.
        town.ShowGearUpgradeMenu();
        Advance(1.0);
        ASSERT_TRUE(menu.Root().ActiveInHierarchy());
        ASSERT_FALSE(menu.OnUpgradePage());
        if (slot == LootType::Weapon) menu.Select().TapWeapon();
        else menu.Select().TapAmor();
        ASSERT_TRUE(menu.OnUpgradePage());
        ASSERT_EQ(area.GetLootType(), slot);
    }
    void ExpectButtons(bool plus, bool minus, bool buy) {
        EXPECT_EQ(area.PlusEnabled(), plus);
        EXPECT_EQ(area.MinusEnabled(), minus);
        EXPECT_EQ(area.BuyEnabled(), buy);
    }
    // Counts levels, not purchases: buying +1 and +2 together adds 2.
    int TotalUpgrades() { return players.GetStatByName(PlayerStatistics::TOTAL_GEAR_UPGRADES); }

    GearUpgradeMenuController& menu;
    GearUpgradeAreaController& area;
    std::vector<std::pair<LootType, int>> sold;
    // Declared last so that it is destroyed first, before the vector its callback writes to.
    Connection soldConnection;
};

TEST_F(GearUpgradeTest, PlusTwiceFromZeroThenBuyPaysBothCoinLevelsTogetherAndSetsPlusTwo) {
    SetUpPlayer();
    OpenSlot(LootType::Weapon);
    EXPECT_EQ(area.CostText(), "0");
    EXPECT_FALSE(area.PaysWithGems());
    ExpectButtons(true, false, false);

    area.AddArrow();
    EXPECT_EQ(area.CurrentCost(), 120);
    EXPECT_EQ(area.Card().BoostText(), "+1");
    area.AddArrow();
    EXPECT_EQ(area.CurrentBoost(), 2);
    // 120 for +1 plus 180 for +2: the chosen levels are summed into one price.
    EXPECT_EQ(area.CurrentCost(), 300);
    EXPECT_EQ(area.CostText(), "300");
    ExpectButtons(false, true, true);  // +3 is sold for gems, never with the coin levels
    EXPECT_FALSE(area.TagShown());
    area.AddArrow();
    EXPECT_EQ(area.CurrentBoost(), 2);

    area.BuyButton();
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.ShownText(), "Are you sure you want to use \n <color=#FFE400>300 COINS</color> to upgrade to (+2)?");
    EXPECT_EQ(Current().Coins, 300) << "nothing is spent before the answer";
    confirm.ConfirmButton();

    EXPECT_EQ(Current().DamageBoost, 2);
    EXPECT_EQ(Current().Coins, 0);
    EXPECT_EQ(TotalUpgrades(), 2);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::COINS_SPENT), 300);
    EXPECT_EQ(sold, (std::vector<std::pair<LootType, int>>{{LootType::Weapon, 2}}));
    EXPECT_FALSE(sender.sent.empty()) << "the purchase goes to the backend";
    EXPECT_EQ(players.LoadLocalPlayer()->DamageBoost, 2) << "and is saved on the device";
    // The page starts again from the new level, now priced in gems.
    EXPECT_EQ(area.StartingBoost(), 2);
    EXPECT_TRUE(area.PaysWithGems());
    EXPECT_EQ(area.CostText(), "0");
    ExpectButtons(true, false, false);
}

TEST_F(GearUpgradeTest, FromPlusTwoOnlyPlusThreeIsOfferedAndItIsPaidInGems) {
    Player record = TownTestPlayer();
    record.DamageBoost = 2;
    record.Gems = 25;
    SetUpPlayer(record);
    OpenSlot(LootType::Weapon);
    EXPECT_TRUE(area.PaysWithGems());
    EXPECT_TRUE(area.TagShown());
    area.AddArrow();
    EXPECT_EQ(area.CurrentBoost(), 3);
    EXPECT_EQ(area.CurrentCost(), 20);
    ExpectButtons(false, true, true);

    area.BuyButton();
    EXPECT_EQ(confirm.ShownText(), "Are you sure you want to use \n <color=#A4B5FF>20 GEMS</color> to upgrade to (+3)?");
    confirm.ConfirmButton();
    EXPECT_EQ(Current().DamageBoost, 3);
    EXPECT_EQ(Current().Gems, 5);
    EXPECT_EQ(Current().Coins, 300) << "the gem level costs no coins";
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::GEMS_SPENT), 20);
    // One level this time, as the purchase ran from +2 to +3: the entry holds the levels bought,
    // not the level reached.
    EXPECT_EQ(sold, (std::vector<std::pair<LootType, int>>{{LootType::Weapon, 1}}));
    EXPECT_EQ(area.CostText(), GearUpgradeAreaController::MAX_TEXT);
}

TEST_F(GearUpgradeTest, AtPlusThreeThePageReadsMaxAndOffersNothing) {
    Player record = TownTestPlayer();
    record.HealthBoost = 3;
    SetUpPlayer(record);
    OpenSlot(LootType::Armor);
    EXPECT_EQ(area.CostText(), "MAX");
    ExpectButtons(false, false, false);
    EXPECT_FALSE(area.TagShown());
    // The buttons are disabled, so these calls go straight to the methods: the level limit and the
    // refusal to buy have to hold there too, without a dialog opening.
    area.AddArrow();
    area.BuyButton();
    EXPECT_EQ(area.CurrentBoost(), 3);
    EXPECT_FALSE(confirm.IsOpen());
    EXPECT_EQ(Current().HealthBoost, 3);
}

TEST_F(GearUpgradeTest, MinusBackToTheStartingLevelCostsNothingAndDisablesBuy) {
    Player record = TownTestPlayer();
    record.HealthBoost = 1;
    SetUpPlayer(record);
    OpenSlot(LootType::Armor);
    EXPECT_EQ(area.StartingBoost(), 1);
    area.AddArrow();
    EXPECT_EQ(area.CurrentCost(), 620) << "only the +2 price from +1";
    EXPECT_EQ(area.Card().BoostText(), "+2");
    // Stepping down takes the 620 off again: at the starting level no level is chosen, so the
    // price is 0 and there is nothing to buy.
    area.SubtractArrow();
    EXPECT_EQ(area.CurrentBoost(), 1);
    EXPECT_EQ(area.CurrentCost(), 0);
    EXPECT_EQ(area.CostText(), "0");
    ExpectButtons(true, false, false);
    area.SubtractArrow();
    EXPECT_EQ(area.CurrentBoost(), 1) << "never below the slot's level";
    area.BuyButton();
    EXPECT_FALSE(confirm.IsOpen());
}

TEST_F(GearUpgradeTest, AShortfallShowsItsNoticeAndSpendsNothing) {
    struct Case {
        const char* name;
        int damageBoost;
        int coins;
        int gems;
        ConfirmType notice;
        const char* text;
    };
    // Each row is one short of the price: 119 coins against 120 for +1, and 19 gems against 20 for
    // +3. The 5000 coins in the second row show that coins do not stand in for missing gems.
    const Case cases[] = {
        {"coins", 0, 119, 10, ConfirmType::None, PotionConfirmMenuController::NOT_ENOUGH_COINS_TEXT},
        {"gems", 2, 5000, 19, ConfirmType::TakeToShop, PotionConfirmMenuController::NOT_ENOUGH_GEMS_TEXT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player record = TownTestPlayer();
        record.DamageBoost = c.damageBoost;
        record.Coins = c.coins;
        record.Gems = c.gems;
        SetUpPlayer(record);
        OpenSlot(LootType::Weapon);
        area.AddArrow();
        area.BuyButton();
        ASSERT_TRUE(confirm.IsOpen());
        EXPECT_EQ(confirm.CurrentType(), c.notice);
        EXPECT_EQ(confirm.ShownText(), c.text);
        // The notice is dismissed before the record is compared, so closing it is also shown to
        // cost nothing. The sold list and sender.sent are shared by both turns of the loop and
        // must still be empty after the second.
        confirm.ExitButton();
        EXPECT_EQ(Current().Coins, c.coins);
        EXPECT_EQ(Current().Gems, c.gems);
        EXPECT_EQ(Current().DamageBoost, c.damageBoost);
        EXPECT_EQ(TotalUpgrades(), 0);
        EXPECT_TRUE(sold.empty());
        EXPECT_TRUE(sender.sent.empty());
        Advance(1.0);
    }
}

TEST_F(GearUpgradeTest, ADoubleTapOnBuyAndOnConfirmBuysOnce) {
    SetUpPlayer();
    OpenSlot(LootType::Weapon);
    area.AddArrow();
    Node& buy = *area.Root().Find("buyButton");
    // Both taps run the button's own handler with no game time between them, and so do the two
    // confirmations. One purchase leaves 300 - 120 = 180 coins; paying twice would leave less.
    buy.GetButton()->onTap();
    buy.GetButton()->onTap();
    confirm.ConfirmButton();
    confirm.ConfirmButton();
    EXPECT_EQ(Current().Coins, 180);
    EXPECT_EQ(Current().DamageBoost, 1);
    EXPECT_EQ(TotalUpgrades(), 1);
    EXPECT_EQ(sold.size(), 1u);
    EXPECT_FALSE(confirm.IsOpen());
}

TEST_F(GearUpgradeTest, TheChoicePageShowsTheWornGearAndTheBackButtonLeadsBackThenOut) {
    Player record = TownTestPlayer();
    record.HealthBoost = 2;
    SetUpPlayer(record);
    std::vector<std::string> moments;
    Connection cues = events.shopkeeperCue.Connect([&](std::string_view shop, std::string_view moment, Node&) {
        moments.push_back(std::string(shop) + ":" + std::string(moment));
    });
    SlideOutScreenController& slideOut = world.Get<SlideOutScreenController>();
    town.ShowGearUpgradeMenu();
    Advance(1.0);
    EXPECT_EQ(slideOut.CurrentPage(), Page::Gear);
    EXPECT_EQ(menu.Select().WeaponCard().NameText(), "Rusty Sword");
    EXPECT_EQ(menu.Select().WeaponCard().BoostText(), "");
    EXPECT_EQ(menu.Select().ArmorCard().NameText(), "Cloth Vest");
    EXPECT_EQ(menu.Select().ArmorCard().BoostText(), "+2");
    EXPECT_EQ(moments, std::vector<std::string>{"smith:greeting"});
    Advance(GearUpgradeMenuController::GEAR_LINE_MAX_WAIT);
    EXPECT_EQ(moments, (std::vector<std::string>{"smith:greeting", "smith:gearMenu"}));

    menu.Select().TapAmor();
    // The same node serves both pages: its first tap returns from the upgrade page to the choice
    // page with the slide-out still on Gear, and its second closes the slide-out.
    Node& back = *menu.Root().Find("backButton");
    back.GetButton()->onTap();
    EXPECT_FALSE(menu.OnUpgradePage());
    EXPECT_EQ(slideOut.CurrentPage(), Page::Gear);
    back.GetButton()->onTap();
    Advance(1.0);
    EXPECT_EQ(slideOut.CurrentPage(), Page::None);
    EXPECT_EQ(moments.size(), 2u) << "going back to the choice page greets nobody";
}

TEST_F(GearUpgradeTest, TheUpgradedLevelIsWhatTheRunsGearIsWorth) {
    SetUpPlayer();
    OpenSlot(LootType::Weapon);
    area.AddArrow();
    area.BuyButton();
    confirm.ConfirmButton();
    // The weapon's damage must be its base of 10 plus the boost for level 1; the next line keeps
    // this from passing with a boost of 0.
    EXPECT_EQ(players.GetPlayerLootByType(LootType::Weapon, 0).Damage, 10 + players.GetDamageBoost(1));
    EXPECT_GT(players.GetDamageBoost(1), 0);
}

}  // namespace
}  // namespace delvyn::test
