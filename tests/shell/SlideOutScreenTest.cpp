/*
 * Follows the sliding panel through opening, landing, rising and being switched off, together with
 * what moves along with it: the top bar's layout, the overlay, the tap blocker and the sounds.
 * Opening changes page, bar and blocker at once, while landing and the end of a rise take time, so
 * tests check before and after running the clock. Recorded sounds are cleared between steps so
 * that each check sees only its own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "shell/MainOverlayController.h"
#include "shell/NewTopBarController.h"
#include "shell/ShellDrawOrder.h"
#include "shell/SlideOutScreenController.h"
#include "shell/TapBlocker.h"
#include "shell/ShellTestWorld.h"

namespace delvyn {
namespace {

class SlideOutScreenTest : public testing::Test {
protected:
    // Registers two plain nodes as menus. The first setup callback counts its calls; the second
    // notes what InDungeon says while the setup runs, which shows whether the flag is already
    // right by then.
    SlideOutScreenTest() {
        menu = &shell.scene->Root().AddChild("expMenu");
        slideOut.RegisterMenu(SlideOutMenu::ExpBoost, *menu, [this] { ++setups; });
        potion = &shell.scene->Root().AddChild("potionMenu");
        slideOut.RegisterMenu(SlideOutMenu::Potion, *potion, [this] { potionSetups.push_back(slideOut.InDungeon()); });
        // Drops the sounds of the setup, so a test's first look starts from an empty list.
        shell.TakePlays();
    }

    test::ShellTestWorld shell;
    SlideOutScreenController& slideOut = SlideOutScreenController::Instance();
    NewTopBarController& topBar = NewTopBarController::Instance();
    TapBlocker& blocker = TapBlocker::Instance();
    Node* menu = nullptr;
    Node* potion = nullptr;
    int setups = 0;
    std::vector<bool> potionSetups;
};

TEST_F(SlideOutScreenTest, OpeningTheExpBoostMenuPlaysItsSoundsShowsTheTownBarAndBlocksTapsUntilLanded) {
    int townTaps = 0;
    Node& townButton = shell.scene->Root().AddChild("townButton");
    // As large as the canvas, so a tap aimed at its centre reaches it unless something in front
    // takes it.
    townButton.SetSize(1080, 1920);
    townButton.AddButton([&] { ++townTaps; });
    // Starts from the dungeon layout, so that the change to the town layout below is really seen.
    topBar.SetupDungeonTopBar();

    slideOut.SpawnExpBoostUpgradeMenu();
    // The menu's own sound is listed first although it starts 0.4 seconds later than the paper
    // sound.
    EXPECT_EQ(shell.TakePlays(), (std::vector<std::string>{"Open_Training_01@0.4", "Paper_Slide_Down@0.0"}));
    EXPECT_EQ(AudioPlayerController::Instance().Channel(0).Clip(), "Open_Training_01");
    EXPECT_EQ(AudioPlayerController::Instance().Channel(5).Clip(), "Paper_Slide_Down");
    EXPECT_EQ(slideOut.CurrentPage(), Page::Exp);
    EXPECT_EQ(topBar.Layout(), TopBarLayout::Town);
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(menu->ActiveInHierarchy());
    EXPECT_TRUE(blocker.IsOn());

    // Still on the way down, so the tap has to be swallowed. The further full slide time below
    // brings the total to 1.6 slides, well past landing.
    shell.Run(SlideOutScreenController::SLIDE_DOWN_SECONDS * 0.6);
    shell.Tap("townButton");
    EXPECT_EQ(townTaps, 0);
    EXPECT_TRUE(blocker.IsOn());
    EXPECT_FALSE(slideOut.IsDown());

    shell.Run(SlideOutScreenController::SLIDE_DOWN_SECONDS);
    EXPECT_FALSE(blocker.IsOn());
    EXPECT_TRUE(slideOut.IsDown());
    EXPECT_FLOAT_EQ(slideOut.GetNode().Position().y, SlideOutScreenController::DOWN_Y);
    // The faded-in overlay sits in front and keeps the town from being tapped under the panel.
    EXPECT_TRUE(MainOverlayController::Instance().InFront());
    EXPECT_FALSE(slideOut.GetNode().FindChild("content")->Children().empty());
}

TEST_F(SlideOutScreenTest, ClosingRisesWithItsSoundAndForgetsThePage) {
    slideOut.SpawnExpBoostUpgradeMenu();
    shell.Run(1.0);
    shell.TakePlays();
    slideOut.SlideUp();
    EXPECT_EQ(shell.TakePlays(), (std::vector<std::string>{"Paper_Slide_Up@0.0"}));
    EXPECT_EQ(AudioPlayerController::Instance().Channel(4).Clip(), "Paper_Slide_Up");
    // The page is kept while the panel rises and is forgotten only when it has arrived at the top.
    EXPECT_EQ(slideOut.CurrentPage(), Page::Exp);
    shell.Run(1.0);
    EXPECT_EQ(slideOut.CurrentPage(), Page::None);
    EXPECT_FLOAT_EQ(slideOut.GetNode().Position().y, SlideOutScreenController::UP_Y);
    // The overlay gives up its place in front later than the panel's arrival, after a wait of its
    // own.
    shell.Run(MainOverlayController::MOVE_BACK_SECONDS);
    EXPECT_FALSE(MainOverlayController::Instance().InFront());
}

TEST_F(SlideOutScreenTest, APotionShopOpenedInARunPutsTheDungeonBarBackWhenClosedOneFromTownDoesNot) {
    topBar.SetupDungeonTopBar();
    slideOut.SpawnPotionBuyScreen(true);
    EXPECT_EQ(shell.TakePlays()[0], "Travel_Enter_01@0.4");
    EXPECT_TRUE(slideOut.InDungeon());
    EXPECT_EQ(topBar.Layout(), TopBarLayout::Town);
    shell.Run(1.0);
    slideOut.SlideUp();
    // The dungeon bar returns as soon as the closing starts, before any time has passed, and the
    // dungeon flag is dropped with it.
    EXPECT_EQ(topBar.Layout(), TopBarLayout::Dungeon);
    EXPECT_FALSE(slideOut.InDungeon());
    shell.Run(1.0);
    shell.TakePlays();

    // The bar is still in the dungeon layout at this point. Opening from town switches it to the
    // town layout, and closing must leave it so.
    slideOut.SpawnPotionBuyScreen(false);
    EXPECT_EQ(shell.TakePlays()[0], "Door_Open_01@0.4");
    shell.Run(1.0);
    slideOut.SlideUp();
    EXPECT_EQ(topBar.Layout(), TopBarLayout::Town);
    // Each setup saw the value of its own opening, so the flag has to be set before the callback
    // is run.
    EXPECT_EQ(potionSetups, (std::vector<bool>{true, false}));
}

TEST_F(SlideOutScreenTest, TheLootScreenOpensOnChannelOneAndANewSpawnReplacesTheMenuInPlace) {
    Node& loot = shell.scene->Root().AddChild("lootScreen");
    int lootSetups = 0;
    // Unlike the registered menus, this one brings its node and its setup along with the call. The
    // node is moved under the panel's content and no page is set, even though the panel is open.
    slideOut.SpawnLootScreen(loot, [&] { ++lootSetups; });
    EXPECT_EQ(shell.TakePlays(), (std::vector<std::string>{"Bag_Open_01@0.4", "Paper_Slide_Down@0.0"}));
    EXPECT_EQ(AudioPlayerController::Instance().Channel(1).Clip(), "Bag_Open_01");
    EXPECT_EQ(slideOut.CurrentPage(), Page::None);
    EXPECT_TRUE(slideOut.InDungeon());
    EXPECT_EQ(loot.Parent(), &slideOut.Content());
    shell.Run(1.0);

    // The panel is already down, so only the content changes: the loot node is hidden, not set up
    // again, and a single frame is enough to lift the blocker.
    slideOut.SpawnExpBoostUpgradeMenu();
    EXPECT_FALSE(loot.ActiveSelf());
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_EQ(lootSetups, 1);
    shell.Frame();
    EXPECT_FALSE(blocker.IsOn());  // nothing moved, nothing to wait for
    EXPECT_TRUE(slideOut.IsDown());
}

TEST_F(SlideOutScreenTest, EveryPageHasItsOpeningSound) {
    struct Case {
        std::function<void(SlideOutScreenController&)> spawn;
        Page page;
        const char* sound;
    };
    // Only the first recorded sound differs between the menus, so that is the one compared. Each
    // pass closes the panel and lets it rise, so the next menu opens from a closed panel again.
    const Case cases[] = {
        {[](SlideOutScreenController& s) { s.SpawnUpgradeMenu(); }, Page::Gear, "Blacksmith_Open_01@0.4"},
        {[](SlideOutScreenController& s) { s.SpawnCoinBoostUpgradeMenu(); }, Page::Coin, "Vozur_Open_01@0.4"},
        {[](SlideOutScreenController& s) { s.SpawnTrinketMenu(); }, Page::Trinket, "Door_Open_01@0.4"},
        {[](SlideOutScreenController& s) { s.SpawnDungeonZone(); }, Page::DungeonSelect, "Town_Portal_01@0.4"},
        {[](SlideOutScreenController& s) { s.SpawnInnMenu(); }, Page::Inn, "Door_Open_01@0.4"},
        {[](SlideOutScreenController& s) { s.SpawnCardBackMenu(); }, Page::CardBacks, "Card_Flip2_01@0.4"},
    };
    for (const Case& c : cases) {
        c.spawn(slideOut);
        const auto plays = shell.TakePlays();
        ASSERT_FALSE(plays.empty());
        EXPECT_EQ(plays[0], c.sound);
        EXPECT_EQ(slideOut.CurrentPage(), c.page);
        slideOut.SlideUp();
        shell.Run(1.0);
        shell.TakePlays();
    }
}

TEST_F(SlideOutScreenTest, TurningOffPutsThePanelBackOutOfViewAtOnceWhetherLandedOrSliding) {
    int taps = 0;
    Node& under = shell.scene->Root().AddChild("runButton");
    under.SetSize(1080, 1920);
    under.AddButton([&] { ++taps; });
    // One second lets the panel land; 0.8 of the slide time catches it while still moving. Both
    // must end in the same state.
    for (const double beforeTurnOff : {1.0, SlideOutScreenController::SLIDE_DOWN_SECONDS * 0.8}) {
        SCOPED_TRACE(beforeTurnOff);
        slideOut.SpawnExpBoostUpgradeMenu();
        shell.Run(beforeTurnOff);
        // A precondition: if the lower canvas had never been hidden, finding it active after
        // TurnOff would prove nothing.
        ASSERT_FALSE(topBar.BottomHalfCanvas().ActiveSelf()) << "the panel covered the bar's lower canvas";
        shell.TakePlays();

        slideOut.TurnOff();
        // No time is run between TurnOff and these checks, so the whole reset has to happen within
        // the call.
        EXPECT_FALSE(slideOut.Content().ActiveSelf());
        EXPECT_FALSE(MainOverlayController::Instance().GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(MainOverlayController::Instance().GetNode().Opacity(), 0.0f);
        EXPECT_FLOAT_EQ(slideOut.GetNode().Position().y, SlideOutScreenController::UP_Y);
        EXPECT_FALSE(slideOut.IsDown());
        EXPECT_EQ(slideOut.CurrentPage(), Page::None);
        EXPECT_FALSE(blocker.IsOn());
        EXPECT_TRUE(topBar.BottomHalfCanvas().ActiveSelf());
        EXPECT_TRUE(shell.TakePlays().empty()) << "no rise and no sound";

        // A slide cut off half-way does not land later; the screen under it takes taps.
        shell.Run(1.0);
        EXPECT_FLOAT_EQ(slideOut.GetNode().Position().y, SlideOutScreenController::UP_Y);
        // The counter runs on through both passes, so each one compares with its own starting
        // value.
        const int before = taps;
        shell.Tap("runButton");
        shell.Frame();
        EXPECT_EQ(taps, before + 1);
    }
    // The next menu drops down as usual, the overlay fading in from clear.
    slideOut.SpawnExpBoostUpgradeMenu();
    EXPECT_EQ(shell.TakePlays(), (std::vector<std::string>{"Open_Training_01@0.4", "Paper_Slide_Down@0.0"}));
    shell.Frame();
    // Only one very short frame has passed. An overlay that had kept its old opacity would already
    // be well above a tenth here.
    EXPECT_LT(MainOverlayController::Instance().GetNode().Opacity(), 0.1f);
    shell.Run(1.0);
    EXPECT_FLOAT_EQ(MainOverlayController::Instance().GetNode().Opacity(), MainOverlayController::OPACITY);
    EXPECT_TRUE(slideOut.IsDown());
    EXPECT_TRUE(menu->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(slideOut.GetNode().Position().y, SlideOutScreenController::DOWN_Y);
    // Hides the menu while the panel itself is still down, so clearing the content does not depend
    // on a slide.
    slideOut.ClearCurrentContent();
    EXPECT_FALSE(menu->ActiveSelf());
}

}  // namespace
}  // namespace delvyn
