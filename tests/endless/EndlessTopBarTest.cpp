/*
 * Drives the top bar's coin, score and ticket counters, its glow and its ticket burst on a clock
 * that moves when a test runs the shell. A test asks the bar for a change, advances time one step
 * length at a time and compares the texts or the fill with a worked sequence. Coins are given as a
 * start and a change, while the score is given as a target and counts from where it stood. The
 * glow's tutorial signal also depends on the player's attempt count and on a remembered setting,
 * so those tests prepare or read both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "endless/EndlessEvents.h"
#include "endless/EndlessTopBarController.h"
#include "profile/PlayerStatistics.h"
#include "shell/NewTopBarController.h"
#include "shell/ShellTestWorld.h"
#include "tutorial/TutorialSequences.h"

namespace delvyn {
namespace {

class EndlessTopBarTest : public testing::Test {
protected:
    test::ShellTestWorld shell;
    Player& player = shell.AddPlayer();
    EndlessEvents events;
    // Built from the events, the shell's players and its settings, so it has to stay declared
    // after them.
    EndlessTopBarController bar{NewTopBarController::Instance(), events, *shell.players, shell.settings};
    std::vector<float> glowMoments;
    Connection glowHeard;

    EndlessTopBarTest() {
        // Records the fill at the moment the signal fires, so a test can tell both how often it
        // fired and how full the glow was then.
        glowHeard = events.firstGlow.Connect([this](Node& glow, Node& infinity) {
            EXPECT_EQ(&glow, &bar.DullGlow());
            EXPECT_EQ(&infinity, &bar.InfinitySymbol());
            glowMoments.push_back(bar.Fill());
        });
    }

    // Every text a counter shows, one entry per change, until the bar is still.
    template <typename Read>
    std::vector<std::string> Steps(Read read) {
        // Starts with the text shown before any time passes. Steps that leave the text unchanged
        // add no entry, so repeated numbers collapse into one.
        std::vector<std::string> shown{read()};
        // The limit of 400 steps keeps a counter that never comes to rest from hanging the test;
        // the check after the loop then reports it.
        for (int i = 0; i < 400 && bar.Animating(); ++i) {
            shell.Run(EndlessTopBarController::STEP_SECONDS);
            if (shown.back() != read()) shown.push_back(read());
        }
        EXPECT_FALSE(bar.Animating());
        return shown;
    }
    std::vector<std::string> CoinSteps() {
        return Steps([this] { return bar.CoinsText(); });
    }
    std::vector<std::string> ScoreSteps() {
        return Steps([this] { return bar.ScoreText(); });
    }
    // Unlike Steps, this does not fail when the limit is reached, so the assertions that follow
    // have to notice a bar still moving.
    void Settle() {
        for (int i = 0; i < 400 && bar.Animating(); ++i) shell.Run(EndlessTopBarController::STEP_SECONDS);
    }
};

TEST_F(EndlessTopBarTest, CoinsCountInTenStepsWithThousandsSeparatorsAndRoundDown) {
    bar.CountCoins(1000, 250);
    EXPECT_EQ(CoinSteps(), (std::vector<std::string>{"1,000", "1,025", "1,050", "1,075", "1,100", "1,125", "1,150",
                                                     "1,175", "1,200", "1,225", "1,250"}));
    // Seven tenths come off over the first step: 1249.3 shows as 1,249, then 1248.6 as 1,248 and
    // 1247.9 as 1,247. The fourth, 1247.2, shows 1,247 again and is collapsed, so ten steps leave
    // eight texts.
    bar.CountCoins(1250, -7);  // a purchase: tenths of -7, each shown rounded down
    EXPECT_EQ(CoinSteps(),
              (std::vector<std::string>{"1,250", "1,249", "1,248", "1,247", "1,246", "1,245", "1,244", "1,243"}));
}

TEST_F(EndlessTopBarTest, ACoinChangeOfZeroShowsTheSameNumberThroughout) {
    bar.CountCoins(40, 0);
    EXPECT_EQ(CoinSteps(), (std::vector<std::string>{"40"}));
}

TEST_F(EndlessTopBarTest, ANewCoinCountReplacesOneStillRunning) {
    bar.CountCoins(0, 100);
    // Stops between the third and fourth of ten steps, so the first count is well under way when
    // the second replaces it. If both kept running, the final text could land on the first count's
    // 100.
    shell.Run(EndlessTopBarController::STEP_SECONDS * 3.5);
    bar.CountCoins(100, -100);  // bought before the count had landed
    Settle();
    EXPECT_EQ(bar.CoinsText(), "0");
}

TEST_F(EndlessTopBarTest, ScoreRisesInFifthsAndFallsInTenthsFromTheScoreShownLast) {
    bar.CountScore(12000);
    EXPECT_EQ(ScoreSteps(), (std::vector<std::string>{"0", "2,400", "4,800", "7,200", "9,600", "12,000"}));
    // The local score is the target, not the number on display: below it is already 0 while the
    // text still reads 12,000.
    EXPECT_EQ(bar.LocalScore(), 12000);
    bar.CountScore(0);  // death takes the score
    EXPECT_EQ(bar.LocalScore(), 0);
    EXPECT_EQ(ScoreSteps(), (std::vector<std::string>{"12,000", "10,800", "9,600", "8,400", "7,200", "6,000", "4,800",
                                                      "3,600", "2,400", "1,200", "0"}));
}

TEST_F(EndlessTopBarTest, AScoreChangeOfZeroEndsAtOnceOnTheSameNumber) {
    bar.CountScore(1500);
    Settle();
    bar.CountScore(1500);
    EXPECT_FALSE(bar.Animating());
    EXPECT_EQ(bar.ScoreText(), "1,500");
}

TEST_F(EndlessTopBarTest, TicketsArePlainNumbersShownAtOnce) {
    bar.ShowTickets(12345);
    EXPECT_FALSE(bar.Animating());
    EXPECT_EQ(bar.TicketsText(), "12345");
}

TEST_F(EndlessTopBarTest, TheGlowFillsTowardsEachClearedCardAndShinesWhenThePileIsCleared) {
    for (int k = 1; k <= 8; ++k) {
        bar.UpdateDullGlow(k, 8);
        // One and a half steps lands safely past the first step and short of the second, so the
        // fill is exactly one hundredth.
        shell.Run(EndlessTopBarController::STEP_SECONDS * 1.5);
        if (k == 1) {
            EXPECT_FLOAT_EQ(bar.Fill(), 0.01f) << "one hundredth per step";
        }
        Settle();
        // An eighth is 12.5 hundredths, so the last step has to stop on the exact share instead of
        // overshooting to 0.13.
        EXPECT_FLOAT_EQ(bar.Fill(), static_cast<float>(k) / 8.0f) << k;
        EXPECT_EQ(bar.BrightGlowShown(), k == 8) << k;
    }
    // Emptying is immediate: no time runs between this call and the checks.
    bar.UpdateDullGlow(0, 8);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.0f);
    EXPECT_FALSE(bar.BrightGlowShown());
}

TEST_F(EndlessTopBarTest, TheGlowTutorialStartsOnceOnTheFirstAttemptAtSevenEighthsNotAtTheFullPile) {
    for (int k = 1; k <= 8; ++k) {
        bar.UpdateDullGlow(k, 8);
        Settle();
    }
    // A single entry of 7 / 8 = 0.875 shows that neither the earlier cards nor the full pile fired
    // the signal.
    EXPECT_EQ(glowMoments, (std::vector<float>{0.875f}));
    EXPECT_EQ(shell.settings.GetInt(EndlessTopBarController::GLOW_FIRST), 1);
    bar.ResetTopBar();
    bar.UpdateDullGlow(7, 8);
    Settle();
    EXPECT_EQ(glowMoments.size(), 1u) << "the tutorial is remembered";
}

TEST_F(EndlessTopBarTest, TheGlowTutorialWaitsForAFirstAttempt) {
    // One recorded attempt means this is no longer the first, so the signal stays silent and the
    // setting is not written either.
    shell.players->AddToStat(PlayerStatistics::ENDLESS_ATTEMPTS, 1);
    bar.UpdateDullGlow(7, 8);
    Settle();
    EXPECT_TRUE(glowMoments.empty());
    EXPECT_FALSE(shell.settings.HasKey(EndlessTopBarController::GLOW_FIRST));
}

TEST_F(EndlessTopBarTest, TheTicketBurstShowsAtMostFivePictures) {
    bar.ExplodeStart(12);
    EXPECT_TRUE(bar.Burst().IsShowing());
    EXPECT_EQ(bar.Burst().PicturesShown(), 5);
    bar.ExplodeStart(3);
    EXPECT_EQ(bar.Burst().PicturesShown(), 3);
    bar.TurnOff();
    EXPECT_FALSE(bar.Burst().IsShowing());
}

TEST_F(EndlessTopBarTest, ResettingZeroesEveryCounterAndEmptiesTheGlow) {
    bar.CountCoins(0, 90);
    bar.ShowTickets(4);
    bar.CountScore(800);
    bar.UpdateDullGlow(8, 8);
    Settle();
    ASSERT_TRUE(bar.BrightGlowShown());
    bar.CountScore(900);  // still counting when the next attempt starts
    bar.ResetTopBar();
    // Gives the interrupted count to 900 time to write again if the reset had left it running.
    shell.Run(1.0);
    EXPECT_EQ((std::vector<std::string>{bar.CoinsText(), bar.TicketsText(), bar.ScoreText()}),
              (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(bar.LocalScore(), 0);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.0f);
    EXPECT_FALSE(bar.BrightGlowShown());
    EXPECT_TRUE(bar.DullGlowShown());
}

}  // namespace
}  // namespace delvyn

namespace delvyn {
namespace {

// The first attempt's walk-through points at the bar's places by number: the score first, then
// the tickets, then the blue coins.
TEST_F(EndlessTopBarTest, TheFirstAttemptsWalkThroughFindsEveryPlaceItPointsAt) {
    Node& runebookButton = shell.scene->Root().AddChild("runebookButton");
    const std::vector<Tutorial> steps = TutorialSequences::FirstTimeInEndless(bar.TutorialObjects(), runebookButton);
    // Has to stop the test on a mismatch, since the checks below index up to the seventh step.
    ASSERT_EQ(steps.size(), 7u);
    auto lifted = [](const Tutorial& step) {
        std::vector<std::string> names;
        for (const NodeHandle& handle : step.gameObjs) names.push_back(handle.Get()->Name());
        return names;
    };
    EXPECT_EQ(lifted(steps[1]), (std::vector<std::string>{"scoreLabel", "scoreText", "progress"}));
    EXPECT_EQ(lifted(steps[4]), (std::vector<std::string>{"ticketIcon", "ticketsText", "blueCoinIcon", "blueCoinsText"}));
    EXPECT_EQ(lifted(steps[5]), (std::vector<std::string>{"ticketIcon", "ticketsText"}));
    EXPECT_EQ(lifted(steps[6]), (std::vector<std::string>{"runebookButton"}));
}

}  // namespace
}  // namespace delvyn
