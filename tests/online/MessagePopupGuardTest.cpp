// The message popup ignores the taps of its first moments: a finger already on its way when a
// message comes up never dismisses it unread.
#include <gtest/gtest.h>

#include "online/GenericErrorController.h"
#include "online/OnlineTestWorld.h"
#include "ui/PopupStack.h"

namespace delvyn::test {
namespace {

class MessagePopupGuardTest : public testing::Test {
protected:
    // A finger lifting on the popup's background `afterSeconds` from now, in the frame after.
    void FingerOnBackground(double afterSeconds) {
        if (afterSeconds > 0.0) launch.RunFor(afterSeconds);
        Node* background = launch.scene->Find("messagePopup/background");
        ASSERT_NE(background, nullptr);
        const Vec2 centre = background->WorldRect().Center();
        ASSERT_EQ(launch.scene->HitTest(centre.x, centre.y), background) << "the tap lands on the background";
        launch.engine->QueueTap(centre.x, centre.y);
        launch.RunFor(Engine::FRAME_SECONDS);
    }

    TestBackend backend;
    TestDevice phone{backend};
    TestLaunch launch{phone, backend};
};

TEST_F(MessagePopupGuardTest, ATapAsTheMessageAppearsLeavesItUpAndTheSameTapLaterClosesIt) {
    launch.world.MakeCurrent();
    launch.RunFor(1.0);
    GenericErrorController& messages = launch.Messages();
    messages.Show("NO INTERNET CONNECTION.");
    FingerOnBackground(0.0);
    FingerOnBackground(0.1 - Engine::FRAME_SECONDS);
    EXPECT_TRUE(messages.IsShowing()) << "a tap within the guard dismissed the message";
    FingerOnBackground(PopupStack::INPUT_GUARD_SECONDS);
    EXPECT_FALSE(messages.IsShowing()) << "the same tap after the guard closes it";
}

}  // namespace
}  // namespace delvyn::test
