/*
 * Drives the shell's top bar through its dungeon, endless, card shop and town layouts and reads
 * back the node states, texts and bar fills that result. The fixture builds a test world with one
 * player, then reaches the bar and its town and card shop parts through their shared instances. A
 * typical test sets up a layout, writes new amounts straight into the player and calls an update
 * method so that the bar takes them up. Numbers that count move on with the world's clock, so the
 * tests run it for a known number of steps before they read a text.
 */
#include <gtest/gtest.h>

#include "shell/CardShopTopBarController.h"
#include "shell/NewTopBarController.h"
#include "shell/ShellTestWorld.h"
#include "shell/TownTopBarController.h"

namespace delvyn {
namespace {

class TopBarTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so the world has to stay first:
    // AddPlayer needs it.
    test::ShellTestWorld shell;
    Player& player = shell.AddPlayer();
    NewTopBarController& bar = NewTopBarController::Instance();
    TownTopBarController& town = TownTopBarController::Instance();
    CardShopTopBarController& cardShop = CardShopTopBarController::Instance();

    // The expected vectors are matched by position: experience, town numbers, dungeon numbers,
    // endless stats, endless numbers, card back shop numbers. A new group changes every
    // expectation in the layout test.
    std::vector<bool> Groups() const {
        return {bar.ExpSection().ActiveSelf(),     bar.TownNumbers().ActiveSelf(),
                bar.DungeonNumbers().ActiveSelf(), bar.EndlessStats().ActiveSelf(),
                bar.EndlessNumbers().ActiveSelf(), bar.CardBackShopNumbers().ActiveSelf()};
    }
    // Every text the number shows, one per 0.05 s step, until it settles.
    std::vector<std::string> Steps(CountingNumber& number) {
        // The text from before the first step goes in first, so a number that is not counting
        // gives a list of one.
        std::vector<std::string> shown{number.Text().Text()};
        // Forty steps bound a count that never settles; the comparison then fails instead of the
        // test hanging.
        for (int i = 0; i < 40 && number.Counting(); ++i) {
            shell.Run(CountingNumber::STEP_SECONDS);
            if (shown.back() != number.Text().Text()) shown.push_back(number.Text().Text());
        }
        return shown;
    }
};

TEST_F(TopBarTest, EachLayoutShowsItsGroups) {
    bar.SetupDungeonTopBar();
    EXPECT_EQ(Groups(), (std::vector<bool>{true, false, true, false, false, false}));
    // Looked up once and read after each switch, so the layouts must toggle this node and not
    // replace it.
    const Node& caption = *bar.BottomHalfCanvas().FindChild("captionText");
    EXPECT_TRUE(caption.ActiveSelf());
    bar.SetupEndlessTopBar();
    EXPECT_EQ(Groups(), (std::vector<bool>{false, false, false, true, true, false}));
    EXPECT_FALSE(caption.ActiveSelf()) << "no experience to tell of in the endless dungeon";
    bar.SetupCardShopTopBar();
    EXPECT_EQ(Groups(), (std::vector<bool>{true, false, false, false, false, true}));
    EXPECT_TRUE(caption.ActiveSelf());
    bar.SetupTownTopBar(false);
    EXPECT_EQ(Groups(), (std::vector<bool>{true, true, false, false, false, false}));
}

TEST_F(TopBarTest, TheDungeonLayoutShowsThePlayersCoinsAndCountsWhatTheRunBanks) {
    Node& dungeonCoins = *bar.DungeonNumbers().FindChild("dungeonCoinsText");
    bar.SetupDungeonTopBar();
    EXPECT_EQ(dungeonCoins.GetText()->Text(), "500");
    player.Coins = 520;  // what a sale on the loot screen pays
    bar.UpdateTownCoins();
    // Stops as soon as 520 shows, or after forty steps, in which case the check below fails.
    for (int i = 0; i < 40 && dungeonCoins.GetText()->Text() != "520"; ++i) shell.Run(CountingNumber::STEP_SECONDS);
    EXPECT_EQ(dungeonCoins.GetText()->Text(), "520");
}

TEST(TopBarCaption, SaysHowMuchTheNextLevelNeeds) {
    EXPECT_EQ(TownTopBarController::NextLevelCaption(40, 50, 3), "10 EXP TO LEVEL 4");
    EXPECT_EQ(TownTopBarController::NextLevelCaption(0, 1500, 9), "1,500 EXP TO LEVEL 10");
    EXPECT_EQ(TownTopBarController::NextLevelCaption(60, 50, 3), "0 EXP TO LEVEL 4") << "never a negative count";
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the sentence free.
    EXPECT_EQ(TownTopBarController::NextLevelCaption(10, 0, 40).rfind("THE HIGHEST LEVEL", 0), 0u);
}

TEST_F(TopBarTest, TheTownLayoutWritesTheNumbersAndFillsBothExperienceBarsUnlessFromARun) {
    bar.SetupTownTopBar(false);
    EXPECT_EQ(town.Coins().Text().Text(), "500");
    EXPECT_EQ(town.Gems().Text().Text(), "100");
    EXPECT_EQ(town.CurrentCoins(), 500);
    EXPECT_EQ(town.DisplayGems(), 100);
    EXPECT_FLOAT_EQ(town.ExpFill(), 40.0f / 50.0f);  // level 3 requires 50
    EXPECT_EQ(bar.BottomHalfCanvas().FindChild("captionText")->GetText()->Text(), "10 EXP TO LEVEL 4");
    EXPECT_FLOAT_EQ(bar.DungeonExpBar().FindChild("fill")->GetImage()->fill, 40.0f / 50.0f);

    // 10 of 50 would fill 0.2 of the bar; a fill still at 0.8 shows that the flag left it alone
    // while the coins were written.
    player.Experience = 10;
    player.Coins = 1234567;
    bar.SetupTownTopBar(true);
    EXPECT_FLOAT_EQ(town.ExpFill(), 40.0f / 50.0f);  // the run's bar owns the fill on the way back
    EXPECT_EQ(town.Coins().Text().Text(), "1234567") << "plain digits";
}

TEST_F(TopBarTest, CoinsCountUpInTenthsEveryTwentiethOfASecond) {
    player.Coins = 100;
    bar.SetupTownTopBar(false);
    player.Coins = 250;
    bar.UpdateTownCoins();
    // The change is 150, so a step adds 15: ten steps, and eleven texts with the starting one.
    EXPECT_EQ(Steps(town.Coins()),
              (std::vector<std::string>{"100", "115", "130", "145", "160", "175", "190", "205", "220", "235", "250"}));
    EXPECT_EQ(town.CurrentCoins(), 250);
}

TEST_F(TopBarTest, CountingDownRoundsEachStepDownAndTheTargetIsRememberedOneStepLater) {
    bar.SetupTownTopBar(false);  // 100 gems
    player.Gems = 93;
    bar.UpdateTownGems();
    // One and a half steps end midway between two ticks, so exactly one has passed whatever the
    // rounding of the clock.
    shell.Run(CountingNumber::STEP_SECONDS * 1.5);
    EXPECT_EQ(town.Gems().Text().Text(), "99");  // 100 - 0.7, rounded down
    // Now at 10.5 steps: the tenth has written 93, but the remembered amount follows only with the
    // eleventh.
    shell.Run(CountingNumber::STEP_SECONDS * 9);
    EXPECT_EQ(town.Gems().Text().Text(), "93");
    EXPECT_EQ(town.DisplayGems(), 100);
    shell.Run(CountingNumber::STEP_SECONDS);
    EXPECT_EQ(town.DisplayGems(), 93);
}

TEST_F(TopBarTest, ARefreshWithNoDifferenceShowsTheValueAtOnce) {
    bar.SetupCardShopTopBar();
    EXPECT_EQ(cardShop.Tickets().Text().Text(), "3");
    bar.UpdateShopTickets();
    EXPECT_FALSE(cardShop.Tickets().Counting());
    player.Tickets = 13;
    bar.UpdateShopTickets();
    EXPECT_TRUE(cardShop.Tickets().Counting());
    // Ten steps and the one that remembers the target take 0.55 s, well within this second.
    shell.Run(1.0);
    EXPECT_EQ(cardShop.Tickets().Text().Text(), "13");
    EXPECT_EQ(cardShop.CurrentTickets(), 13);
}

TEST_F(TopBarTest, SlidingDownShowsTheLowerCanvasAndResettingRestsOutOfView) {
    // Hidden first, so that the next check proves the slide itself turns the canvas on.
    bar.HideBottomCanvas();
    bar.SlideDownTopBar();
    EXPECT_TRUE(bar.BottomHalfCanvas().ActiveSelf());
    shell.Run(1.0);
    EXPECT_FLOAT_EQ(bar.GetNode().Position().y, NewTopBarController::DOWN_Y);
    bar.ResetTopBarPosition();
    shell.Run(1.0);
    EXPECT_FLOAT_EQ(bar.GetNode().Position().y, NewTopBarController::UP_Y);
    // At rest the bar is out of view by its position alone; its node stays active.
    EXPECT_TRUE(bar.GetNode().ActiveSelf());
}

}  // namespace
}  // namespace delvyn
