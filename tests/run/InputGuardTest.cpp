// No stray tap commits anything: every dialog and ending panel of a run ignores the taps of its
// first moments (real time, whatever the game speed) and takes the same tap once they are over.
#include <functional>
#include <string>

#include "profile/PlayerStatistics.h"
#include "run/DungeonCompleteController.h"
#include "run/EndGameLootAreaController.h"
#include "run/EndGameLootScreenController.h"
#include "run/PlayerDeathController.h"
#include "run/RunTestWorld.h"
#include "shell/PotionConfirmMenuController.h"
#include "ui/PopupStack.h"

namespace delvyn::test {
namespace {

// Inside the guard, and past it.
constexpr double EARLY_SECONDS = 0.1;
constexpr double LATE_SECONDS = PopupStack::INPUT_GUARD_SECONDS + 0.01;

class InputGuardTest : public RunTest {
protected:
    Engine& engine = sandbox.GetEngine();

    // A finger lifting on `button` `afterSeconds` of real time after now, in the frame that follows.
    // The tap goes through the engine's input like a real one; false when the button is not the
    // thing under that point, so a test never passes by tapping beside its target.
    bool FingerOn(Node& button, double afterSeconds = 0.0) {
        if (afterSeconds > 0.0) RealSeconds(afterSeconds);
        const Vec2 centre = button.WorldRect().Center();
        if (sandbox.GetScene().HitTest(centre.x, centre.y) != &button) return false;
        engine.QueueTap(centre.x, centre.y);
        RealSeconds(Engine::FRAME_SECONDS);
        return true;
    }
    // Frame by frame, so that every tween and sequence moves as it would on a phone.
    void RealSeconds(double seconds) {
        const double end = engine.RealTime() + seconds;
        while (engine.RealTime() < end - 1e-9) {
            sandbox.GetClock().Advance(std::min(Engine::FRAME_SECONDS, end - engine.RealTime()));
            engine.Step();
        }
    }

