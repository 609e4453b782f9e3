// The guide's walk-through on a bare scene: the dimming moves a step on only when the step lets
// it, only the lifted objects take taps meanwhile and they draw as before once dropped, a
// highlight shared by two steps stays lifted through the swap, and a sequence started while a
// step is on screen waits for that step to be moved on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/scene/Button.h"
#include "platform/scene/RichText.h"
#include "shell/ShellDrawOrder.h"
#include "tutorial/TutorialPopupController.h"
#include "tutorial/TutorialSequences.h"

namespace delvyn {
namespace {

// Drives a controller on a small scene with two tappable nodes and reads the outcome from what the
// player would see: the words shown, the draw order, the recorded taps and the ended sequences. A
// test usually starts a sequence, moves it on by a tap or a call, and then advances time by hand,
// since new words come in only part-way through a swap. Taps go through the scene's own dispatch,
// so one caught by the dimming or the bubble never reaches the handlers that record it.
class TutorialPopupControllerTest : public testing::Test {
protected:
    TutorialPopupControllerTest() {
        portal = &Button("portal", {-300, 0});
        shop = &Button("shop", {300, 0});
        // Shop gets sorting of its own and portal none, so the two nodes come to a step from
        // different starting states.
        shop->SetSorting(ShellDrawOrder::SCREEN_LAYER, 7);
        listening = tutorials.sequenceEnded.Connect([this](const std::string& name) { ended.push_back(name); });
    }

    // The handler copies the name because it outlives the argument. The scene holds the node, so
    // the fixture can keep its address after the call.
    Node& Button(const std::string& name, Vec2 at) {
        Node& node = scene.Root().AddChild(name);
        node.SetSize(200, 200);
        node.SetPosition(at);
        node.AddButton([this, name] { taps.push_back(name); });
        return node;
    }
    // A tap at a node's centre, as a finger would give it.
    void TapOn(const Node& node) {
        // The point comes from the world rectangle and not from Position(): portal sits at x =
        // -300, which is no place for a tap.
        const Vec2 centre = node.WorldRect().Center();
        scene.DispatchTap(centre.x, centre.y);
    }
    void TapEmptyCorner() { scene.DispatchTap(20, 20); }
    // Twice SQUEEZE_HALF in one call goes past the turning point, so the next step's words are up
    // afterwards.
    void Swap() { tutorials.Advance(0.0f, 2 * TutorialPopupController::SQUEEZE_HALF); }
    std::string Words() const { return tutorials.ShownStep() ? tutorials.ShownStep()->tutorialText : ""; }

    // The flag decides whether a tap on the dimming or the bubble moves the step on; without it
    // the step waits for MoveToNextStep or StepDone. Lifted nodes are stored as handles, so each
    // pointer must be valid when the step is built.
    static Tutorial Step(std::string text, bool overlay, std::vector<Node*> lifted = {}) {
        Tutorial step;
        step.tutorialText = std::move(text);
        step.isOverlayActive = overlay;
        for (Node* node : lifted) step.gameObjs.push_back(node->Handle());
        return step;
    }

