// How much the screen moves, as the player chose: remembered on the device, applied to the scene's
// animators, the tweens and the particles, and never changing what happens in a run or when.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "../run/RunTestWorld.h"
#include "platform/FrameSystemOf.h"
#include "platform/Tween.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/scene/ParticleSystem.h"
#include "run/CardBackController.h"
#include "run/CardBackUtility.h"
#include "run/CardClips.h"
#include "shell/ScreenMotion.h"

namespace delvyn::test {
namespace {

TEST(ScreenMotionTest, TheChoiceIsRememberedAndReachesAnimatorsTweensAndParticles) {
    MemoryKeyValueStore settings;
    {
        Scene scene;
        TweenRunner tweens;
        ParticleSystem particles;
        ScreenMotion motion(scene, tweens, particles, settings);
        EXPECT_EQ(motion.Current(), Motion::Full);
        EXPECT_FALSE(scene.ReducedMotion() || tweens.ReducedMotion() || particles.ReducedMotion());
        motion.Next();
        EXPECT_EQ(ScreenMotion::Label(motion.Current()), "REDUCED");
        EXPECT_TRUE(scene.ReducedMotion() && tweens.ReducedMotion() && particles.ReducedMotion());
    }
    Scene scene;
    TweenRunner tweens;
    ParticleSystem particles;
    ScreenMotion again(scene, tweens, particles, settings);
    EXPECT_EQ(again.Current(), Motion::Reduced) << "the next start moves as little as last chosen";
    EXPECT_TRUE(scene.ReducedMotion() && tweens.ReducedMotion() && particles.ReducedMotion());
    again.Next();
    EXPECT_EQ(ScreenMotion::Label(again.Current()), "FULL");
    EXPECT_FALSE(scene.ReducedMotion() || tweens.ReducedMotion() || particles.ReducedMotion());

    settings.SetInt(ScreenMotion::MOTION, 7);
    EXPECT_EQ(ScreenMotion(scene, tweens, particles, settings).Current(), Motion::Full)
        << "an unknown stored choice moves in full";
}

struct Pose {
    Vec2 position;
    Vec2 scale;
    float rotation;
    float opacity;
    bool operator==(const Pose&) const = default;
};

Pose PoseOf(const Node& node) { return {node.Position(), node.Scale(), node.Rotation(), node.Opacity()}; }

// Plays `start` on a node and reports whether the node ever left the pose it had before.
bool EverMoves(Scene& scene, Node& node, const std::function<void()>& start) {
    const Pose before = PoseOf(node);
    start();
    bool moved = false;
    for (int frame = 0; frame < 150; ++frame) {
        scene.AdvanceAnimators(1.0f / 60.0f);
        moved = moved || !(PoseOf(node) == before);
    }
    return moved;
}

class StillClipsTest : public RunTest {
protected:
    Scene& scene = sandbox.GetScene();
    ParticleSystem& particles = world.Get<ParticleSystem>();
    TweenRunner& tweens = world.Get<TweenRunner>();
    MemoryKeyValueStore store;
    ScreenMotion motion{scene, tweens, particles, store};

