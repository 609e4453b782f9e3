/*
 * Steps a particle system by hand and checks how many particles its emitters throw, how those move
 * and fade, and when everything ends. An emitter is given settings, attached to a node and played,
 * after which Advance does the work and particles appear as children of that node. PlayEffect does
 * the same for a one-off effect whose emitter the system owns. The tests also cover what the
 * system tells the frame loop: SecondsToNextEvent is negative when there is nothing to wait for.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/scene/ParticleEmitter.h"
#include "platform/scene/ParticleSystem.h"

namespace delvyn {
namespace {

// A manual clock: the system is stepped by hand in fixed frames.
class ParticleEmitterTest : public ::testing::Test {
protected:
    Scene scene;
    ParticleSystem particles{7};
    Node& spot = scene.Root().AddChild("spot");

    // Equal minimum and maximum values take the randomness out of speed and direction, so counts
    // and positions can be predicted.
    static ParticleSettings Steady(float rate, float lifetime) {
        ParticleSettings s;
        s.rate = rate;
        s.lifetime = lifetime;
        s.speedMin = s.speedMax = 100.0f;
        s.angleMin = s.angleMax = 0.0f;  // to the right
        return s;
    }
    // The default step of 1/8 s is exact in binary floating point, so adding frames up brings no
    // rounding error into the counts.
    void Frames(int count, float dt = 0.125f) {
        for (int i = 0; i < count; ++i) particles.Advance(dt, dt);
    }
    // Dead particles leave inactive nodes behind for reuse, so counting the children alone would
    // give too many.
    int ActiveChildren() const {
        int n = 0;
        for (const auto& child : spot.Children()) n += child->ActiveSelf() ? 1 : 0;
        return n;
    }
};

// At 8 a second and 1/8 s a frame, one particle is thrown each frame. A lifetime of 0.5 s is four
// frames, so four are alive once the flow is steady.
TEST_F(ParticleEmitterTest, RateThrowsItsCountOverTimeAndLifetimeCapsTheLiving) {
    ParticleEmitter emitter(particles, Steady(8.0f, 0.5f));
    emitter.AttachTo(spot);
    emitter.Play();
    Frames(3);  // 3/8 s at 8 a second
    EXPECT_EQ(emitter.EmittedCount(), 3);
    EXPECT_EQ(emitter.LiveCount(), 3);
    Frames(13);  // 2 s in all: 16 thrown, only those younger than half a second are alive
    EXPECT_EQ(emitter.EmittedCount(), 16);
    EXPECT_EQ(emitter.LiveCount(), 4);
    EXPECT_EQ(ActiveChildren(), 4);
    // Dead particles' nodes are reused, so the node count stays at the most ever alive.
    EXPECT_LE(spot.ChildCount(), 5u);
}

// With a rate of zero and no duration, the burst is all there is: emission is over after the first
// frame, but the emitter stays busy until the particles die. Ten more frames make 1.25 s, past
// their lifetime of 1 s.
TEST_F(ParticleEmitterTest, BurstWithDurationEndsAndFreesTheFrame) {
    ParticleSettings s = Steady(0.0f, 1.0f);
    s.burst = 12;
    s.duration = 0.0f;
    ParticleEmitter emitter(particles, s);
    emitter.AttachTo(spot);
    emitter.Play();
    EXPECT_GT(particles.SecondsToNextEvent(1.0f), 0.0);
    Frames(1);
    EXPECT_EQ(emitter.LiveCount(), 12);
    EXPECT_FALSE(emitter.IsEmitting());
    Frames(10);
    EXPECT_EQ(emitter.LiveCount(), 0);
    EXPECT_EQ(ActiveChildren(), 0);
    EXPECT_LT(particles.SecondsToNextEvent(1.0f), 0.0) << "an idle system lets the frame loop sleep";
}

TEST_F(ParticleEmitterTest, FadeScaleMotionAndGravityFollowTheParticlesLife) {
    ParticleSettings s = Steady(0.0f, 1.0f);
    s.burst = 1;
    s.duration = 0.0f;
    s.gravity = 200.0f;
    s.startOpacity = 1.0f;
    s.endOpacity = 0.0f;
    s.startScale = 1.0f;
    s.endScale = 3.0f;
    ParticleEmitter emitter(particles, s);
    emitter.AttachTo(spot);
    emitter.Play();
    Frames(1, 0.0f);  // born, not yet aged
    // Four frames are 0.5 s of a 1 s life: opacity is halfway from 1 to 0, scale halfway from 1 to
    // 3, and x is 100 * 0.5 = 50.
    Frames(4);        // half its life
    ASSERT_EQ(emitter.LiveCount(), 1);
    const Node* particle = spot.Child(0);
    EXPECT_NEAR(particle->Opacity(), 0.5f, 1e-4f);
    EXPECT_NEAR(particle->Scale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(particle->Position().x, 50.0f, 1e-3f);
    EXPECT_GT(particle->Position().y, 0.0f) << "gravity pulls downwards";
}

// Five frames at 100 a second would throw about 62 particles, and with a 5 s life none dies
// meanwhile, so the 8 alive come from the cap.
TEST_F(ParticleEmitterTest, MaxParticlesAndHidingTheNodeClear) {
    ParticleSettings s = Steady(100.0f, 5.0f);
    s.maxParticles = 8;
    ParticleEmitter emitter(particles, s);
    emitter.AttachTo(spot);
    emitter.SetPlayOnShow(true);
    emitter.Play();
    Frames(5);
    EXPECT_EQ(emitter.LiveCount(), 8);
    EXPECT_LT(particles.SecondsToNextEvent(1.0f), 0.0) << "an endless emitter never holds fast-forward back";
    spot.SetActive(false);
    // Hiding the node clears the particles at once, without waiting for the next Advance.
    EXPECT_EQ(emitter.LiveCount(), 0);
    Frames(3);
    EXPECT_EQ(emitter.LiveCount(), 0) << "a hidden emitter is not advanced";
    spot.SetActive(true);
    EXPECT_TRUE(emitter.IsEmitting()) << "shown again, it plays again";
}

TEST_F(ParticleEmitterTest, EffectsFreeThemselvesAndSurviveTheirNodeGoing) {
    ParticleSettings s = Steady(0.0f, 0.3f);
    s.burst = 5;
    s.duration = 0.0f;
    particles.PlayEffect(spot, "puff", s);
    EXPECT_NE(spot.FindChild("puff"), nullptr);
    // Five frames are 0.625 s, well past the 0.3 s life, so the effect and the node made for it
    // are both gone.
    Frames(5);
    EXPECT_EQ(particles.EffectCount(), 0);
    EXPECT_EQ(spot.FindChild("puff"), nullptr);

    Node& doomed = scene.Root().AddChild("doomed");
    particles.PlayEffect(doomed, "puff", s);
    // The node goes before the effect has been advanced even once. The system has to notice this
    // in the next Advance and drop the effect.
    doomed.Destroy();
    Frames(1);
    EXPECT_EQ(particles.EffectCount(), 0);
}

TEST_F(ParticleEmitterTest, TheSameSeedThrowsTheSameParticles) {
    ParticleSettings s = Steady(0.0f, 1.0f);
    s.burst = 3;
    s.duration = 0.0f;
    s.speedMin = 10.0f;
    s.angleMax = 360.0f;
    // Each call uses its own scene and system, so the seed is the only thing that differs between
    // runs. Speed and angle have real ranges here, which makes x depend on the random numbers.
    auto positions = [&](uint64_t seed) {
        Scene other;
        ParticleSystem system(seed);
        Node& at = other.Root().AddChild("at");
        system.PlayEffect(at, "p", s);
        system.Advance(0.1f, 0.1f);  // born
        system.Advance(0.1f, 0.1f);  // thrown
        std::vector<float> out;
        for (const auto& child : at.FindChild("p")->Children()) out.push_back(child->Position().x);
        return out;
    };
    EXPECT_EQ(positions(3), positions(3));
    EXPECT_NE(positions(3), positions(4));
}

// With motion reduced no particle is thrown, and the live ones go, yet effects last as long.
TEST_F(ParticleEmitterTest, ReducedMotionThrowsNothingButKeepsEveryLength) {
    ParticleEmitter steady(particles, Steady(8.0f, 2.0f));
    steady.AttachTo(spot);
    steady.Play();
    Frames(4);
    ASSERT_EQ(steady.LiveCount(), 4);

    particles.SetReducedMotion(true);
    // The four live particles vanish with the switch itself, before any frame is advanced.
    EXPECT_EQ(steady.LiveCount(), 0);
    EXPECT_EQ(ActiveChildren(), 0);
    ParticleSettings burst = Steady(0.0f, 0.5f);
    burst.burst = 12;
    burst.duration = 0.25f;
    ParticleEmitter& effect = particles.PlayEffect(scene.Root(), "sparks", burst);
    Frames(1);
    EXPECT_EQ(effect.EmittedCount(), 0);
    EXPECT_EQ(steady.LiveCount(), 0);
    EXPECT_TRUE(steady.IsEmitting()) << "an emitter keeps playing, only unseen";
    EXPECT_EQ(particles.EffectCount(), 1) << "the effect lasts its length";
    EXPECT_FALSE(particles.Animating(1.0f)) << "nothing moves, so the frame need not be drawn again";
    // This second frame reaches the effect's duration of 0.25 s, and with no particles left to
    // outlive it the effect ends there. The reference to it is not used from here on.
    Frames(1);
    EXPECT_EQ(particles.EffectCount(), 0);
    EXPECT_EQ(scene.Root().FindChild("sparks"), nullptr);

    particles.SetReducedMotion(false);
    Frames(1);
    // One particle, not three: the frames spent with reduced motion leave no backlog to be thrown
    // afterwards.
    EXPECT_EQ(steady.LiveCount(), 1);
}

}  // namespace
}  // namespace delvyn