    // Declaration order matters: the controller is built on the scene and so comes after it.
    // Destruction runs backwards, so the connection goes before the list its callback fills.
    Scene scene;
    TutorialPopupController tutorials{scene};
    Node* portal = nullptr;
    Node* shop = nullptr;
    std::vector<std::string> taps;
    std::vector<std::string> ended;
    Connection listening;
};

TEST_F(TutorialPopupControllerTest, TheDimmingMovesOnAtItsTurningPointAndTheLastStepEndsTheSequence) {
    tutorials.Start("Walk", {Step("ONE", true), Step("TWO", true)});
    EXPECT_TRUE(tutorials.Root().ActiveInHierarchy());
    EXPECT_EQ(Words(), "ONE");
    EXPECT_TRUE(tutorials.Root().Find("lowerBubble")->ActiveSelf());
    EXPECT_FALSE(tutorials.Root().Find("upperBubble")->ActiveSelf()) << "one bubble at a time";
    EXPECT_EQ(tutorials.Root().Find("lowerBubble/text")->GetText()->Text(), "ONE");

    TapOn(*shop);
    EXPECT_TRUE(taps.empty()) << "the dimming covers the town and takes the tap to move on";
    tutorials.Advance(0.0f, TutorialPopupController::SQUEEZE_HALF * 0.5f);
    // The index goes up with the tap, while the shown step changes only at the turning point. Half
    // a SQUEEZE_HALF has passed here; the next call brings it to one and a half.
    EXPECT_EQ(tutorials.CurrentIndex(), 1u);
    EXPECT_EQ(Words(), "ONE") << "the bubble still squeezes before its turning point";
    tutorials.Advance(0.0f, TutorialPopupController::SQUEEZE_HALF);
    EXPECT_EQ(Words(), "TWO");

    ASSERT_NE(tutorials.MoveOnButton(), nullptr);
    TapOn(*tutorials.MoveOnButton());  // the bubble moves on as the dimming does
    Swap();
    EXPECT_FALSE(tutorials.IsRunning());
    EXPECT_FALSE(tutorials.Root().ActiveInHierarchy());
    EXPECT_EQ(ended, std::vector<std::string>{"Walk"});
    TapOn(*shop);
    EXPECT_EQ(taps, std::vector<std::string>{"shop"}) << "the town takes taps again";
}

TEST_F(TutorialPopupControllerTest, OnlyTheLiftedObjectTakesTapsAndDrawsAsBeforeOnceDropped) {
    tutorials.Start("Walk", {Step("TAP THE PORTAL", false, {portal})});
    EXPECT_EQ(portal->EffectiveLayer(), ShellDrawOrder::TUTORIAL_LAYER);
    EXPECT_EQ(portal->EffectiveOrder(), TutorialPopupController::LIFTED_ORDER);

    TapOn(*shop);
    TapEmptyCorner();
    TapOn(*tutorials.Root().Find("lowerBubble"));
    EXPECT_EQ(tutorials.MoveOnButton(), nullptr);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(tutorials.CurrentIndex(), 0u) << "a step without the dimming's tap waits for its screen";
    TapOn(*portal);
    EXPECT_EQ(taps, std::vector<std::string>{"portal"});

    // The only step is also the last, so the sequence ends and the node is dropped at once,
    // without a Swap.
    tutorials.MoveToNextStep();
    EXPECT_FALSE(tutorials.IsRunning());
    EXPECT_FALSE(portal->OverridesSorting());
    EXPECT_EQ(portal->EffectiveLayer(), ShellDrawOrder::SCREEN_LAYER);
    EXPECT_EQ(shop->Order(), 7) << "a node with its own sorting gets it back";
}

TEST_F(TutorialPopupControllerTest, ASharedHighlightStaysLiftedThroughTheSwapAndADifferentOneIsDroppedFirst) {
    tutorials.Start("Walk", {Step("A", true, {portal}), Step("B", true, {portal}), Step("C", true, {shop})});
    // Both steps list portal, so it must not be put down even between this call and the turning
    // point.
    tutorials.MoveToNextStep();
    EXPECT_EQ(tutorials.LiftedObjects(), std::vector<Node*>{portal}) << "kept lifted while the bubble swaps";
    Swap();
    EXPECT_EQ(Words(), "B");
    EXPECT_EQ(tutorials.LiftedObjects(), std::vector<Node*>{portal});

    tutorials.MoveToNextStep();
    EXPECT_TRUE(tutorials.LiftedObjects().empty()) << "dropped before the next step comes";
    EXPECT_EQ(portal->EffectiveLayer(), ShellDrawOrder::SCREEN_LAYER);
    Swap();
    EXPECT_EQ(tutorials.LiftedObjects(), std::vector<Node*>{shop});
    EXPECT_EQ(shop->EffectiveLayer(), ShellDrawOrder::TUTORIAL_LAYER);
}

TEST_F(TutorialPopupControllerTest, ASequenceStartedWhileAStepShowsWaitsForThatStepToBeMovedOn) {
    tutorials.Start("First", {Step("OLD ONE", false, {portal}), Step("OLD TWO", true)});
    tutorials.Start("Second", {Step("NEW ONE", true), Step("NEW TWO", true)});
    EXPECT_EQ(Words(), "OLD ONE");
    // Start replaces the sequence at once but leaves the shown step alone, so name and words
    // belong to different sequences until the next move. OLD TWO is never shown.
    EXPECT_EQ(tutorials.SequenceName(), "Second");

    tutorials.MoveToNextStep();
    EXPECT_TRUE(tutorials.LiftedObjects().empty());
    Swap();
    EXPECT_EQ(Words(), "NEW ONE") << "the new sequence starts at its first step";
    TapEmptyCorner();
    Swap();
    EXPECT_EQ(Words(), "NEW TWO");
    TapEmptyCorner();
    Swap();
    // First was replaced before it finished, so it has no entry here.
    EXPECT_EQ(ended, std::vector<std::string>{"Second"});
}

TEST_F(TutorialPopupControllerTest, TheBubbleKeepsClearOfWhatIsLiftedAndTheGuideStandsUnderIt) {
    Node& card = Button("card", {0, 480});  // right where the lower bubble would stand
    card.SetSize(600, 300);
    tutorials.Start("Walk", {Step("LOOK HERE", true, {&card}), Step("AND NOW NOWHERE", true)});
    const Rect bubble = tutorials.Root().Find("lowerBubble")->WorldRect();
    const Rect lifted = card.WorldRect();
    // The two may touch but not overlap in height. The bubble's usual spot is y = 480, the same as
    // the card's, so a bubble left there would fail this.
    EXPECT_TRUE(bubble.y + bubble.h <= lifted.y || bubble.y >= lifted.y + lifted.h)
        << "bubble " << bubble.y << "+" << bubble.h << ", card " << lifted.y << "+" << lifted.h;
    EXPECT_GE(bubble.y, 0.0f);
    EXPECT_LE(bubble.y + bubble.h, Scene::CANVAS_HEIGHT);
    EXPECT_LT(tutorials.Root().Find("lowerSpot/character")->EffectiveOrder(), card.EffectiveOrder());

    tutorials.MoveToNextStep();
    Swap();
    EXPECT_FLOAT_EQ(tutorials.Root().Find("lowerBubble")->Position().y, 480.0f) << "back on its spot";
}

TEST_F(TutorialPopupControllerTest, MovingOnWithoutASequenceDoesNothing) {
    tutorials.MoveToNextStep();
    Swap();
    EXPECT_FALSE(tutorials.IsRunning());
    EXPECT_EQ(tutorials.ShownStep(), nullptr);
    EXPECT_TRUE(ended.empty());
    // An empty sequence has no step to show, so the guide stays hidden.
    tutorials.Start("Nothing", {});
    EXPECT_FALSE(tutorials.Root().ActiveInHierarchy());
}

TEST_F(TutorialPopupControllerTest, AGoldenEnemyBothFirstAndLastShowsTheFirstStepThenTheCardBackInDezivsVoice) {
    tutorials.Start("FirstGolden", TutorialSequences::FirstGolden(), TutorialCharacter::Deziv);
    tutorials.Start("AllGolden", TutorialSequences::AllGolden(), TutorialCharacter::Deziv);
    EXPECT_EQ(Words(), TutorialSequences::FirstGolden()[0].tutorialText);
    EXPECT_EQ(tutorials.Character(), TutorialCharacter::Deziv);
    // For Deziv the character node is found under the upper spot and not the lower one, and of its
    // two figures only the speaker's is active.
    EXPECT_TRUE(tutorials.Root().Find("lowerSpot/character") == nullptr);
    EXPECT_TRUE(tutorials.Root().Find("upperSpot/character/deziv")->ActiveSelf());
    EXPECT_FALSE(tutorials.Root().Find("upperSpot/character/vozur")->ActiveSelf());

    TapEmptyCorner();
    Swap();
    EXPECT_EQ(Words(), TutorialSequences::AllGolden()[0].tutorialText);
    TapEmptyCorner();
    Swap();
    EXPECT_EQ(ended, std::vector<std::string>{"AllGolden"});
    EXPECT_EQ(tutorials.Character(), TutorialCharacter::Vozur) << "Vozur speaks again after Deziv";
}

}  // namespace
}  // namespace delvyn

