/*
 * Checks the answers a window's loop relies on to decide whether another frame is needed. Most
 * tests play one looping clip on a node and ask AnimatorsPlaying, which takes the time scale as
 * its argument. The last test covers a separate list, the requests to prepare pictures of
 * subtrees, which is emptied when it is taken.
 */
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/scene/Animator.h"

namespace delvyn {
namespace {

// What the window's loop asks the scene between frames: whether anything moves, and which
// subtrees want their pictures made ahead.
class SceneWakeTest : public ::testing::Test {
protected:
    Scene scene;
    Node& glow = scene.Root().AddChild("glow");

    // The step of zero length comes after Play so that the animator has been advanced once, with
    // no time passed, before a test asks about it.
    void Play(AnimationClip clip, bool ambient = false) {
        Animator& animator = glow.AddAnimator();
        animator.AddState("state", std::move(clip));
        animator.SetAmbient(ambient);
        animator.Play("state");
        scene.AdvanceAnimators(0.0f);
    }
    // The first and last keys are equal, so the loop has no jump where it starts over.
    static AnimationClip Breathing() {
        AnimationClip clip(2.0f, true);
        clip.Track(TweenProperty::Opacity, {{0.0f, 0.4f}, {1.0f, 1.0f}, {2.0f, 0.4f}});
        return clip;
    }
};

TEST_F(SceneWakeTest, AMovingLoopKeepsTheSceneAwakeUnlessItIsHiddenOrTimeStands) {
    Play(Breathing());
    EXPECT_TRUE(scene.AnimatorsPlaying(1.0f));
    EXPECT_FALSE(scene.AnimatorsPlaying(0.0f));
    glow.SetActive(false);
    EXPECT_FALSE(scene.AnimatorsPlaying(1.0f));
}

// The clip loops, but a track with a single key never changes its value, so looping alone must not
// keep frames coming.
TEST_F(SceneWakeTest, AClipOfStillPosesAsksForNoFrames) {
    AnimationClip pose(1.0f, true);
    pose.Track(TweenProperty::Opacity, {{0.0f, 0.5f}});
    Play(pose);
    EXPECT_FALSE(scene.AnimatorsPlaying(1.0f));
}

// Resting suspends the loop without stopping it: no second Play is needed afterwards.
TEST_F(SceneWakeTest, AnAmbientLoopRestsWhileThePlayerIsAwayAndPlaysWhenTheyComeBack) {
    Play(Breathing(), true);
    EXPECT_TRUE(scene.AnimatorsPlaying(1.0f));
    scene.SetAmbientResting(true);
    EXPECT_FALSE(scene.AnimatorsPlaying(1.0f));
    scene.SetAmbientResting(false);
    EXPECT_TRUE(scene.AnimatorsPlaying(1.0f));
}

TEST_F(SceneWakeTest, PictureRequestsAreKeptOncePerSubtreeAndDroppedWhenTheSubtreeIsGone) {
    Node& dungeon = scene.Root().AddChild("dungeon");
    Node& loot = scene.Root().AddChild("loot");
    scene.PreparePictures(dungeon);
    scene.PreparePictures(loot);
    scene.PreparePictures(dungeon);
    loot.Destroy();
    scene.PreparePictures(dungeon);
    // Three requests for the dungeon count as one, and the loot's request went with its node,
    // which leaves one handle.
    const std::vector<NodeHandle> requests = scene.TakePictureRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests.front().Refers(dungeon));
    EXPECT_TRUE(scene.TakePictureRequests().empty());
}

}  // namespace
}  // namespace delvyn