    // The player's health jolting and a struck card jolting: whether either ever moves.
    std::vector<bool> ShakesMove() {
        std::vector<bool> moves;
        for (const char* trigger : {"damage", "shake"}) {
            Node& node = scene.Root().AddChild(trigger);
            node.AddAnimator().SetClipSet("card");
            moves.push_back(EverMoves(scene, node, [&] { node.GetAnimator()->SetTrigger(trigger); }));
            node.Destroy();
        }
        return moves;
    }
    // Every animated back, as a card shows it: whether its moving part ever moves.
    std::vector<bool> BacksMove() {
        std::vector<bool> moves;
        for (const CardBackSO& back : world.Get<CardBackUtility>().GetAllCardBacks()) {
            if (back.cardBackTemplate.cardBackType != CardBackType::Animated) continue;
            Node& host = scene.Root().AddChild("back");
            host.SetSize(400, 560);
            host.AddImage();
            CardBackController display(host, &particles);
            display.Setup(back);
            Node* shine = host.Find("cardBackDisplay/shine");
            EXPECT_NE(shine, nullptr) << back.displayName;
            if (shine) moves.push_back(EverMoves(scene, *shine, [&] { display.CardShowing(); }));
            host.Destroy();
        }
        return moves;
    }
};

TEST_F(StillClipsTest, ShakesAndCardBackPlayMoveNothingWithMotionReduced) {
    ASSERT_TRUE(scene.Clips().Has("damage")) << "the run's clips are in the library";
    EXPECT_EQ(ShakesMove(), (std::vector<bool>{true, true})) << "full motion shakes";
    const std::vector<bool> full = BacksMove();
    ASSERT_GE(full.size(), 3u);
    EXPECT_EQ(full, std::vector<bool>(full.size(), true)) << "every animated back plays in full motion";

    motion.Set(Motion::Reduced);
    EXPECT_EQ(ShakesMove(), (std::vector<bool>{false, false}));
    EXPECT_EQ(BacksMove(), std::vector<bool>(full.size(), false));
}

// Counts the frames in which some particle showed.
class ParticleWatch {
public:
    explicit ParticleWatch(Scene& s) : scene(s) {}
    void Advance(float, float) { framesWithParticles += Shows(scene.Root()) ? 1 : 0; }
    double SecondsToNextEvent(float) const { return -1.0; }
    bool Animating(float) const { return false; }
    int framesWithParticles = 0;

private:
    static bool Shows(const Node& node) {
        if (!node.ActiveSelf()) return false;
        if (node.Name() == "particle") return true;
        for (const auto& child : node.Children()) {
            if (Shows(*child)) return true;
        }
        return false;
    }
    Scene& scene;
};

// One zone played card by card, by a hardy player or one a blow from death: what it came to, the
// game time at every choice and at the end, and how many frames showed a particle.
class MotionRun : public RunTest {
public:
    void TestBody() override {}

    std::tuple<int, int, int, int> Play(Motion choice, bool fragile, std::vector<double>& times, int& particleFrames) {
        MemoryKeyValueStore store;
        store.SetInt(ScreenMotion::MOTION, static_cast<int>(choice));
        ScreenMotion motion(sandbox.GetScene(), world.Get<TweenRunner>(), world.Get<ParticleSystem>(), store);
        ParticleWatch watch(sandbox.GetScene());
        FrameSystemOf<ParticleWatch> watching(watch);
        sandbox.GetEngine().AddSystem(watching);
        SetUpPlayer();
        StartZone(3);
        if (fragile) player.currentHealth = 1;
        times.push_back(Now());
        while (gameflow.state != RunState::DeckComplete && gameflow.state != RunState::Defeated) {
            if (!PlayTopCard()) break;
            times.push_back(Now());
        }
        Advance(5.0);  // the ending's panels and their effects play out
        sandbox.GetEngine().RemoveSystem(watching);
        particleFrames = watch.framesWithParticles;
        return {gameflow.state, loot.earnedCoins, player.currentHealth, gameflow.CardsPlayed()};
    }
};

TEST(ScreenMotionTest, ARunWithMotionReducedComesOutTheSameAtTheSameTimesWithoutParticles) {
    for (const bool fragile : {false, true}) {
        SCOPED_TRACE(fragile ? "a blow from death" : "hardy");
        std::vector<double> fullTimes;
        std::vector<double> stillTimes;
        int fullParticles = 0;
        int stillParticles = 0;
        const auto full = MotionRun().Play(Motion::Full, fragile, fullTimes, fullParticles);
        const auto still = MotionRun().Play(Motion::Reduced, fragile, stillTimes, stillParticles);
        EXPECT_EQ(std::get<0>(full), fragile ? RunState::Defeated : RunState::DeckComplete);
        EXPECT_EQ(still, full);
        // Every choice comes at the same moment, to the rounding of the frame loop's steps (which
        // end sooner once no particle is left to draw).
        ASSERT_EQ(stillTimes.size(), fullTimes.size());
        for (size_t i = 0; i < fullTimes.size(); ++i) EXPECT_NEAR(stillTimes[i], fullTimes[i], 1e-6) << i;
        if (fragile) {
            EXPECT_GT(fullParticles, 0) << "the fall throws particles in full motion";
        }
        EXPECT_EQ(stillParticles, 0);
    }
}

}  // namespace
}  // namespace delvyn::test
