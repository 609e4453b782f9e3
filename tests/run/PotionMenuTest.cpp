// The drinking menu and the potion overlays in a run: each potion's effect on the hero with the
// potion rules' values and its overlay, the counts that allow drinking, the arrows, a double tap,
// the way to the travelling shop and the overlays going off as the effects run out.
#include <gtest/gtest.h>

#include "platform/AutomationConsole.h"
#include "profile/PlayerStatistics.h"
#include "profile/PotionController.h"
#include "run/PotionAnimationController.h"
#include "run/PotionMenuController.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

// Plays the potion menu inside a run and follows a drink from the menu to the hero, the stock, the
// statistics, the sounds and the overlays. The constructor loads a fixed set of potions,
// StartWithPotions fills the bag and starts a zone, and ShowType opens the menu and turns it to
// the wanted potion. After that the tests press buttons through the menu's methods or tap them
// through the console. Closing, flips and one-shot overlays run on game time, so each step
// advances the clock before the next one.
class PotionMenuTest : public RunTest {
protected:
    PotionMenuTest()
        : menu(world.Get<PotionMenuController>()),
          overlays(world.Get<PotionAnimationController>()),
          potions(world.Get<PotionController>()) {
        // The usual run content with its potions replaced by one of each type, 0 to 6, so that
        // each entry of the menu's order has a potion behind it.
        Json document = RunTestContent();
        document["potions"] = Json::parse(R"([
            {"PotionID": 1, "PotionName": "Berserker", "PotionType": 0, "CurrentPrice": 5, "SalePrice": 5},
            {"PotionID": 2, "PotionName": "Endurance", "PotionType": 1, "CurrentPrice": 5, "SalePrice": 5},
            {"PotionID": 3, "PotionName": "Barrier", "PotionType": 2, "CurrentPrice": 8, "SalePrice": 8},
            {"PotionID": 4, "PotionName": "Clairvoyance", "PotionType": 3, "CurrentPrice": 3, "SalePrice": 3},
            {"PotionID": 5, "PotionName": "Swiftness", "PotionType": 4, "CurrentPrice": 4, "SalePrice": 4},
            {"PotionID": 6, "PotionName": "Recovery", "PotionType": 5, "CurrentPrice": 5, "SalePrice": 3},
            {"PotionID": 7, "PotionName": "Fortune", "PotionType": 6, "CurrentPrice": 6, "SalePrice": 6}
        ])");
        // A constructor cannot use ASSERT, which returns from the function it stands in, so a
        // failed load is reported with EXPECT.
        EXPECT_TRUE(catalogue.LoadDocument(document));
    }

    // A first pass of zone 2 (three coin chests) with `each` of every potion in the bag.
    void StartWithPotions(int each) {
        SetUpPlayer();
        // The bag is filled before the zone starts. With `each` at 0 the bag gets nothing, which
        // the shop test uses.
        for (PotionType type : PotionMenuController::ORDER) players.AddPotionsToPlayer(type, each);
        StartZone(2);
    }
    // Opens the menu in the run and turns to `type`, waiting out each flip.
    void ShowType(PotionType type) {
        menu.OpenPotionMenu(true);
        // The number of turns is capped at one full round, so a type that never comes up fails at
        // the ASSERT below instead of looping forever.
        for (size_t turns = 0; menu.CurrentType() != type && turns < PotionMenuController::ORDER.size(); ++turns) {
            menu.RightArrowButton();
            // The arrows are ignored while the card turns, so the next press has to wait until the
            // flip is over.
            Advance(PotionMenuController::FLIP_SECONDS + 0.05);
        }
        ASSERT_EQ(menu.CurrentType(), type);
    }
    const std::string& Shown(const char* text) const {
        return RequireText(menu.Root(), std::string("panel/") + text).Text();
    }
    int Owned(PotionType type) const { return players.GetPlayerPotionCountByType(type); }
    // Sends the tap as a console command line and returns the parsed reply, whose "ok" tells
    // whether the tap was accepted.
    Json Tap(const std::string& path) {
        return Json::parse(sandbox.Console().HandleLine(Json{{"cmd", "tap"}, {"path", path}}.dump()));
    }

    PotionMenuController& menu;
    PotionAnimationController& overlays;
    const PotionController& potions;
};

