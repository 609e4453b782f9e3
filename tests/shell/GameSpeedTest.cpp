// The game speed the player picks: remembered on the device, applied to the engine's clock of
// timed sequences, and never changing what happens in a run, only how soon.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "../run/RunTestWorld.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "shell/GameSpeed.h"

namespace delvyn::test {
namespace {

TEST(GameSpeedTest, ThePaceCyclesIsRememberedAndSetsTheEnginesTimeScale) {
    ManualClock clock;
    Engine engine(clock);
    MemoryKeyValueStore settings;
    {
        GameSpeed speed(engine, settings);
        EXPECT_EQ(speed.Current(), Pace::Normal);
        EXPECT_FLOAT_EQ(engine.TimeScale(), 1.0f);
        speed.Next();
        EXPECT_EQ(GameSpeed::Label(speed.Current()), "2x");
        EXPECT_FLOAT_EQ(engine.TimeScale(), 2.0f);
        speed.Next();
        EXPECT_EQ(GameSpeed::Label(speed.Current()), "INSTANT");
        EXPECT_FLOAT_EQ(engine.TimeScale(), GameSpeed::INSTANT_SCALE);
    }
    engine.SetTimeScale(1.0f);
    GameSpeed again(engine, settings);
    EXPECT_EQ(again.Current(), Pace::Instant) << "the next start plays at the pace last chosen";
    EXPECT_FLOAT_EQ(engine.TimeScale(), GameSpeed::INSTANT_SCALE);
    again.Next();
    EXPECT_EQ(again.Current(), Pace::Normal);

    settings.SetInt(GameSpeed::GAME_SPEED, 42);
    EXPECT_EQ(GameSpeed(engine, settings).Current(), Pace::Normal) << "an unknown stored pace plays normally";
}

// One run of a zone played card by card at a pace: what it came to, and how much real time it took.
class PacedRun : public RunTest {
public:
    void TestBody() override {}

    std::tuple<int, int, int, int> Play(Pace pace, double& realSeconds) {
        GameSpeed(sandbox.GetEngine(), settings).Set(pace);
        SetUpPlayer();
        StartZone(3);
        const double start = sandbox.GetEngine().RealTime();
        while (gameflow.state != RunState::DeckComplete && gameflow.state != RunState::Defeated) {
            if (!PlayTopCard()) break;
        }
        realSeconds = sandbox.GetEngine().RealTime() - start;
        return {gameflow.state, loot.earnedCoins, player.currentHealth, gameflow.CardsPlayed()};
    }
};

TEST(GameSpeedTest, AWholeRunComesOutTheSameAtEveryPaceOnlySooner) {
    std::vector<std::tuple<int, int, int, int>> outcomes;
    std::vector<double> seconds;
    for (Pace pace : {Pace::Normal, Pace::Double, Pace::Instant}) {
        PacedRun run;
        double taken = 0.0;
        outcomes.push_back(run.Play(pace, taken));
        seconds.push_back(taken);
    }
    EXPECT_EQ(std::get<0>(outcomes[0]), RunState::DeckComplete) << "the zone is played to its end";
    EXPECT_EQ(outcomes[1], outcomes[0]);
    EXPECT_EQ(outcomes[2], outcomes[0]);
    // The same run takes less of the player's time at each faster pace.
    EXPECT_LT(seconds[1], seconds[0] * 0.6);
    EXPECT_LT(seconds[2], seconds[1] * 0.5);
}

}  // namespace
}  // namespace delvyn::test
