/*
 * Checks that effects named on the run's events become particle bursts under the node they are
 * sent to. Emitting creates the effect node at once, while the particles appear and expire only as
 * the particle system is advanced.
 */
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/scene/ParticleSystem.h"
#include "run/RunEffects.h"
#include "run/RunEvents.h"

namespace delvyn {
namespace {

TEST(RunEffectsTest, DefeatAndLevelUpBurstAtTheirNodeAndUnknownNamesDoNothing) {
    Scene scene;
    ParticleSystem particles(1);
    RunEvents events;
    RunEffects effects(events, particles);
    Node& card = scene.Root().AddChild("card");
    Node& bar = scene.Root().AddChild("expBar");

    events.effect.Emit("Defeat", card);
    events.effect.Emit("LevelUp", bar);
    events.effect.Emit("Fireworks", bar);
    EXPECT_EQ(particles.EffectCount(), 2);
    ASSERT_NE(card.FindChild("DefeatEffect"), nullptr);
    ASSERT_NE(bar.FindChild("LevelUpEffect"), nullptr);
    particles.Advance(0.05f, 0.05f);
    // A single 0.05 s step already releases the whole burst, one child per particle.
    EXPECT_EQ(card.FindChild("DefeatEffect")->ChildCount(), static_cast<size_t>(RunEffects::SettingsFor("Defeat")->burst));

    // 60 steps of 0.05 s make 3 s.
    for (int i = 0; i < 60; ++i) particles.Advance(0.05f, 0.05f);
    EXPECT_EQ(particles.EffectCount(), 0) << "the bursts are short and free themselves";
    EXPECT_EQ(card.FindChild("DefeatEffect"), nullptr);
}

}  // namespace
}  // namespace delvyn