TEST_F(PotionMenuTest, EachPotionTakesEffectOnTheHeroLightsItsOverlayAndIsUsedUp) {
    StartWithPotions(1);
    // Without a status the recovery potion cannot be drunk, and the loop would stop at that type.
    player.ApplyStatusToPlayer(catalogue.GetStatusByID(1));  // burning, for the recovery potion
    std::vector<PotionType> told;
    // The types are collected in the order they are announced, to be compared with the menu's own
    // order at the end.
    Connection heard = events.potionUsed.Connect([&](PotionType type) { told.push_back(type); });
    // No card is played during the loop, so this stays the top card while the potions are drunk.
    EncounterCardController* top = &Top();

    for (PotionType type : PotionMenuController::ORDER) {
        SCOPED_TRACE(static_cast<int>(type));
        ShowType(type);
        ASSERT_TRUE(menu.UseEnabled());
        menu.UseCurrentPotion();
        EXPECT_EQ(Owned(type), 0);
        // The one-shots play at once and go again.
        if (type == PotionType::Recovery || type == PotionType::Clairvoyance) {
            // Checked before any time passes, because these two overlays are gone again by the end
            // of the loop.
            EXPECT_TRUE(overlays.IsShown(type));
        }
        Advance(0.5);
        EXPECT_FALSE(menu.IsOpen()) << "the menu closes after a drink";
        if (type == PotionType::Clairvoyance) {
            EXPECT_EQ(top->GetAnimator().TimesTriggered("clairvoyance"), 1);
        }
        // With the half second above this makes three seconds, enough for a one-shot overlay to
        // finish before the next potion.
        Advance(2.5);
    }

    // At level 1 with the Rusty Sword (10) the berserker adds 15 % rounded up: 2 for one enemy card.
    ASSERT_EQ(player.damageBuffs.size(), 1u);
    EXPECT_EQ(player.damageBuffs[0].damage, 2);
    // The literal 2 pins the value at this level, and the comparison with the rules shows that the
    // menu takes its number from them.
    EXPECT_EQ(player.damageBuffs[0].damage, potions.GetBerserkerDamage());
    EXPECT_EQ(player.damageBuffs[0].duration, potions.GetBerserkerDuration());
    ASSERT_EQ(player.healthBuffs.size(), 1u);
    EXPECT_EQ(player.healthBuffs[0].health, potions.GetEnduranceHealth());
    EXPECT_EQ(player.healthBuffs[0].duration, potions.GetEnduranceDuration());
    EXPECT_EQ(player.barrierDuration, potions.GetBarrierDuration());
    EXPECT_EQ(player.swiftnessDuration, potions.GetSwiftnessDuration());
    EXPECT_EQ(player.fortuneDuration, potions.GetFortuneDuration());
    EXPECT_FALSE(player.HasStatus()) << "recovery clears the burn";
    // The weapon's 10 plus the berserker's 2.
    EXPECT_EQ(player.ShownDamage(), 12);

    for (PotionType lasting :
         {PotionType::Berserker, PotionType::Endurance, PotionType::Barrier, PotionType::Swiftness, PotionType::Fortune}) {
        EXPECT_TRUE(overlays.IsShown(lasting)) << static_cast<int>(lasting);
    }
    EXPECT_TRUE(overlays.IsBlocking());
    EXPECT_FALSE(overlays.IsShown(PotionType::Recovery));
    EXPECT_FALSE(overlays.IsShown(PotionType::Clairvoyance));

    EXPECT_EQ(told, std::vector<PotionType>(PotionMenuController::ORDER.begin(), PotionMenuController::ORDER.end()));
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::POTIONS_USED), 7);
    // Each drink plays the shared sound and one of its own: seven of the first, and one of each
    // name below.
    EXPECT_EQ(sounds.Count("UsePotion"), 7);
    for (const char* own : {"Berserker", "Endurance", "Barrier", "Clairvoyance", "Swiftness", "Recovery", "Fortune"}) {
        EXPECT_EQ(sounds.Count(own), 1) << own;
    }
}

