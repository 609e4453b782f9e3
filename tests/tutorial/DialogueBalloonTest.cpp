// A speech balloon on the game's clock (a manual one, stepped by the frame loop): it opens after
// its delay, grows to its resting size, swaps lines in place without closing, closes on time, and
// says its one delayed remark in the lull after a closing, only once.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Tween.h"
#include "shell/ShellTestWorld.h"
#include "tutorial/DialogueBalloonController.h"

namespace delvyn {
namespace {

using State = DialogueBalloonController::State;

// Drives one balloon through the frame loop. Tests give it lines, let time pass with Run, and look
// just before and just after a change, such as 5.95 s and 6.05 s around a closing due at 6.0 s.
class DialogueBalloonTest : public testing::Test {
protected:
    // Lets the frame loop advance the balloon as ShopkeeperBalloons does in the game.
    struct Driver : FrameSystem {
        DialogueBalloonController* balloon = nullptr;
        void Advance(float scaled, float) override { balloon->Advance(scaled); }
        double SecondsToNextEvent(float) const override { return balloon->SecondsToNextEvent(); }
        bool Animating(float) const override { return false; }
    };

    DialogueBalloonTest() {
        anchor.SetSize(520, 200);
        // Set before AddSystem, because the driver uses the pointer without a null check once the
        // loop calls it.
        driver.balloon = &balloon;
        shell.engine->AddSystem(driver);
    }
    // The engine has to let go of the driver first: driver is declared last and so destroyed
    // before the shell that holds the engine.
    ~DialogueBalloonTest() override { shell.engine->RemoveSystem(driver); }

    void Run(double seconds) { shell.Run(seconds); }
    bool Shown() const { return balloon.Root()->ActiveInHierarchy(); }
    std::string ShownText() const { return balloon.Root()->FindChild("text")->GetText()->Text(); }
    float Scale() const { return balloon.Root()->Scale().x; }

