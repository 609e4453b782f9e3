// The attack animations over the cards: which one a strike shows and how long the fight waits.
#include "run/RunTestWorld.h"
#include "shell/OnTopAnimationsController.h"

namespace delvyn::test {
namespace {

// Checks which attack animation a strike plays and the length it returns, which is the time the
// fight waits. Each test swaps in its own short list of names and lengths, so the results do not
// depend on the real set. A status picks among its own animations before the weapon is looked at.
class OnTopAnimationsTest : public RunTest {
protected:
    OnTopAnimationsController& animations = world.Get<OnTopAnimationsController>();
};

TEST_F(OnTopAnimationsTest, AStatusAlwaysWinsOverTheWeapon) {
    animations.SetAnimations({{"SwordSlash", 0.4f}, {"FrostShards", 0.9f}, {"DaggerFlurry", 0.3f}});
    EXPECT_FLOAT_EQ(animations.SpawnAnimationByType(WeaponType::Sword, StatusType::Frost), 0.9f);
    EXPECT_EQ(animations.LastSpawned(), "FrostShards");
    EXPECT_FLOAT_EQ(animations.SpawnAnimationByType(WeaponType::Sword, StatusType::None), 0.4f);
    EXPECT_FLOAT_EQ(animations.SpawnAnimationByType(WeaponType::Daggers, StatusType::None), 0.3f);
    // With neither weapon nor status there is nothing to play, so the wait is 0. The bow below
    // gets 0 too, because the list has no animation for it.
    EXPECT_FLOAT_EQ(animations.SpawnAnimationByType(WeaponType::None, StatusType::None), 0.0f);
    EXPECT_FLOAT_EQ(animations.SpawnAnimationByType(WeaponType::Bow, StatusType::None), 0.0f);
}

TEST_F(OnTopAnimationsTest, OneOfSeveralIsPickedAndHidesAfterItsLength) {
    animations.SetAnimations({{"FireBurst", 0.5f}, {"FireRain", 0.8f}, {"SwordSlash", 0.4f}});
    // The queued roll of 1 picks the second of the two fire animations, the one of 0.8 seconds.
    random->PushInt(1);
    EXPECT_FLOAT_EQ(animations.SpawnAnimationByType(WeaponType::Sword, StatusType::Fire), 0.8f);
    ASSERT_EQ(random->Rolls().back().max, 2);  // the sword was never a candidate
    Node* rain = sandbox.GetScene().Find("onTopAnimations/FireRain");
    ASSERT_NE(rain, nullptr);
    EXPECT_TRUE(rain->ActiveSelf());
    // Just past the 0.8 seconds of the animation.
    Advance(0.81);
    EXPECT_FALSE(rain->ActiveSelf());
}

}  // namespace
}  // namespace delvyn::test
