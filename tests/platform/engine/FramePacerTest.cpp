#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/FramePacer.h"
#include "platform/FrameSystemOf.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "support/StepClock.h"

namespace delvyn {
namespace {

// A picture that settles over a given number of frames after it is asked to.
struct SettlingRenderer : Renderer {
    int draws = 0;
    int settleFrames = 0;
    void Draw() override {
        ++draws;
        if (settleFrames > 0) --settleFrames;
    }
    bool WantsFrame() const override { return settleFrames > 0; }
};

struct Owner : SequenceOwner {};

// The window's loop with a manual clock: sleep as the pacer says (or to the end of the span when
// it waits for input), then run the frame that is due.
class FramePacerTest : public ::testing::Test {
protected:
    test::StepClock clock;
    World world;
    Engine& engine = world.Add<Engine>(clock);
    Scene scene;
    TweenRunner tweens;
    FrameSystemOf<TweenRunner> tweenSystem{tweens};
    SettlingRenderer renderer;
    FramePacer pacer{engine, [this] {
                         engine.Step();
                         frameTimes.push_back(clock.RealtimeSeconds());
                     }};
    std::vector<double> frameTimes;

    FramePacerTest() {
        engine.AddSystem(tweenSystem);
        engine.SetRenderer(&renderer);
        EXPECT_TRUE(pacer.RunIfDue());  // the opening frame
        frameTimes.clear();
    }

    // Frames run over the next `seconds`.
    int Live(double seconds) {
        const size_t before = frameTimes.size();
        double left = seconds;
        while (left > 1e-9) {
            const double wait = pacer.SecondsToWait();
            if (wait < 0.0 || wait > left) {
                clock.Advance(left);
                break;
            }
            clock.Advance(wait);
            left -= wait;
            EXPECT_TRUE(pacer.RunIfDue());
        }
        return static_cast<int>(frameTimes.size() - before);
    }
};

TEST_F(FramePacerTest, AStillScreenRunsNoFramesAndWaitsForInput) {
    EXPECT_LT(pacer.SecondsToWait(), 0.0);
    EXPECT_EQ(Live(10.0), 0);
    EXPECT_FALSE(pacer.RunIfDue());
    EXPECT_EQ(renderer.draws, 1);
}

TEST_F(FramePacerTest, ARunningTweenGetsEveryFrameAtAnEvenPaceUntilItEnds) {
    Node& node = scene.Root().AddChild("card");
    tweens.Move(node, {300.0f, 0.0f}, 0.5f);
    const int frames = Live(2.0);
    EXPECT_NEAR(frames, 30, 1);
    for (size_t i = 1; i < frameTimes.size(); ++i) {
        EXPECT_NEAR(frameTimes[i] - frameTimes[i - 1], Engine::FRAME_SECONDS, 1e-9) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(node.Position().x, 300.0f);
    EXPECT_LE(frameTimes.back() - frameTimes.front(), 0.5 + Engine::FRAME_SECONDS);
    EXPECT_LT(pacer.SecondsToWait(), 0.0);
}

TEST_F(FramePacerTest, InputRunsAFrameAtOnceButNeverFasterThanThePace) {
    int taps = 0;
    engine.SetTapDispatcher([&taps](float, float) { ++taps; });
    clock.Advance(5.0);
    engine.QueueTap(10.0f, 10.0f);
    pacer.Wake();
    EXPECT_DOUBLE_EQ(pacer.SecondsToWait(), 0.0);
    EXPECT_TRUE(pacer.RunIfDue());
    EXPECT_EQ(taps, 1);

    // A second tap right after waits for the next frame slot.
    clock.Advance(0.002);
    engine.QueueTap(10.0f, 10.0f);
    pacer.Wake();
    EXPECT_NEAR(pacer.SecondsToWait(), Engine::FRAME_SECONDS - 0.002, 1e-9);
    EXPECT_FALSE(pacer.RunIfDue());
    EXPECT_EQ(Live(1.0), 1);
    EXPECT_EQ(taps, 2);
}

TEST_F(FramePacerTest, ATimedWaitWakesTheLoopOnceWhenDueEvenPastTheStallClamp) {
    Owner owner;
    bool resumed = false;
    owner.StartSequence([](bool& done) -> Sequence {
        co_await WaitRealtime(0.5f);
        done = true;
    }(resumed));
    pacer.Wake();
    EXPECT_EQ(Live(Engine::FRAME_SECONDS), 1);
    EXPECT_NEAR(pacer.SecondsToWait(), 0.5 - Engine::FRAME_SECONDS, 1e-6);
    EXPECT_EQ(Live(0.47), 0);
    EXPECT_FALSE(resumed);
    // Half a second is longer than a stalled frame may be, yet the sleep was on purpose.
    EXPECT_EQ(Live(0.02), 1);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(Live(5.0), 0);
}

TEST_F(FramePacerTest, ADelayedCallIsAWakeUpNotAnAnimation) {
    int calls = 0;
    tweens.DelayedCall(1.0f, [&calls] { ++calls; });
    EXPECT_EQ(Live(2.0), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FramePacerTest, BusyUpdatesAndASettlingPictureGetFramesUntilTheyAreDone) {
    int busyFrames = 3;
    engine.AddUpdate([&busyFrames](float) { --busyFrames; }, [&busyFrames] { return busyFrames > 0 ? 0.0 : -1.0; });
    pacer.Wake();
    EXPECT_EQ(Live(1.0), 3);
    EXPECT_EQ(busyFrames, 0);

    renderer.settleFrames = 4;
    pacer.Wake();
    EXPECT_EQ(Live(1.0), 4);
    EXPECT_FALSE(renderer.WantsFrame());
}

TEST_F(FramePacerTest, AnUpdateDueLaterWakesTheLoopThen) {
    // Due three seconds after it was added, counted from the frame it last ran in.
    double dueAt = clock.RealtimeSeconds() + 3.0;
    double ranAt = clock.RealtimeSeconds();
    int runs = 0;
    engine.AddUpdate(
        [this, &runs, &dueAt, &ranAt](float) {
            ++runs;
            ranAt = clock.RealtimeSeconds();
            if (ranAt >= dueAt - 1e-9) dueAt = -1.0;  // done, nothing more to come
        },
        [&dueAt, &ranAt] { return dueAt < 0.0 ? -1.0 : dueAt - ranAt; });
    pacer.Wake();
    EXPECT_EQ(Live(Engine::FRAME_SECONDS), 1);
    EXPECT_EQ(Live(2.9), 0);
    EXPECT_EQ(Live(0.2), 1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Live(5.0), 0);
}

}  // namespace
}  // namespace delvyn