namespace delvyn {
namespace {

// A trap disarmed while the guide's bubble is still swapping in (or another walk-through's is still
// up) must not leave its step on screen for ever, waiting for what already happened.
TEST_F(TutorialPopupControllerTest, WhatTheGameFinishesBeforeItsStepIsOnScreenIsSkippedNotLost) {
    tutorials.Start("Glow", {Step("GLOW", true)});
    tutorials.Start("Trap", {Step("TAP THE TARGETS", false, {portal})});
    EXPECT_EQ(Words(), "GLOW") << "the new walk-through waits for the step on screen";
    // StepDone counts for the waiting sequence, not for GLOW on screen. Trap's only step is
    // thereby done, so Trap ends and GLOW leaves the screen with it, without a Swap.
    tutorials.StepDone();  // the trap is over before its words were ever shown
    EXPECT_EQ(ended, (std::vector<std::string>{"Trap"}));
    EXPECT_FALSE(tutorials.Root().ActiveSelf());

    tutorials.Start("Two", {Step("ONE", true), Step("WAIT FOR IT", false, {portal}), Step("THREE", true)});
    TapOn(*tutorials.MoveOnButton());  // the swap to the second step begins
    // The index already points to WAIT FOR IT while ONE is still shown, so that is the step marked
    // done, and the swap brings up THREE.
    tutorials.StepDone();              // and its moment comes before the swap's turning point
    Swap();
    EXPECT_EQ(Words(), "THREE");
    tutorials.StepDone();
    Swap();
    EXPECT_EQ(ended, (std::vector<std::string>{"Trap", "Two"}));

    tutorials.Start("Shown", {Step("ON SCREEN", false, {portal})});
    tutorials.StepDone();
    EXPECT_EQ(ended.back(), "Shown") << "a step on screen moves on as before";
}

}  // namespace
}  // namespace delvyn
