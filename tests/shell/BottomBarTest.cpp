/*
 * Drives the bottom bar and the log panel inside a simulated shell, checking the hidden button
 * that opens the log, the combat figures, the gear drawer and the bar's slides. Some tests call
 * the controller directly, others tap scene nodes by path, which also covers the wiring from node
 * to handler. Time passes through the shell world's Run, so timed resets and slides are stepped by
 * the test. Requests that leave the bar or the log end up in the world's recorder, where a test
 * compares them.
 */
#include <gtest/gtest.h>

#include "shell/LogPanelController.h"
#include "shell/MainBottomBarController.h"
#include "shell/MainOverlayController.h"
#include "shell/ShellTestWorld.h"

namespace delvyn {
namespace {

// Members initialise in declaration order, so the shell world is built before either Instance()
// call; keep it first.
class BottomBarTest : public testing::Test {
protected:
    test::ShellTestWorld shell;
    MainBottomBarController& bottom = MainBottomBarController::Instance();
    LogPanelController& log = LogPanelController::Instance();

    // Runs the clock for `gap` seconds after every tap, the last one included, so six taps at 0.7
    // put the sixth 3.5 seconds after the first.
    void TapHidden(int times, double gap) {
        for (int i = 0; i < times; ++i) {
            bottom.TapDebugInvisbleButton();
            shell.Run(gap);
        }
    }
};

TEST_F(BottomBarTest, SixQuickTapsOpenTheLogFiveOrSlowTapsDoNot) {
    TapHidden(5, 0.1);
    EXPECT_FALSE(log.IsOpen());
    // Lets the five counted taps expire, otherwise the next series would start at five and its
    // first tap could open the log.
    shell.Run(3.0);
    EXPECT_EQ(bottom.DebugTapCount(), 0);

    TapHidden(6, 0.7);  // the first tap's reset comes before the sixth
    EXPECT_FALSE(log.IsOpen());
    shell.Run(3.0);

    // Logged while the panel is still closed, so finding it after the sixth tap shows that earlier
    // entries are kept for display.
    AddToLog("zone 7 DOES NOT EXIST");
    TapHidden(6, 0.1);
    EXPECT_TRUE(log.IsOpen());
    EXPECT_NE(log.LogText().Text().find("zone 7 DOES NOT EXIST"), std::string::npos);
    log.Clear();
    EXPECT_EQ(log.LogText().Text(), "");
    log.Close();
    EXPECT_FALSE(log.IsOpen());
}

TEST_F(BottomBarTest, TheHiddenButtonIsOnTheBar) {
    MainOverlayController::Instance().Setup();
    shell.Run(1.0);
    for (int i = 0; i < 6; ++i) shell.Tap("shell/bottomBar/debugButton");
    EXPECT_TRUE(log.IsOpen());
}

TEST_F(BottomBarTest, TheCombatFiguresShowTheBaseNumbersAndTheWeaponsStatus) {
    shell.AddPlayer();  // weapon 1 has status 3; the test content has no statuses
    bottom.Setup();
    EXPECT_EQ(bottom.DamageText().Text(), std::to_string(shell.players->GetPlayerBaseDamage()));
    EXPECT_EQ(bottom.HealthText().Text(), std::to_string(shell.players->GetPlayerBaseHealth()));
    EXPECT_FALSE(bottom.WeaponStatusIcon().ActiveSelf());
    EXPECT_FALSE(bottom.CombatButton().ActiveSelf());
    EXPECT_TRUE(bottom.TrinketButton().ActiveSelf());
}

// From the town the GEAR button opens the drawer and, reading CLOSE, shuts it again: it is never
// swapped for another button while the drawer is out.
TEST_F(BottomBarTest, TheGearDrawerClosesFromTheButtonThatOpenedIt) {
    shell.AddPlayer();
    MainOverlayController::Instance().Setup();
    shell.Run(1.0);
    // Finds the label and reads its text at each call, so the same lambda sees GEAR change to
    // CLOSE and back.
    auto label = [&] { return bottom.CombatButton().FindChild("label")->GetText()->Text(); };
    ASSERT_TRUE(bottom.CombatButton().ActiveInHierarchy());
    EXPECT_EQ(label(), "GEAR");
    shell.Tap("shell/bottomBar/combatButton");
    EXPECT_TRUE(bottom.IsExpanded());
    EXPECT_TRUE(bottom.CombatButton().ActiveSelf()) << "the button that opened the drawer stays to close it";
    EXPECT_FALSE(bottom.TrinketButton().ActiveSelf());
    EXPECT_EQ(label(), "CLOSE");
    shell.Run(1.0);
    shell.Tap("shell/bottomBar/combatButton");
    EXPECT_FALSE(bottom.IsExpanded());
    EXPECT_EQ(label(), "GEAR");
}

// The drawer's slots ask the game for the equipped-item popup; the
// log's shortcut closes the log and asks for the endless dungeon.
TEST_F(BottomBarTest, TheGearSlotsAndTheLogsShortcutAskTheGame) {
    shell.AddPlayer();
    MainOverlayController::Instance().Setup();
    shell.Run(1.0);
    shell.Tap("shell/bottomBar/combatButton");
    shell.Run(1.0);
    for (const char* slot : {"weaponButton", "armorButton", "trinketSlotButton"}) {
        shell.Tap(std::string("shell/bottomBar/canvas/") + slot);
    }
    log.Open();
    shell.Tap("logPanel/endlessButton");
    EXPECT_FALSE(log.IsOpen());
    // Vector equality checks order and count too: a missing, repeated or extra request fails, not
    // just a wrong name.
    EXPECT_EQ(shell.requests.asked,
              (std::vector<std::string>{"equipped Weapon", "equipped Armor", "equipped Trinket", "endless"}));
}

TEST_F(BottomBarTest, SlidingTheBarAndItsDrawer) {
    bottom.Setup();
    bottom.SlideUp();
    EXPECT_TRUE(bottom.CombatButton().ActiveSelf());
    EXPECT_FALSE(bottom.TrinketButton().ActiveSelf());
    EXPECT_FALSE(bottom.MainAnim().GetBool("is_down"));
    // The flag changes at once, but the position is compared only after a second of simulated time
    // for the slide.
    shell.Run(1.0);
    EXPECT_FLOAT_EQ(bottom.GetNode().Position().y, MainBottomBarController::UP_Y);

    bottom.SlideCanvasDown();  // not expanded: nothing to do
    EXPECT_EQ(bottom.CanvasAnim().TimesTriggered("slide_out"), 0);
    bottom.SlideCanvasUp();
    // Repeated on purpose: with the drawer already out, the trigger count must stay at 1.
    bottom.SlideCanvasUp();
    EXPECT_EQ(bottom.CanvasAnim().TimesTriggered("slide_in"), 1);
    EXPECT_TRUE(bottom.IsExpanded());
    bottom.SlideCanvasDown();
    EXPECT_EQ(bottom.CanvasAnim().TimesTriggered("slide_out"), 1);
    bottom.SlideCanvasUp();  // the drawer can open again
    EXPECT_EQ(bottom.CanvasAnim().TimesTriggered("slide_in"), 2);

    bottom.SlideDown();
    shell.Run(1.0);
    EXPECT_TRUE(bottom.MainAnim().GetBool("is_down"));
    EXPECT_FLOAT_EQ(bottom.GetNode().Position().y, MainBottomBarController::DOWN_Y);
}

}  // namespace
}  // namespace delvyn