    int Stat(std::string_view name) { return players.GetStatByName(name); }
};

// One button of a panel, and what a tap on it commits.
struct GuardCase {
    const char* button;
    std::function<std::string()> committed;  // a fingerprint of everything it commits
};

TEST_F(InputGuardTest, TheConfirmDialogAnswersNothingUntilTheGuardIsOver) {
    SetUpPlayer();
    PotionConfirmMenuController& dialog = world.Get<PotionConfirmMenuController>();
    for (const char* button : {"confirmButton", "noButton"}) {
        int spent = 0;
        int declined = 0;
        dialog.SetupNew(
            "Spend 10 gems?", ConfirmType::Confirm, [&] { ++spent; }, [&] { ++declined; });
        Node& target = RequireNode(dialog.Root(), button);
        ASSERT_TRUE(FingerOn(target)) << button;
        ASSERT_TRUE(FingerOn(target, EARLY_SECONDS - Engine::FRAME_SECONDS)) << button;
        EXPECT_EQ(spent + declined, 0) << button << ": a tap as the dialog appeared answered it";
        EXPECT_TRUE(dialog.IsOpen()) << button;
        ASSERT_TRUE(FingerOn(target, LATE_SECONDS)) << button;
        EXPECT_EQ(spent + declined, 1) << button << ": the same tap after the guard answers";
        EXPECT_FALSE(dialog.IsOpen()) << button;
    }
}

TEST_F(InputGuardTest, TheGuardRunsOnRealTimeWhateverTheGameSpeed) {
    SetUpPlayer();
    PotionConfirmMenuController& dialog = world.Get<PotionConfirmMenuController>();
    engine.SetTimeScale(20.0f);
    int spent = 0;
    dialog.SetupNew("Spend 10 gems?", ConfirmType::Confirm, [&] { ++spent; });
    Node& confirm = RequireNode(dialog.Root(), "confirmButton");
    ASSERT_TRUE(FingerOn(confirm, EARLY_SECONDS));
    EXPECT_EQ(spent, 0) << "two seconds of game time, a tenth of a second for the finger";
    ASSERT_TRUE(FingerOn(confirm, LATE_SECONDS));
    EXPECT_EQ(spent, 1);
}

TEST_F(InputGuardTest, TheLootScreenSellsEquipsAndLeavesOnlyAfterTheGuard) {
    const GuardCase cases[] = {
        {"sellButton",
         [this] { return std::to_string(Current().Coins) + "/" + std::to_string(Stat(PlayerStatistics::GEAR_SOLD)); }},
        {"equipButton", [this] { return std::to_string(Current().WeaponID); }},
        {"returnButton",
         [this] { return RequireText(world.Get<EndGameLootAreaController>().Root(), "returnButton/label").Text(); }},
    };
    EndGameLootScreenController& screen = world.Get<EndGameLootScreenController>();
    for (const GuardCase& c : cases) {
        SetUpPlayer();
        player.SetupPlayer();
        screen.ShowScreen({*catalogue.GetLootByID(3)}, 3, player, loot);
        const std::string before = c.committed();
        Node& target = RequireNode(world.Get<EndGameLootAreaController>().Root(), c.button);
        ASSERT_TRUE(FingerOn(target)) << c.button;
        ASSERT_TRUE(FingerOn(target, EARLY_SECONDS - Engine::FRAME_SECONDS)) << c.button;
        EXPECT_EQ(c.committed(), before) << c.button << ": a tap as the screen appeared committed it";
        EXPECT_TRUE(screen.IsShown()) << c.button;
        ASSERT_TRUE(FingerOn(target, LATE_SECONDS)) << c.button;
        EXPECT_NE(c.committed(), before) << c.button << ": the same tap after the guard is taken";
        ASSERT_TRUE(UntilTown()) << c.button;
    }
}

class ClearedDeckGuardTest : public InputGuardTest, public testing::WithParamInterface<const char*> {};

TEST_P(ClearedDeckGuardTest, ReplayAndLeaveWaitForTheGuard) {
    SetUpPlayer();
    StartZone(2);
    while (gameflow.state != RunState::DeckComplete) ASSERT_TRUE(PlayTopCard());
    ASSERT_TRUE(UntilChoice());  // the panel's buttons have just gone live
    const int fled = Stat(PlayerStatistics::TIMES_FLED);
    Node& target = RequireNode(gameflow.DungeonRoot(), std::string("dungeonComplete/buttonStrip/") + GetParam());
    ASSERT_TRUE(FingerOn(target));
    ASSERT_TRUE(FingerOn(target, EARLY_SECONDS - Engine::FRAME_SECONDS));
    EXPECT_TRUE(gameflow.ChoiceButtonsActive()) << "a tap as the buttons came down was taken";
    EXPECT_EQ(gameflow.state, RunState::DeckComplete);
    EXPECT_EQ(Stat(PlayerStatistics::TIMES_FLED), fled) << "the run was left";
    EXPECT_TRUE(world.Get<DungeonCompleteController>().IsShown());
    ASSERT_TRUE(FingerOn(target, LATE_SECONDS));
    EXPECT_FALSE(gameflow.ChoiceButtonsActive()) << "the same tap after the guard is taken";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClearedDeckGuardTest, testing::Values("leaveButton", "continueButton"));

TEST_F(InputGuardTest, TheFledAndDefeatPanelsRaiseTheGuardAsTheyAppear) {
    SetUpPlayer();
    StartZone(2);
    Node& fledText = RequireNode(gameflow.DungeonRoot(), "fled/fledText");
    gameflow.LeaveButton();
    ASSERT_TRUE(RunUntil([&] { return fledText.ActiveSelf(); }));
    EXPECT_NEAR(engine.TapGuardLeft(), PopupStack::INPUT_GUARD_SECONDS, Engine::FRAME_SECONDS);
    ASSERT_TRUE(UntilTown());

    PlayerDeathController& death = world.Get<PlayerDeathController>();
    Node& deathMark = RequireNode(gameflow.DungeonRoot(), "playerDeath/deathMark");
    RealSeconds(1.0);
    death.StartDeath({});
    ASSERT_TRUE(RunUntil([&] { return deathMark.ActiveSelf(); }));
    EXPECT_NEAR(engine.TapGuardLeft(), PopupStack::INPUT_GUARD_SECONDS, Engine::FRAME_SECONDS);
    death.ResetDeath();
}

}  // namespace
}  // namespace delvyn::test