TEST_F(PotionMenuTest, RecoveryWaitsForAStatusAndAnEmptyStockOrTheTownOnlyShowsTheCount) {
    SetUpPlayer();
    players.AddPotionsToPlayer(PotionType::Recovery, 1);
    StartZone(2);

    ShowType(PotionType::Recovery);
    EXPECT_EQ(Shown("ownedText"), "OWNED: 1");
    EXPECT_FALSE(menu.UseEnabled()) << "nothing to recover from";
    // The call goes straight to the menu, past the disabled button, so the menu itself must
    // refuse: no potion and no statistic may change.
    menu.UseCurrentPotion();
    EXPECT_EQ(Owned(PotionType::Recovery), 1);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::POTIONS_USED), 0);
    menu.ExitPotionMenu();
    Advance(0.5);

    // The status arrives while the menu is closed, and the next opening must take it into account.
    player.ApplyStatusToPlayer(catalogue.GetStatusByID(5));  // poisoned
    menu.OpenPotionMenu(true);
    EXPECT_TRUE(menu.UseEnabled());
    menu.ExitPotionMenu();
    Advance(0.5);

    // Outside a run the menu only shows what the player owns.
    menu.OpenPotionMenu(false);
    EXPECT_FALSE(menu.UseEnabled());
    // The hero is still poisoned and owns the potion, so being opened outside the run is the one
    // thing that blocks this drink.
    menu.UseCurrentPotion();
    EXPECT_EQ(Owned(PotionType::Recovery), 1);
    menu.ExitPotionMenu();
    Advance(0.5);

    // None in the bag: nothing to drink.
    ShowType(PotionType::Berserker);
    EXPECT_EQ(Shown("ownedText"), "OWNED: 0");
    EXPECT_FALSE(menu.UseEnabled());
    menu.UseCurrentPotion();
    EXPECT_TRUE(player.damageBuffs.empty());
    EXPECT_EQ(Owned(PotionType::Berserker), 0);
}

TEST_F(PotionMenuTest, ArrowsWrapAroundAndWaitForTheCardToTurn) {
    StartWithPotions(1);
    menu.OpenPotionMenu(true);
    EXPECT_EQ(Shown("nameText"), "Berserker");
    EXPECT_EQ(sounds.Count("Potion_Enter"), 1);
    EXPECT_EQ(sounds.Count("Paper_Slide_Down_Fast"), 1);

    menu.LeftArrowButton();
    EXPECT_EQ(menu.CurrentType(), PotionType::Fortune) << "left from the first is the last";
    EXPECT_FALSE(menu.ArrowsEnabled());
    menu.LeftArrowButton();  // ignored while the card turns
    EXPECT_EQ(menu.CurrentType(), PotionType::Fortune);
    EXPECT_EQ(Shown("nameText"), "Berserker") << "the new potion shows at the turn's midpoint";
    // A little past the midpoint: the text has changed, but the arrows are still locked until the
    // second half is over.
    Advance(PotionMenuController::FLIP_SECONDS * 0.5 + 0.02);
    EXPECT_EQ(Shown("nameText"), "Fortune");
    EXPECT_EQ(Shown("descriptionText"), potions.GetDescriptionByPotionType(PotionType::Fortune));
    EXPECT_FALSE(menu.ArrowsEnabled());
    Advance(PotionMenuController::FLIP_SECONDS * 0.5);
    EXPECT_TRUE(menu.ArrowsEnabled());

    menu.RightArrowButton();
    EXPECT_EQ(menu.CurrentType(), PotionType::Berserker) << "right from the last is the first";
    Advance(PotionMenuController::FLIP_SECONDS + 0.05);
    // One more turn, to Endurance, so that the reopened menu can be told apart from one that
    // starts again at the first potion.
    menu.RightArrowButton();
    Advance(PotionMenuController::FLIP_SECONDS + 0.05);
    menu.ExitPotionMenu();
    EXPECT_EQ(sounds.Count("Paper_Slide_Up_Fast"), 1);
    Advance(0.5);
    EXPECT_FALSE(menu.Root().ActiveSelf());
    menu.OpenPotionMenu(true);
    EXPECT_EQ(menu.CurrentType(), PotionType::Endurance) << "the menu keeps its place between openings";
    EXPECT_EQ(Shown("nameText"), "Endurance");
}

