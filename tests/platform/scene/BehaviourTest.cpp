/*
 * Checks that a behaviour's enabled state follows the visibility of its node and all of that
 * node's ancestors, and that its sequences stop when it is disabled. The fixture supplies a screen
 * node with a panel inside it, a scheduler driven by hand, and a log in which each Recorder notes
 * its enable and disable calls. Destruction is tried from both sides, node first and behaviour
 * first, because each holds a link to the other that must be cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/Scheduler.h"

namespace delvyn {
namespace {

// Holds a reference to the log, so the log must outlive the Recorder; the fixture's member
// outlives the tests' local objects.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::vector<std::string>& l, std::string n) : log(l), name(std::move(n)) {}
    int ticks = 0;

    void StartTicking() { StartSequence(Tick()); }

protected:
    void OnEnable() override { log.push_back(name + " enable"); }
    void OnDisable() override { log.push_back(name + " disable"); }

private:
    // Never finishes by itself: it stays suspended in Wait between ticks, so only stopping the
    // sequence from outside ends it.
    Sequence Tick() {
        for (;;) {
            co_await Wait(1.0f);
            ++ticks;
        }
    }
    std::vector<std::string>& log;
    std::string name;
};

class BehaviourTest : public ::testing::Test {
protected:
    Scheduler scheduler;
    Scene scene;
    Node& screen = scene.Root().AddChild("screen");
    Node& panel = screen.AddChild("panel");
    std::vector<std::string> log;
    double now = 0.0;
    long long frame = 0;

    // Sequences need a current scheduler. The global pointer is cleared in TearDown, before the
    // fixture's scheduler is destroyed, so it never dangles into the next test.
    void SetUp() override { SetCurrentScheduler(&scheduler); }
    void TearDown() override { SetCurrentScheduler(nullptr); }

    void Frame(double seconds) {
        now += seconds;
        // The frame's time must be set before due sequences are resumed, or a one-second wait
        // would be judged against the previous frame's time.
        scheduler.BeginFrame(++frame, now, now);
        scheduler.ResumeDue();
    }
};

TEST_F(BehaviourTest, AttachingToAnActiveNodeEnablesAndHidingAnAncestorDisablesAndStopsSequences) {
    Recorder recorder(log, "panel");
    recorder.AttachTo(panel);
    EXPECT_TRUE(recorder.IsEnabled());
    recorder.StartTicking();
    Frame(1.0);
    EXPECT_EQ(recorder.ticks, 1);

    screen.SetActive(false);
    EXPECT_FALSE(recorder.IsEnabled());
    EXPECT_EQ(recorder.RunningSequences(), 0);
    Frame(1.0);
    EXPECT_EQ(recorder.ticks, 1);

    panel.SetActive(false);  // already hidden by its ancestor: nothing changes
    // The panel's own flag was switched off while its ancestor hid it, and that is remembered:
    // showing the screen alone is not enough, as both must be active.
    screen.SetActive(true);
    EXPECT_FALSE(recorder.IsEnabled());
    panel.SetActive(true);
    EXPECT_TRUE(recorder.IsEnabled());
    EXPECT_EQ(log, (std::vector<std::string>{"panel enable", "panel disable", "panel enable"}));
}

TEST_F(BehaviourTest, AttachingToAnInactiveNodeWaitsForItToShow) {
    panel.SetActive(false);
    Recorder recorder(log, "panel");
    recorder.AttachTo(panel);
    EXPECT_TRUE(log.empty());
    panel.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"panel enable"}));
}

TEST_F(BehaviourTest, DestroyingTheNodeDisablesAndDetachesItsBehaviours) {
    Recorder outer(log, "screen");
    Recorder inner(log, "panel");
    outer.AttachTo(screen);
    inner.AttachTo(panel);
    inner.StartTicking();
    // Destroys the panel along with the screen, so neither reference may be used afterwards. The
    // log shows the outer behaviour disabled before the inner one.
    screen.Destroy();
    EXPECT_EQ(outer.GetNode(), nullptr);
    EXPECT_EQ(inner.GetNode(), nullptr);
    EXPECT_EQ(inner.RunningSequences(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"screen enable", "panel enable", "screen disable", "panel disable"}));
}

TEST_F(BehaviourTest, ABehaviourDestroyedFirstLeavesNoPointerBehind) {
    auto recorder = std::make_unique<Recorder>(log, "panel");
    recorder->AttachTo(panel);
    recorder.reset();
    EXPECT_TRUE(panel.Behaviours().empty());
    screen.SetActive(false);  // must not reach the destroyed behaviour
    panel.Destroy();
    // No "panel disable" is logged: by the time the base destructor runs, the Recorder part is
    // gone and its override can no longer be called.
    EXPECT_EQ(log, (std::vector<std::string>{"panel enable"}));
}

TEST_F(BehaviourTest, ADisableHandlerMayDestroyAnotherBehaviour) {
    std::unique_ptr<Recorder> second = std::make_unique<Recorder>(log, "second");
    struct Killer : Behaviour {
        std::unique_ptr<Recorder>* victim = nullptr;
        void OnDisable() override { victim->reset(); }
    } killer;
    killer.victim = &second;
    // Attached first so that it is disabled first and deletes the next behaviour on the same node
    // while the pass is under way. The victim never gets to log a disable.
    killer.AttachTo(panel);
    second->AttachTo(panel);
    screen.SetActive(false);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"second enable"}));
}

TEST_F(BehaviourTest, MovingUnderAnInactiveParentDisables) {
    Node& hidden = scene.Root().AddChild("hidden");
    hidden.SetActive(false);
    Recorder recorder(log, "panel");
    recorder.AttachTo(panel);
    // The panel's own flag does not change; moving alone must trigger the check of the new
    // ancestors and disable the recorder.
    panel.SetParent(hidden);
    EXPECT_FALSE(recorder.IsEnabled());
    recorder.Detach();
    EXPECT_TRUE(hidden.Find("panel")->Behaviours().empty());
}

}  // namespace
}  // namespace delvyn
