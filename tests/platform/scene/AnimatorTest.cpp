/*
 * A scene with a single animated "card" node is stepped by hand, so every time in these tests is
 * exact and no real clock is involved. SetTrigger only records a request; the next
 * AdvanceAnimators picks it up, changes state, moves the node and raises events, whereas Play
 * takes effect at once. Listeners append event names to a shared log, and the tests compare that
 * log with the animator's state and the node's properties after each step. SecondsToNextEvent is
 * checked along the way, with a negative result meaning there is nothing to wait for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace delvyn {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    Scene scene;
    // The references are initialised from the members above them, so scene, card and anim must
    // stay declared in this order.
    Node& card = scene.Root().AddChild("card");
    Animator& anim = card.AddAnimator();
    std::vector<std::string> log;

    void Listen(const std::string& event) {
        // The event name is captured by value because the handler runs long after Listen has
        // returned and its parameter is gone.
        anim.OnEvent(event, [this, event] { log.push_back(event); });
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) scene.AdvanceAnimators(dt);
    }
    // Track keys are in seconds but event points are fractions of the clip: 0.5 of 0.4 seconds
    // puts clipMidpoint at 0.2, just when the width reaches zero.
    static AnimationClip Flip() {
        AnimationClip clip(0.4f);
        clip.Track(TweenProperty::ScaleX, {{0.0f, 1.0f}, {0.2f, 0.0f}, {0.4f, 1.0f}}).Event(0.5f, "clipMidpoint");
        return clip;
    }
};

// The history keeps duplicates and order, so two "flip" calls before any frame count as two. One
// advance then consumes the pending triggers and ends in the state of the last one, while the
// history stays until it is cleared.
TEST_F(AnimatorTest, EveryTriggerIsRecordedAtOnce) {
    anim.SetTrigger("flyin");
    anim.SetTrigger("flip");
    anim.SetTrigger("flip");
    EXPECT_EQ(anim.LastTrigger(), "flip");
    EXPECT_EQ(anim.TimesTriggered("flip"), 2);
    EXPECT_EQ(anim.TriggerHistory(), (std::deque<std::string>{"flyin", "flip", "flip"}));
    EXPECT_TRUE(anim.IsTriggerPending("flip"));
    Frames(1, 0.016f);
    EXPECT_FALSE(anim.IsTriggerPending("flip"));
    EXPECT_EQ(anim.CurrentState(), "flip");
    anim.ClearHistory();
    EXPECT_TRUE(anim.TriggerHistory().empty());
    EXPECT_EQ(anim.LastTrigger(), "");
}

// The events are added with the later point first to show that the point decides the order, not
// the order of the calls. With no clip there is no length to play, so both fall due on the first
// advance and the animator stops straight away.
TEST_F(AnimatorTest, WithoutAClipTheEventsFireInOrderOnTheNextAdvance) {
    anim.AddEvent("flip", 1.0f, "FinishedFlipping");
    anim.AddEvent("flip", 0.5f, "MidFlip");
    Listen("MidFlip");
    Listen("FinishedFlipping");
    anim.SetTrigger("flip");
    EXPECT_TRUE(log.empty());  // not inside SetTrigger
    EXPECT_EQ(scene.SecondsToNextEvent(1.0f), 0.0);
    Frames(1, 0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"MidFlip", "FinishedFlipping"}));
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_LT(scene.SecondsToNextEvent(1.0f), 0.0);
    EXPECT_EQ(anim.EventHistory(), (std::deque<std::string>{"MidFlip", "FinishedFlipping"}));
}

TEST_F(AnimatorTest, ALibraryClipMovesTheNodeAndFiresEventsAtTheirPoints) {
    scene.Clips().Register("flip", Flip());
    anim.AddEvent("flip", 0.5f, "MidFlip");
    anim.AddEvent("flip", 1.0f, "FinishedFlipping");
    Listen("MidFlip");
    Listen("clipMidpoint");
    Listen("FinishedFlipping");
    anim.SetTrigger("flip");
    Frames(1, 0.1f);
    // At 0.1 seconds the scale is halfway from 1 to 0 on the first stretch of the track, which
    // ends at 0.2.
    EXPECT_FLOAT_EQ(card.Scale().x, 0.5f);
    EXPECT_TRUE(log.empty());
    // The next events are 0.1 seconds of clip time away. The argument is the playback rate, so at
    // 0.5 the same distance takes 0.1 / 0.5 = 0.2 seconds.
    EXPECT_NEAR(scene.SecondsToNextEvent(1.0f), 0.1, 1e-6);
    EXPECT_NEAR(scene.SecondsToNextEvent(0.5f), 0.2, 1e-6);
    Frames(1, 0.1f);
    // Both events sit at point 0.5, and the clip's own event comes before the one added to the
    // animator.
    EXPECT_EQ(log, (std::vector<std::string>{"clipMidpoint", "MidFlip"}));
    EXPECT_FLOAT_EQ(card.Scale().x, 0.0f);
    // The clip time goes from 0.2 to 0.35 and then past the end at 0.4, so the last key's scale of
    // 1 must hold and the end event must still fire.
    Frames(2, 0.15f);
    EXPECT_EQ(log.back(), "FinishedFlipping");
    EXPECT_FLOAT_EQ(card.Scale().x, 1.0f);
    EXPECT_FALSE(anim.IsPlaying());
}

// The clip lengths differ so that NormalizedTime reveals which clip was picked. Half a second
// gives 0.25 only with the two-second "tile/flip"; plain "flip" would give 0.5. After AddState,
// 0.25 seconds gives 0.5 only with the animator's own half-second clip.
TEST_F(AnimatorTest, ClipSetsScopeTheLibraryAndOwnStatesComeFirst) {
    scene.Clips().Register("flip", AnimationClip(1.0f));
    scene.Clips().Register("tile/flip", AnimationClip(2.0f));
    anim.SetClipSet("tile");
    anim.SetTrigger("flip");
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(anim.NormalizedTime(), 0.25f);
    anim.AddState("flip", AnimationClip(0.5f));
    anim.SetTrigger("flip");
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(anim.NormalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, FactoryClipsAndRelativeTracksStartFromTheNodeAsItIs) {
    card.AddChild("face");
    card.SetPosition(100, 100);
    scene.Clips().Register("shake", [](const Node&) {
        AnimationClip clip(0.2f);
        // The final true makes the keys offsets from where the node stands when the clip starts:
        // 100 + 10 = 110 at the middle key, and back to 100 at the end. The name on the next track
        // sends it to the child "face" instead of the card.
        clip.Track(TweenProperty::PositionX, {{0.0f, 0.0f}, {0.1f, 10.0f}, {0.2f, 0.0f}}, "", true);
        clip.Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {0.2f, 0.0f}}, "face");
        return clip;
    });
    anim.SetTrigger("shake");
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(card.Position().x, 110.0f);
    EXPECT_FLOAT_EQ(card.Find("face")->Opacity(), 0.5f);
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(card.Position().x, 100.0f);
}

TEST_F(AnimatorTest, TransitionsFollowTriggersAndParameters) {
    anim.Play("up");
    // In order: the source state, the target state, the trigger, whether to wait for the clip's
    // end, and the conditions. An empty source matches whatever state is current, and an empty
    // trigger leaves the decision to the conditions.
    anim.AddTransition({"", "down", "", false, {{"is_down", AnimatorCondition::Test::IsTrue}}});
    anim.AddTransition({"", "up", "", false, {{"is_down", AnimatorCondition::Test::IsFalse}}});
    anim.AddTransition({"idle", "open", "open", false, {}});
    Frames(1, 0.1f);
    EXPECT_EQ(anim.CurrentState(), "up");
    anim.SetBool("is_down", true);
    EXPECT_TRUE(anim.GetBool("is_down"));
    Frames(1, 0.1f);
    EXPECT_EQ(anim.CurrentState(), "down");
    anim.SetBool("is_down", false);
    Frames(1, 0.1f);
    EXPECT_EQ(anim.CurrentState(), "up");

    // "open" has a transition from "idle" only: it waits, pending, until that state.
    anim.SetTrigger("open");
    Frames(1, 0.1f);
    EXPECT_EQ(anim.CurrentState(), "up");
    EXPECT_TRUE(anim.IsTriggerPending("open"));
    EXPECT_LT(scene.SecondsToNextEvent(1.0f), 0.0);  // a waiting trigger does not hold fast-forward
    anim.ResetTrigger("open");
    EXPECT_FALSE(anim.IsTriggerPending("open"));

    anim.SetFloat("speed", 2.5f);
    anim.SetInteger("count", 3);
    EXPECT_FLOAT_EQ(anim.GetFloat("speed"), 2.5f);
    EXPECT_EQ(anim.GetInteger("count"), 3);
    // Reading a parameter that was never set gives zero.
    EXPECT_EQ(anim.GetInteger("missing"), 0);
}

TEST_F(AnimatorTest, AClipEndTransitionMovesOn) {
    anim.AddState("open", AnimationClip(0.3f));
    anim.AddTransition({"open", "idle", "", true, {}});
    anim.AddEvent("idle", 0.0f, "idle");
    Listen("idle");
    anim.SetTrigger("open");
    Frames(1, 0.2f);
    EXPECT_EQ(anim.CurrentState(), "open");
    // Clip time reaches 0.4, past the end at 0.3, so the transition to "idle" is taken. Its event
    // at point 0 is raised within the same advance, with no extra frame needed.
    Frames(1, 0.2f);
    EXPECT_EQ(anim.CurrentState(), "idle");
    EXPECT_EQ(log, (std::vector<std::string>{"idle"}));
}

TEST_F(AnimatorTest, AnInactiveAnimatorKeepsItsTriggersForLater) {
    anim.AddEvent("flip", 0.5f, "MidFlip");
    Listen("MidFlip");
    card.SetActive(false);
    anim.SetTrigger("flip");
    Frames(3, 0.1f);
    EXPECT_TRUE(log.empty());
    // A pending trigger on a hidden node does not count as upcoming, so it cannot hold up a wait
    // for animations that will not run.
    EXPECT_LT(scene.SecondsToNextEvent(1.0f), 0.0);
    card.SetActive(true);
    Frames(1, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"MidFlip"}));
}

TEST_F(AnimatorTest, LoopingClipsRaiseTheirEventsEveryLoop) {
    AnimationClip pulse(0.5f, true);
    pulse.Event(0.0f, "beat");
    anim.AddState("pulse", pulse);
    Listen("beat");
    anim.Play("pulse");
    // Play raises the event at point 0 immediately, before any frame. Ten frames of 0.1 seconds
    // then complete two loops of 0.5, which brings the count to three and leaves a full loop until
    // the next beat.
    EXPECT_EQ(log.size(), 1u);
    Frames(10, 0.1f);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_NEAR(scene.SecondsToNextEvent(1.0f), 0.5, 1e-6);
}

TEST_F(AnimatorTest, AnEventHandlerMayDestroyTheAnimatedNode) {
    Node& other = scene.Root().AddChild("other");
    Animator& second = other.AddAnimator();
    second.AddEvent("death", 0.0f, "gone");
    int secondEvents = 0;
    second.OnEvent("gone", [&] { ++secondEvents; });
    anim.AddEvent("death", 0.5f, "dead");
    anim.AddEvent("death", 1.0f, "after");
    // The handler destroys the node whose animator is calling it. From then on card and anim refer
    // to a destroyed node, so the checks below go through scene.Find and the captured counters.
    anim.OnEvent("dead", [&] { card.Destroy(); });
    Listen("after");
    anim.SetTrigger("death");
    second.SetTrigger("death");
    Frames(2, 0.1f);
    EXPECT_EQ(scene.Find("card"), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(secondEvents, 1);  // the pass went on to the next animator
}

// "flip" has no clip, so both events are due in the same advance. Playing "exit" from the first
// handler must drop the remaining "end", since it belongs to a state already left.
TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateAbandonsTheRestOfTheClip) {
    anim.AddEvent("flip", 0.5f, "mid");
    anim.AddEvent("flip", 1.0f, "end");
    anim.OnEvent("mid", [&] {
        log.push_back("mid");
        anim.Play("exit");
    });
    Listen("end");
    anim.SetTrigger("flip");
    Frames(2, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid"}));
    EXPECT_EQ(anim.CurrentState(), "exit");
}

TEST_F(AnimatorTest, AnimatorsFollowTheirNodeIntoAndOutOfTheScene) {
    auto loose = std::make_unique<Node>("loose");
    Animator& looseAnim = loose->AddAnimator();
    int events = 0;
    looseAnim.AddEvent("open", 0.0f, "opened");
    looseAnim.OnEvent("opened", [&] { ++events; });
    looseAnim.SetTrigger("open");
    Frames(1, 0.1f);
    EXPECT_EQ(events, 0);  // not in the scene: not advanced
    // Ownership moves into the scene with the trigger still pending, so the first advance after
    // attaching raises the event.
    Node& attached = scene.Root().AddChild(std::move(loose));
    Frames(1, 0.1f);
    EXPECT_EQ(events, 1);
    // Advancing after each removal checks that the pass copes with an animator that has gone;
    // there is no value to compare.
    attached.RemoveAnimator();
    Frames(1, 0.1f);
    card.RemoveAnimator();
    Frames(1, 0.1f);
}

// With motion reduced a shake moves nothing yet keeps its length and its events, and a turn takes
// its last angle at once while the clip's other tracks still play.
TEST_F(AnimatorTest, ReducedMotionStillsFlourishesAndTurnsButKeepsTimesAndEvents) {
    scene.SetReducedMotion(true);
    card.SetPosition(100, 0);
    AnimationClip shake(0.3f);
    shake.AsFlourish()
        .Track(TweenProperty::PositionX, {{0.0f, 0.0f}, {0.1f, -18.0f}, {0.2f, 16.0f}, {0.3f, 0.0f}}, "", true)
        .Event(0.5f, "hit");
    anim.AddState("shake", shake);
    AnimationClip turn(0.4f);
    turn.Track(TweenProperty::Rotation, {{0.0f, 0.0f}, {0.4f, 90.0f}})
        .Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {0.4f, 0.0f}})
        .Event(1.0f, "turned");
    anim.AddState("turn", turn);
    Listen("hit");
    Listen("turned");

    anim.SetTrigger("shake");
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(card.Position().x, 100.0f);
    EXPECT_TRUE(log.empty()) << "the event keeps its point in the clip";
    // Clip time is now 0.2, past the hit at 0.5 of 0.3 = 0.15 seconds. The position stays at 100,
    // where the track would otherwise have put it at 116.
    Frames(1, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"hit"}));
    EXPECT_FLOAT_EQ(card.Position().x, 100.0f);
    EXPECT_TRUE(anim.IsPlaying()) << "the clip keeps its length";
    Frames(1, 0.15f);
    EXPECT_FALSE(anim.IsPlaying());

    anim.SetTrigger("turn");
    Frames(1, 0.2f);
    // At the half-way point the track alone would give 45 degrees; the angle is already at its
    // final 90, while opacity follows its keys to 0.5.
    EXPECT_FLOAT_EQ(card.Rotation(), 90.0f);
    EXPECT_FLOAT_EQ(card.Opacity(), 0.5f) << "what is not a turn still plays";
    Frames(1, 0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"hit", "turned"}));

    scene.SetReducedMotion(false);
    anim.SetTrigger("shake");
    // The first offset key gives 100 - 18 = 82, so the setting takes effect for a state that was
    // added while motion was still reduced.
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(card.Position().x, 82.0f) << "full motion shakes again";
}

}  // namespace
}  // namespace delvyn