TEST_F(PotionMenuTest, ADoubleTapOnDrinkDrinksOnce) {
    // Two of each, so a second drink would be possible and would show in the count.
    StartWithPotions(2);
    ASSERT_EQ(Tap("dungeon/choiceButtons/potionButton")["ok"], true);
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_EQ(Tap("potionMenu/panel/useButton")["ok"], true);
    // The reply to this tap is left unchecked; what matters is that the stock drops by one.
    Tap("potionMenu/panel/useButton");
    Advance(0.5);
    // A third tap, once the menu has had time to close, must not reach the button either.
    Tap("potionMenu/panel/useButton");
    EXPECT_EQ(Owned(PotionType::Berserker), 1);
    EXPECT_EQ(player.damageBuffs.size(), 1u);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::POTIONS_USED), 1);
}

TEST_F(PotionMenuTest, BuyingMoreLeadsToTheTravellingShopAfterAThirdOfASecond) {
    StartWithPotions(0);
    auto opened = [&] { return std::count(panels.calls.begin(), panels.calls.end(), "potions"); };
    menu.OpenPotionMenu(true);
    menu.GoToBuyMenu();
    EXPECT_FALSE(menu.IsOpen());
    // The shop is still closed after 0.3 seconds and open after 0.35, so the delay is pinned
    // between the two.
    Advance(0.3);
    EXPECT_EQ(opened(), 0);
    Advance(0.05);
    EXPECT_EQ(opened(), 1);
}

TEST_F(PotionMenuTest, OverlaysGoOffAsTheEffectsRunOutAndANewRunStartsWithNone) {
    StartWithPotions(2);
    for (PotionType type :
         {PotionType::Berserker, PotionType::Endurance, PotionType::Barrier, PotionType::Swiftness, PotionType::Fortune}) {
        ShowType(type);
        menu.UseCurrentPotion();
        Advance(0.5);
    }
    // Level 1: one enemy card, one blocked turn, one first strike, one loot card.
    EXPECT_TRUE(player.BlockedDamage());
    EXPECT_FALSE(overlays.IsBlocking());
    EXPECT_FALSE(player.BlockedDamage());
    EXPECT_TRUE(player.PlayerGoesFirst());
    EXPECT_FALSE(overlays.IsShown(PotionType::Swiftness));
    EXPECT_TRUE(player.IsFortunate());
    EXPECT_FALSE(overlays.IsShown(PotionType::Fortune));
    EXPECT_TRUE(overlays.IsShown(PotionType::Berserker));
    // Berserker and endurance count down by ticks instead of being spent by a query, and at this
    // level one tick ends both.
    player.TickDownBuffs();
    EXPECT_FALSE(overlays.IsShown(PotionType::Berserker));
    EXPECT_FALSE(overlays.IsShown(PotionType::Endurance));

    // The second fortune potion of the bag, drunk so that a charge and its overlay are still there
    // when SetupPlayer runs.
    ShowType(PotionType::Fortune);
    menu.UseCurrentPotion();
    Advance(0.5);
    ASSERT_TRUE(overlays.IsShown(PotionType::Fortune));
    player.SetupPlayer();
    EXPECT_FALSE(overlays.IsShown(PotionType::Fortune)) << "a new run starts without the last one's overlays";
}

}  // namespace
}  // namespace delvyn::test