    test::ShellTestWorld shell;
    // Members are initialised in this order: the anchor hangs in the shell's scene and the balloon
    // is built on the anchor, so shell has to come first.
    Node& anchor = shell.scene->Root().AddChild("balloonAnchor");
    DialogueBalloonController balloon{anchor, &Instance<TweenRunner>()};
    Driver driver;
};

TEST_F(DialogueBalloonTest, AGreetingOpensAfterItsDelayGrowsToSizeAndClosesOnTime) {
    EXPECT_FALSE(Shown()) << "a new balloon starts hidden";
    // It appears after the 0.5 s delay and starts closing 5.5 s later, at 6.0 s.
    balloon.StartDialogue("Welcome!", true, 5.5f, 0.5f);
    Run(0.45);
    EXPECT_EQ(balloon.GetState(), State::Opening);
    EXPECT_FALSE(Shown());
    Run(0.1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ShownText(), "Welcome!");
    Run(0.5);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "grown to its resting size in 0.4 s";
    EXPECT_FLOAT_EQ(balloon.Root()->Opacity(), 1.0f);
    Run(4.9);  // 5.95 s in
    EXPECT_EQ(balloon.GetState(), State::Open) << "open for 5.5 s after it appeared";
    Run(0.1);
    EXPECT_EQ(balloon.GetState(), State::Closing);
    EXPECT_TRUE(Shown()) << "it shrinks and fades before it goes";
    Run(0.5);
    EXPECT_EQ(balloon.GetState(), State::Closed);
    EXPECT_FALSE(Shown());
    // A negative value means that no closing is pending.
    EXPECT_LT(balloon.TimeLeft(), 0.0f);
}

TEST_F(DialogueBalloonTest, AReactionWhileOpenSwapsTheLineInPlaceAndStaysSixSecondsFromThen) {
    balloon.StartDialogue("Hello there.", false, 5.5f, 0.0f);
    Run(3.0);
    // Said at 3.0 s with a stay of 6.0 s, this moves the closing from the greeting's 5.5 s to 9.0
    // s.
    balloon.ContinueDialogue("A fine choice!", false, 6.0f, 0.0f);
    Run(0.1);
    EXPECT_EQ(ShownText(), "Hello there.") << "the old line shrinks away first";
    EXPECT_LT(Scale(), 1.0f);
    Run(0.15);
    EXPECT_EQ(ShownText(), "A fine choice!");
    Run(0.3);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Run(2.6);  // 6.05 s in: past the greeting's own closing
    EXPECT_EQ(balloon.GetState(), State::Open) << "the swap never closed the balloon";
    Run(2.8);  // 8.85 s in
    EXPECT_EQ(balloon.GetState(), State::Open);
    Run(0.2);
    EXPECT_EQ(balloon.GetState(), State::Closing) << "six seconds after the reaction";
}

TEST_F(DialogueBalloonTest, AReactionToAClosedBalloonOpensIt) {
    balloon.ContinueDialogue("Back again?", true, 6.0f, 1.0f);
    EXPECT_EQ(balloon.GetState(), State::Opening);
    Run(1.05);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ShownText(), "Back again?");
    // The stay counts from the appearance at 1.0 s, so about 5.95 s remain, within the tolerance
    // of 0.06.
    EXPECT_NEAR(balloon.TimeLeft(), 6.0f, 0.06f);
}

TEST_F(DialogueBalloonTest, TheDelayedRemarkComesOnceInTheLullAfterAClosing) {
    balloon.SetupAfterBanter("Still here?", 5.0f);
    balloon.StartDialogue("Hi.", false, 2.0f, 0.0f);
    // Closing starts at 2.0 s and takes 0.5 s, so the lull begins at 2.5 s and the remark is due
    // at 7.5 s.
    Run(2.55);
    ASSERT_EQ(balloon.GetState(), State::Closed);
    Run(4.9);
    EXPECT_FALSE(Shown()) << "not before the trigger time";
    Run(0.2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(balloon.Words(), "Still here?");
    EXPECT_TRUE(balloon.RemarkSaid());
    Run(6.6);
    EXPECT_EQ(balloon.GetState(), State::Closed) << "the remark stays 6 s";
    Run(30.0);
    EXPECT_FALSE(Shown()) << "a balloon says its remark once";
}

TEST_F(DialogueBalloonTest, ALineSaidDuringTheLullPutsTheRemarkOff) {
    balloon.SetupAfterBanter("Psst.", 5.0f);
    balloon.StartDialogue("Hi.", false, 1.0f, 0.0f);
    Run(4.0);  // closed at 1.5 s: 2.5 s into the lull
    balloon.StartDialogue("Oh, a potion!", false, 1.0f, 0.0f);
    // The second line starts at 4.0 s and is gone by 5.5 s. With at most a quarter of the 5 s
    // kept, 1.25 s, the wait has 3.75 s or more to run: too soon at 6.55 s, over by 10.55 s.
    Run(1.55);
    EXPECT_EQ(balloon.GetState(), State::Closed);
    EXPECT_FALSE(balloon.RemarkSaid());
    Run(1.0);
    EXPECT_FALSE(balloon.RemarkSaid()) << "the lull starts again from at most a quarter of the wait";
    Run(4.0);
    EXPECT_TRUE(balloon.RemarkSaid());
}

TEST_F(DialogueBalloonTest, OnAHiddenScreenNoClosingIsScheduled) {
    anchor.SetActive(false);
    balloon.StartDialogue("Anyone?", false, 1.0f, 0.0f);
    EXPECT_LT(balloon.TimeLeft(), 0.0f);
    anchor.SetActive(true);
    // The hidden screen left no closing pending, so one has to be asked for; it works as usual
    // once the anchor is active again.
    balloon.CloseDialogue(0.5f);
    Run(0.55);
    EXPECT_EQ(balloon.GetState(), State::Closing);
}

}  // namespace
}  // namespace delvyn
