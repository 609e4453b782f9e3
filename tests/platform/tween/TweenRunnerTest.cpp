/*
 * Steps a tween runner by hand and checks values, callbacks and lifetimes of tweens and sequences.
 * A tween is made by the runner, set up through chained calls and then moved along by Advance,
 * which takes the scaled game time first and the real time second. Sequences put other tweens,
 * pauses and callbacks on one shared timeline. Ids outlive the tweens they name, so the tests use
 * them to ask about, kill or complete a tween that may have ended. Many checks use one long step,
 * because results must not depend on the frame length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/Tween.h"

namespace delvyn {
namespace {

class TweenRunnerTest : public ::testing::Test {
protected:
    Scene scene;
    TweenRunner tweens;
    Node& card = scene.Root().AddChild("card");
    std::vector<std::string> log;

    // Passes the same step as game time and real time, as when the game runs at normal speed.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) tweens.Advance(dt, dt);
    }
    // The returned callback owns its text, so it can fire long after this call. It writes to the
    // fixture's log, where the tests read the firing order.
    Tween::Callback Note(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }
};

// The second step goes 0.2 s past the end. The position must still be the target itself, compared
// exactly, and not a value beyond it.
TEST_F(TweenRunnerTest, MoveReachesItsTargetExactlyAndCompletesOnce) {
    card.SetPosition(100, 0);
    int completions = 0;
    const TweenId id = tweens.Move(card, {200, 50}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; }).Id();
    tweens.Advance(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(card.Position().x, 150.0f);
    EXPECT_FLOAT_EQ(card.Position().y, 25.0f);
    EXPECT_TRUE(tweens.IsActive(id));
    tweens.Advance(0.7f, 0.7f);
    EXPECT_EQ(card.Position(), (Vec2{200, 50}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsActive(id));
    // Further frames after the end must not fire the completion again.
    Frames(3, 0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// After 0.75 s in all, 0.25 s of the 0.5 s move has run, so y is 10 - 20 = -10. Had the start been
// read when the tween was made, the move would have begun at 0 and ended at -40.
TEST_F(TweenRunnerTest, StartValueIsReadWhenTheDelayEndsAndRelativeTweensAddToIt) {
    tweens.MoveBy(card, {0, -40}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    tweens.Advance(0.25f, 0.25f);
    EXPECT_EQ(card.Position(), (Vec2{0, 0}));  // untouched while waiting
    card.SetPosition(10, 10);                  // moved by someone else before the start
    tweens.Advance(0.5f, 0.5f);                // 0.25 s into the move
    EXPECT_FLOAT_EQ(card.Position().y, -10.0f);
    tweens.Advance(1.0f, 1.0f);
    EXPECT_EQ(card.Position(), (Vec2{10, -30}));
}

TEST_F(TweenRunnerTest, PropertiesOfEveryKindLandOnTheirTargets) {
    // Tint and fill act on the node's image and the text colour on its text, so both have to exist
    // here.
    card.AddImage("card_back");
    card.AddText("x");
    tweens.Scale(card, 2.0f, 0.2f);
    tweens.Rotate(card, 90.0f, 0.2f);
    tweens.Fade(card, 0.25f, 0.2f);
    tweens.Tint(card, Color{1, 0, 0, 1}, 0.2f);
    tweens.Fill(card, 0.5f, 0.2f);
    tweens.To(card, TweenProperty::Size, Vec2{30, 40}, 0.2f);
    tweens.To(card, TweenProperty::TextColor, Color{0, 1, 0, 1}, 0.2f);
    float value = 0.0f;
    tweens.Float(3.0f, 9.0f, 0.2f, [&](float v) { value = v; });
    // 0.3 s in total, clearly past the 0.2 s length, so rounding cannot leave a tween just short
    // of its end. The targets can then be compared exactly.
    Frames(3, 0.1f);
    EXPECT_EQ(card.Scale(), (Vec2{2, 2}));
    EXPECT_EQ(card.Rotation(), 90.0f);
    EXPECT_EQ(card.Opacity(), 0.25f);
    EXPECT_EQ(card.GetImage()->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(card.GetImage()->fill, 0.5f);
    EXPECT_EQ(card.Size(), (Vec2{30, 40}));
    EXPECT_EQ(card.GetText()->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(value, 9.0f);
}

// The timeline is: both moves from 0, "early" at 0.1, the other move's end at 0.25, the main
// move's end at 0.5, a pause until 0.75 and the fade until 1.0. Where events share a moment, a
// tween's own completion comes before the callback appended after it, and the sequence's
// completion comes last. The 10 s frame covers all of this in one step and must give the same log.
TEST_F(TweenRunnerTest, SequenceRunsInOrderAndFiresCallbacksInTimeOrderEvenInOneLongFrame) {
    for (const float frame : {0.01f, 10.0f}) {
        SCOPED_TRACE(frame);
        log.clear();
        card.SetPosition(0, 0);
        card.SetOpacity(1.0f);
        Node& other = scene.Root().AddChild("other");
        Tween& seq = tweens.NewSequence();
        seq.Append(tweens.Move(card, {100, 0}, 0.5f).OnComplete(Note("moved")))
            .Join(tweens.Move(other, {0, 100}, 0.25f).OnComplete(Note("other moved")))
            .AppendCallback(Note("after move"))
            .AppendInterval(0.25f)
            .InsertCallback(0.1f, Note("early"))
            .Append(tweens.Fade(card, 0.0f, 0.25f).OnComplete(Note("faded")))
            .AppendCallback(Note("end"))
            .OnComplete(Note("sequence"));
        EXPECT_FLOAT_EQ(seq.LoopSeconds(), 1.0f);
        // The limit keeps a sequence that never ends from hanging the test. 200 steps of 0.01 s
        // are 2 s, twice the length needed.
        for (int i = 0; i < 200 && tweens.ActiveCount() > 0; ++i) tweens.Advance(frame, frame);
        EXPECT_EQ(log,
                  (std::vector<std::string>{"early", "other moved", "moved", "after move", "faded", "end", "sequence"}));
        EXPECT_EQ(card.Position(), (Vec2{100, 0}));
        EXPECT_EQ(other.Position(), (Vec2{0, 100}));
        EXPECT_EQ(card.Opacity(), 0.0f);
        other.Destroy();
    }
}

// The second move reads its start when its turn comes, at (100, 0). A start read on creation, at
// (0, 0), would put x at 50 here instead of 100.
TEST_F(TweenRunnerTest, LaterTweensInASequenceStartFromWhereEarlierOnesEnded) {
    Tween& seq = tweens.NewSequence();
    seq.Append(tweens.Move(card, {100, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(tweens.Move(card, {100, 100}, 0.5f).SetEase(Ease::Linear));
    tweens.Advance(0.75f, 0.75f);  // one frame over the boundary
    EXPECT_FLOAT_EQ(card.Position().x, 100.0f);
    EXPECT_FLOAT_EQ(card.Position().y, 50.0f);
}

TEST_F(TweenRunnerTest, RestartLoopsRepeatAndYoyoLoopsComeBack) {
    int steps = 0;
    bool done = false;
    tweens.MoveX(card, 100.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        done = true;
    });
    tweens.Advance(0.75f, 0.75f);
    EXPECT_FLOAT_EQ(card.Position().x, 50.0f);  // a quarter into the second loop, started again from 0
    EXPECT_EQ(steps, 1);
    // This step runs from 0.75 s to 1.75 s and crosses the loop ends at 1.0 and 1.5, so a single
    // Advance has to report both.
    tweens.Advance(1.0f, 1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(done);
    EXPECT_EQ(card.Position().x, 100.0f);

    Node& pulse = scene.Root().AddChild("pulse");
    tweens.Scale(pulse, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    tweens.Advance(0.75f, 0.75f);
    EXPECT_FLOAT_EQ(pulse.Scale().x, 1.5f);  // halfway back
    // A yoyo with two loops ends where it began: the second loop runs back from 2 to 1.
    tweens.Advance(0.5f, 0.5f);
    EXPECT_EQ(pulse.Scale().x, 1.0f);
}

// 2.5 s hold six full loops of 0.4 s, and the seventh ends at 2.8 s, hence the 0.3 s to the next
// event. Completing an endless tween ends the loop it is in; odd loops run forward, so the scale
// stops at 1.2.
TEST_F(TweenRunnerTest, EndlessLoopsNeverCompleteAndReportTheirNextLoopEnd) {
    int loopsDone = 0;
    const TweenId id =
        tweens.Scale(card, 1.2f, 0.4f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++loopsDone; }).Id();
    Frames(25, 0.1f);  // 2.5 s
    EXPECT_EQ(loopsDone, 6);
    EXPECT_TRUE(tweens.IsActive(id));
    EXPECT_NEAR(tweens.SecondsToNextEvent(), 0.3, 1e-6);
    EXPECT_TRUE(tweens.Complete(id));
    EXPECT_FALSE(tweens.IsActive(id));
    EXPECT_FLOAT_EQ(card.Scale().x, 1.2f);  // the seventh loop (a forward one) ended
}

TEST_F(TweenRunnerTest, TweenOnADestroyedNodeDiesWithoutCallbacks) {
    Node& doomed = scene.Root().AddChild("doomed");
    bool completed = false;
    const TweenId id = tweens.Move(doomed, {50, 50}, 1.0f).OnComplete([&] { completed = true; }).Id();
    Tween& seq = tweens.NewSequence();
    // This sequence holds no tween that touches a node, so the link is what ties its life to the
    // doomed one.
    seq.AppendInterval(0.5f).AppendCallback([&] { completed = true; }).SetLink(doomed);
    const TweenId seqId = seq.Id();
    tweens.Advance(0.25f, 0.25f);
    doomed.Destroy();
    EXPECT_FALSE(tweens.IsTweening(card));
    // Destroying the node does not take the tweens off the runner's count by itself; that happens
    // in the frames that follow.
    EXPECT_GT(tweens.ActiveCount(), 0);
    Frames(10, 0.25f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tweens.IsActive(id));
    EXPECT_FALSE(tweens.IsActive(seqId));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Unlike a linked sequence, this one outlives the node of one of its parts. The missing fade is
// passed over, and the next fade and the completion still happen.
TEST_F(TweenRunnerTest, SequenceSkipsATweenWhoseNodeIsGoneAndGoesOn) {
    // Owned by the test and not by the tree, so resetting the pointer destroys the node in the
    // middle of its fade.
    auto loose = std::make_unique<Node>("loose");
    Tween& seq = tweens.NewSequence();
    seq.Append(tweens.Fade(*loose, 0.0f, 0.2f)).Append(tweens.Fade(card, 0.5f, 0.2f)).OnComplete(Note("done"));
    tweens.Advance(0.1f, 0.1f);
    loose.reset();
    Frames(5, 0.1f);
    EXPECT_EQ(card.Opacity(), 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenRunnerTest, KillStopsWhereItIsAndCompleteJumpsToTheEndThroughTheCallbacks) {
    card.SetOpacity(1.0f);
    const TweenId fade = tweens.Fade(card, 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("faded")).Id();
    tweens.Advance(0.5f, 0.5f);
    // Kill returns whether there was something to stop, so the second call with the same id gives
    // false. The opacity stays at the halfway value and the completion is not called.
    EXPECT_TRUE(tweens.Kill(fade));
    EXPECT_FALSE(tweens.Kill(fade));
    tweens.Advance(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(card.Opacity(), 0.5f);
    EXPECT_TRUE(log.empty());

    Tween& seq = tweens.NewSequence();
    seq.Append(tweens.MoveX(card, 80.0f, 1.0f)).AppendCallback(Note("half")).AppendInterval(1.0f).OnComplete(Note("end"));
    const TweenId id = seq.Id();
    tweens.Advance(0.1f, 0.1f);
    // Completing at 0.1 s plays the rest of the timeline at once: the move lands on 80, then
    // "half" fires, then "end".
    EXPECT_TRUE(tweens.Complete(id));
    EXPECT_EQ(card.Position().x, 80.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "end"}));
    EXPECT_FALSE(tweens.IsActive(id));
}

TEST_F(TweenRunnerTest, KillTweensOfStopsOnlyThatNodesTweens) {
    Node& other = scene.Root().AddChild("other");
    tweens.Move(card, {1, 1}, 1.0f);
    tweens.Fade(card, 0.0f, 1.0f);
    tweens.Move(other, {1, 1}, 1.0f);
    // The returned number is how many tweens were stopped, here the move and the fade.
    EXPECT_EQ(tweens.KillTweensOf(card), 2);
    EXPECT_FALSE(tweens.IsTweening(card));
    EXPECT_TRUE(tweens.IsTweening(other));
}

// The first two callbacks both sit at time zero, so "second" is due in the same step as the kill.
// The runner has to check after each callback whether the sequence is still wanted.
TEST_F(TweenRunnerTest, CallbackThatKillsItsOwnSequenceStopsTheRest) {
    Tween& seq = tweens.NewSequence();
    const TweenId id = seq.Id();
    seq.AppendCallback([&] {
           log.push_back("first");
           tweens.Kill(id);
       })
        .AppendCallback(Note("second"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("third"));
    Frames(10, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

// The request comes while the sequence is being stepped, so it is carried out once that step is
// over, still within the same Advance. After 0.01 s the move is therefore at its target and both
// later callbacks have fired.
TEST_F(TweenRunnerTest, CallbackThatCompletesItsOwnTweenFinishesItAfterTheStep) {
    Tween& seq = tweens.NewSequence();
    const TweenId id = seq.Id();
    seq.AppendCallback([&] { tweens.Complete(id); })
        .Append(tweens.MoveX(card, 30.0f, 1.0f))
        .AppendCallback(Note("later"))
        .OnComplete(Note("end"));
    tweens.Advance(0.01f, 0.01f);
    EXPECT_EQ(card.Position().x, 30.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"later", "end"}));
    EXPECT_FALSE(tweens.IsActive(id));
}

// The call fires at 0.1 s in a step of 0.5 s, but the remaining 0.4 s is not passed on to the new
// tween. It starts at zero with the next step, which takes it halfway.
TEST_F(TweenRunnerTest, TweensMadeByACallbackStartWithTheNextFrame) {
    tweens.DelayedCall(0.1f, [&] { tweens.MoveX(card, 100.0f, 1.0f).SetEase(Ease::Linear); });
    tweens.Advance(0.5f, 0.5f);
    EXPECT_EQ(card.Position().x, 0.0f);
    tweens.Advance(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(card.Position().x, 50.0f);
}

// The unscaled fade goes by the second argument of Advance, the other tween by the first, which is
// zero here.
TEST_F(TweenRunnerTest, UnscaledTweensFollowRealTime) {
    card.SetOpacity(1.0f);
    tweens.Fade(card, 0.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    tweens.MoveX(card, 100.0f, 1.0f).SetEase(Ease::Linear);
    tweens.Advance(0.0f, 0.5f);  // the game is paused
    EXPECT_FLOAT_EQ(card.Opacity(), 0.5f);
    EXPECT_EQ(card.Position().x, 0.0f);
}

// A negative result means that nothing is coming. Otherwise the remaining time is divided by the
// time scale: 0.75 s at half speed take 1.5 s of real time.
TEST_F(TweenRunnerTest, SecondsToNextEventCountsCallbacksAndEndsInRealTime) {
    EXPECT_LT(tweens.SecondsToNextEvent(), 0.0);
    tweens.MoveX(card, 1.0f, 1.0f);
    tweens.Advance(0.25f, 0.25f);
    EXPECT_NEAR(tweens.SecondsToNextEvent(1.0f), 0.75, 1e-9);
    EXPECT_NEAR(tweens.SecondsToNextEvent(0.5f), 1.5, 1e-9);
    EXPECT_LT(tweens.SecondsToNextEvent(0.0f), 0.0);  // paused: a scaled tween never gets there
    Tween& seq = tweens.NewSequence();
    seq.AppendInterval(0.3f).AppendCallback([] {}).AppendInterval(5.0f).SetUnscaled();
    // The nearest event counts, which is the callback at 0.3 s and not the sequence's end at 5.3
    // s. Being unscaled, it is 0.3 s away at half speed and also when paused.
    EXPECT_NEAR(tweens.SecondsToNextEvent(0.5f), 0.3, 1e-6);
    EXPECT_NEAR(tweens.SecondsToNextEvent(0.0f), 0.3, 1e-6);
}

TEST_F(TweenRunnerTest, SteppingBySecondsToNextEventFiresOneCallbackPerStep) {
    // What the frame loop does when it fast-forwards: jump to the next event, a hair past it.
    Tween& seq = tweens.NewSequence();
    for (int i = 0; i < 10; ++i) seq.AppendInterval(0.05f).AppendCallback([this, i] { log.push_back(std::to_string(i)); });
    size_t steps = 0;
    while (tweens.ActiveCount() > 0 && steps < 50) {
        const double wait = tweens.SecondsToNextEvent();
        ASSERT_GE(wait, 0.0);
        const size_t before = log.size();
        // The extra microsecond makes up for rounding in the conversion to float, which could
        // otherwise stop the step just before the event.
        tweens.Advance(static_cast<float>(wait + 1e-6), static_cast<float>(wait + 1e-6));
        ++steps;
        EXPECT_EQ(log.size(), before + 1);
    }
    // The last callback sits at the very end of the sequence, so it and the end share one step and
    // no eleventh is needed.
    EXPECT_EQ(steps, 10u);
    EXPECT_EQ(log.back(), "9");
}

// When a loop starts over, the parts go back to their recorded starts: x runs from 0 again instead
// of staying at 100, and the finished fade is undone. The total of 3.25 s passes three loop ends.
TEST_F(TweenRunnerTest, LoopingSequenceRewindsItsTweensEachLoop) {
    card.SetOpacity(1.0f);
    int loops = 0;
    Tween& seq = tweens.NewSequence();
    seq.Append(tweens.MoveX(card, 100.0f, 0.5f).SetEase(Ease::Linear))
        .Append(tweens.Fade(card, 0.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++loops; })
        .SetLoops(-1);
    tweens.Advance(1.0f, 1.0f);
    EXPECT_EQ(loops, 1);
    tweens.Advance(0.25f, 0.25f);  // a quarter into the second loop
    EXPECT_FLOAT_EQ(card.Position().x, 50.0f);
    EXPECT_FLOAT_EQ(card.Opacity(), 1.0f);  // the fade is back at its start
    Frames(8, 0.25f);
    EXPECT_EQ(loops, 3);
}

// A tween that has already been advanced cannot join a sequence, and neither can the sequence
// itself. Both calls leave the timeline empty, and the refused tween carries on by itself to its
// target.
TEST_F(TweenRunnerTest, ASequenceRefusesTweensThatAreNotFresh) {
    Tween& running = tweens.MoveX(card, 10.0f, 1.0f);
    tweens.Advance(0.1f, 0.1f);
    Tween& seq = tweens.NewSequence();
    seq.Append(running).Append(seq);
    EXPECT_FLOAT_EQ(seq.LoopSeconds(), 0.0f);
    EXPECT_EQ(tweens.ActiveCount(), 2);
    Frames(20, 0.1f);
    EXPECT_EQ(card.Position().x, 10.0f);
}

// The turn keeps its length and its completion, so whatever waits for it is not thrown off. The
// angle stays at -55 for the full second and then jumps to 40.
TEST_F(TweenRunnerTest, WithMotionReducedATurnWaitsItsLengthThenTakesItsAngle) {
    tweens.SetReducedMotion(true);
    card.SetRotation(-55.0f);
    tweens.Rotate(card, 40.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("turned"));
    tweens.Move(card, {100, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(card.Rotation(), -55.0f);
    EXPECT_FLOAT_EQ(card.Position().x, 50.0f) << "moves that are not turns still play";
    EXPECT_TRUE(log.empty());
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(card.Rotation(), 40.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"turned"}));

    tweens.SetReducedMotion(false);
    // With the setting off again, the turn from 40 to 0 shows its middle value of 20 after half a
    // second.
    tweens.Rotate(card, 0.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(card.Rotation(), 20.0f);
}

}  // namespace
}  // namespace delvyn
