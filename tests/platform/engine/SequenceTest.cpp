/*
 * Drives coroutine sequences by hand on a manual clock, so time passes only when a test moves it.
 * An owner starts a sequence, which runs at once to its first wait; later engine steps resume it
 * when that wait is over, and stopping or destroying the owner ends it. The tests read the outcome
 * from the log, or from flags and counters handed to the coroutines by reference. The last two
 * check the engine's own delta clamp and tap queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/World.h"
#include "support/StepClock.h"

namespace delvyn {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    test::StepClock clock;
    World world;
    // The engine is built from the clock and lives in the world, so both must be declared above
    // it.
    Engine& engine = world.Add<Engine>(clock);
    std::vector<std::string> log;

    // With the clamp on, a long test frame such as Frame(1.0) could count for less game time than
    // it asks for.
    void SetUp() override { engine.SetClampDelta(false); }

    // The clock moves first, so the step sees these seconds as the time since the last one.
    void Frame(double seconds) {
        clock.Advance(seconds);
        engine.Step();
    }
    Engine::ClockAdvance Advance() {
        return [this](double s) { clock.Advance(s); };
    }
};

struct Owner : SequenceOwner {};

Sequence Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await Wait(1.0f);
    log.push_back("after wait");
    co_await NextFrame();
    log.push_back("next frame");
}

TEST_F(SequenceTest, RunsToFirstWaitAtOnceThenResumesWhenDue) {
    Owner owner;
    owner.StartSequence(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frame(0.5);
    EXPECT_EQ(log.size(), 1u);
    Frame(0.5);
    EXPECT_EQ(log.back(), "after wait");
    // A frame of no length is enough here: NextFrame waits for a step, not for time.
    Frame(0.0);
    EXPECT_EQ(log.back(), "next frame");
    EXPECT_EQ(owner.RunningSequences(), 0);
}

TEST_F(SequenceTest, ZeroWaitStillWaitsForTheNextFrame) {
    Owner owner;
    int stage = 0;
    // State comes in as parameters, which the coroutine frame keeps. Captures would live in the
    // lambda object, a temporary that is gone by the time the sequence resumes.
    owner.StartSequence([](int& s) -> Sequence {
        s = 1;
        co_await Wait(0.0f);
        s = 2;
    }(stage));
    EXPECT_EQ(stage, 1);
    Frame(0.0);
    EXPECT_EQ(stage, 2);
}

Sequence Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await Wait(0.5f);
    log.push_back("inner end");
}

Sequence Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer end");
}

TEST_F(SequenceTest, NestedSequenceRunsToItsEndBeforeTheCallerGoesOn) {
    Owner owner;
    owner.StartSequence(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // 0.6 covers the inner wait of 0.5, and the outer sequence goes on within the same frame.
    Frame(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

// Sets its flag when destroyed, which shows that a coroutine's locals were freed even though its
// body never reached an end.
struct Tracked {
    bool* destroyed;
    ~Tracked() { *destroyed = true; }
};

Sequence Forever(bool* destroyed, int* ticks) {
    Tracked local{destroyed};
    while (true) {
        ++*ticks;
        co_await Wait(1.0f);
    }
}

TEST_F(SequenceTest, StoppingOrDestroyingTheOwnerEndsItsSequencesAndFreesLocals) {
    bool destroyedA = false, destroyedB = false;
    int ticksA = 0, ticksB = 0;
    Owner a;
    {
        Owner b;
        a.StartSequence(Forever(&destroyedA, &ticksA));
        b.StartSequence(Forever(&destroyedB, &ticksB));
    }
    EXPECT_TRUE(destroyedB);
    EXPECT_FALSE(destroyedA);
    Frame(1.0);
    // One tick came at the start and one after the second that passed; b's sequence had only the
    // first before its owner went.
    EXPECT_EQ(ticksA, 2);
    EXPECT_EQ(ticksB, 1);
    a.StopAllSequences();
    EXPECT_TRUE(destroyedA);
    Frame(1.0);
    EXPECT_EQ(ticksA, 2);
}

TEST_F(SequenceTest, ASequenceMayStopItsOwnOwner) {
    Owner owner;
    bool destroyed = false;
    int after = 0;
    owner.StartSequence([](Owner& o, bool* d, int& a) -> Sequence {
        Tracked local{d};
        co_await Wait(0.1f);
        // The body is still running here, and a coroutine may be destroyed only while suspended,
        // so it goes on to the next wait and never comes back from it.
        o.StopAllSequences();
        co_await Wait(0.1f);
        ++a;
    }(owner, &destroyed, after));
    Frame(0.2);
    EXPECT_TRUE(destroyed);
    Frame(0.2);
    EXPECT_EQ(after, 0);
}

TEST_F(SequenceTest, TimeScaleSlowsGameWaitsButNotRealtimeWaits) {
    Owner owner;
    bool game = false, real = false;
    owner.StartSequence([](bool& g) -> Sequence {
        co_await Wait(1.0f);
        g = true;
    }(game));
    owner.StartSequence([](bool& r) -> Sequence {
        co_await WaitRealtime(1.0f);
        r = true;
    }(real));
    // At half speed one real second is 0.5 of game time, so the game wait of 1.0 needs both frames
    // and the realtime wait only the first.
    engine.SetTimeScale(0.5f);
    Frame(1.0);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    Frame(1.0);
    EXPECT_TRUE(game);
}

TEST_F(SequenceTest, WaitUntilIsCheckedOncePerFrame) {
    Owner owner;
    bool flag = false, passed = false;
    owner.StartSequence([](bool& f, bool& p) -> Sequence {
        co_await WaitUntil([&f] { return f; });
        p = true;
    }(flag, passed));
    Frame(0.1);
    EXPECT_FALSE(passed);
    flag = true;
    // Setting the flag resumes nothing by itself; the condition is looked at again in the next
    // step.
    EXPECT_FALSE(passed);
    Frame(0.1);
    EXPECT_TRUE(passed);
}

TEST_F(SequenceTest, EndOfFrameResumesAfterTheDrawOfTheSameFrame) {
    struct Recorder : Renderer {
        std::vector<std::string>* log;
        void Draw() override { log->push_back("draw"); }
    } renderer;
    renderer.log = &log;
    engine.SetRenderer(&renderer);
    Owner owner;
    owner.StartSequence([](std::vector<std::string>& l) -> Sequence {
        // Without this wait "update" would be logged inside StartSequence, before the frame under
        // test begins.
        co_await NextFrame();
        l.push_back("update");
        co_await EndOfFrame();
        l.push_back("end of frame");
    }(log));
    Frame(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "draw", "end of frame"}));
}

TEST_F(SequenceTest, FastForwardJumpsStraightToEachWakeUp) {
    Owner owner;
    int done = 0;
    owner.StartSequence([](int& d) -> Sequence {
        co_await Wait(30.0f);
        ++d;
        co_await Wait(90.0f);
        ++d;
    }(done));
    const long long before = engine.FrameCount();
    EXPECT_TRUE(engine.RunUntil([&] { return done == 2; }, 1000.0, Advance(), 1000.0));
    // Waits of 30 and 90 seconds take about one frame each, as the clock jumps to each wake-up.
    // This relies on the clamp being off, or a 30-second jump would not count in full.
    EXPECT_LE(engine.FrameCount() - before, 3);
    EXPECT_NEAR(engine.GameTime(), 120.0, 0.01);
}

TEST_F(SequenceTest, AStalledFrameAdvancesGameTimeByAtMostTheClamp) {
    engine.SetClampDelta(true);
    Frame(5.0);
    EXPECT_DOUBLE_EQ(engine.GameTime(), Engine::MAX_FRAME_DELTA);
}

TEST_F(SequenceTest, TapsQueuedBeforeAFrameAreDispatchedAtItsStart) {
    std::vector<std::pair<float, float>> taps;
    engine.SetTapDispatcher([&](float x, float y) { taps.emplace_back(x, y); });
    engine.QueueTap(10, 20);
    // Queueing alone calls nothing; the dispatcher runs inside the step.
    EXPECT_TRUE(taps.empty());
    Frame(0.016);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].first, 10);
}

}  // namespace
}  // namespace delvyn
