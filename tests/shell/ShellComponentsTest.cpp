/*
 * Exercises small components that are attached to a scene node and then act on it by themselves,
 * over time or when it is shown, hidden or tapped. Each test builds a bare node under the root,
 * attaches one component and moves the manual clock to moments just before and after an expected
 * change. The animation controller is the exception: it is asked directly and judged by the name
 * of what it spawned.
 */
#include <gtest/gtest.h>

#include "audio/PlaySFXOnTap.h"
#include "shell/OnTopAnimationsController.h"
#include "shell/ShellTestWorld.h"
#include "ui/DisableTimer.h"
#include "ui/MoveToPosAndFade.h"
#include "ui/OnlyTapNonAlpha.h"
#include "ui/PulseSize.h"
#include "ui/SlideoutOnXAxis.h"
#include "ui/SpawnAndKillTimer.h"
#include "ui/UiKit.h"

namespace delvyn {
namespace {

class ShellComponentsTest : public testing::Test {
protected:
    test::ShellTestWorld shell;
};

TEST_F(ShellComponentsTest, ASoundOnTapIsAddedOnceEvenWhenTheButtonIsShownAgain) {
    Node& button = shell.scene->Root().AddChild("backButton");
    button.SetSize(200, 100);
    int taps = 0;
    button.AddButton([&] { ++taps; });
    // The sound is given by its base name; the one listed clip that starts with it is
    // Generic_Button_01, which the play below must show.
    PlaySFXOnTap sound("Generic_Button", 4);
    sound.AttachTo(button);
    // Hiding and showing again is the trap: a second handler added here would make the tap play
    // two sounds.
    button.SetActive(false);
    button.SetActive(true);
    shell.TakePlays();
    shell.Tap("backButton");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(shell.TakePlays(), (std::vector<std::string>{"Generic_Button_01@0.0"}));
    EXPECT_TRUE(sound.sfxAdded);
}

TEST_F(ShellComponentsTest, AStatusAnimationAlwaysWinsOverTheWeapon) {
    auto& animations = OnTopAnimationsController::Instance();
    // Repeated so that a weapon animation chosen only now and then would have several chances to
    // show up.
    for (int i = 0; i < 8; ++i) {
        const float seconds = animations.SpawnAnimationByType(WeaponType::Sword, StatusType::Frost);
        EXPECT_GT(seconds, 0.0f);
        EXPECT_NE(animations.LastSpawned().find("Frost"), std::string::npos);
        EXPECT_EQ(animations.LastSpawned().find("Sword"), std::string::npos);
    }
    animations.SpawnAnimationByType(WeaponType::Daggers, StatusType::None);
    EXPECT_NE(animations.LastSpawned().find("Dagger"), std::string::npos);
    EXPECT_EQ(animations.SpawnAnimationByType(WeaponType::None, StatusType::None), 0.0f);
}

TEST_F(ShellComponentsTest, TimersHideAndSpawnedCopiesGoAway) {
    Node& flash = shell.scene->Root().AddChild("flash");
    DisableTimer hide(0.5f);
    hide.AttachTo(flash);
    // The checks stand on both sides of the half second: still visible at 0.4, hidden at 0.6.
    shell.Run(0.4);
    EXPECT_TRUE(flash.ActiveSelf());
    shell.Run(0.2);
    EXPECT_FALSE(flash.ActiveSelf());

    Node& burst = shell.scene->Root().AddChild("burst");
    SpawnAndKillTimer spawner(
        [](Node& copy) {
            // The callback scales and moves the copy on purpose. Spawn is still expected to return
            // it at scale 1 and position 0, so such changes must not survive.
            copy.SetScale(3.0f);
            copy.SetPosition(40, 40);
        },
        1.0f);
    spawner.AttachTo(burst);
    Node* copy = spawner.Spawn();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Scale(), (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(copy->Position(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(burst.ChildCount(), 1u);
    // A tenth beyond the copy's lifetime of one second, after which the parent must be empty
    // again.
    shell.Run(1.1);
    EXPECT_EQ(burst.ChildCount(), 0u);
}

TEST_F(ShellComponentsTest, APulseReturnsToItsStartScaleWhenHidden) {
    Node& star = shell.scene->Root().AddChild("star");
    PulseSize pulse(1.0f, 1.3f, 0.5f);
    pulse.AttachTo(star);
    shell.Run(0.25);
    EXPECT_GT(star.Scale().x, 1.0f);
    // Hidden in the middle of a pulse, while the scale is above 1. Without the reset the star
    // would keep that size when shown again.
    star.SetActive(false);
    EXPECT_FLOAT_EQ(star.Scale().x, 1.0f);
}

TEST_F(ShellComponentsTest, AFlyInWaitsMovesStaysFadesAndHides) {
    Node& coin = shell.scene->Root().AddChild("coin");
    coin.AddImage("icon_coin");
    coin.SetActive(false);
    MoveToPosAndFade fly;
    fly.startLocation = {0, 0};
    fly.endLocation = {100, -50};
    fly.moveTime = 0.3f;
    fly.aliveTime = 0.6f;
    fly.fadeTime = 0.3f;
    fly.AttachTo(coin);
    // The phases follow one another: waiting until 0.5, moving until 0.8, staying for 0.6 until
    // 1.4, fading until 1.7. The node becomes active at once, even though it does not move during
    // the delay.
    fly.FlyIn(0.5f);
    EXPECT_TRUE(coin.ActiveSelf());
    shell.Run(0.45);
    EXPECT_EQ(coin.Position(), (Vec2{0, 0})) << "still waiting its delay";
    shell.Run(0.45);  // 0.9: moved (0.5 + 0.3) and staying
    EXPECT_NEAR(coin.Position().x, 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(coin.GetImage()->tint.a, 1.0f);
    shell.Run(0.55);  // 1.45: fading (from 1.4)
    EXPECT_TRUE(coin.ActiveSelf());
    EXPECT_LT(coin.GetImage()->tint.a, 1.0f);
    shell.Run(0.3);  // 1.75: faded out at 1.7
    EXPECT_FALSE(coin.ActiveSelf());
}

TEST_F(ShellComponentsTest, AnXSlideEntersThenLoopsOutAndBackUntilHidden) {
    Node& hint = shell.scene->Root().AddChild("hint");
    hint.SetActive(false);
    SlideoutOnXAxis slide;
    slide.preX = -600;
    slide.startX = 0;
    slide.endX = 300;
    slide.speed = 0.4f;
    // The first wait counts from the moment the node is shown, so it overlaps the 0.4 second
    // entrance and the slide out starts at 1.0. Later waits count from the end of a slide: 1.4 +
    // 1.0 gives 2.4 and 2.8 + 1.0 gives 3.8.
    slide.waitBeforeSlide = 1.0f;
    slide.waitAfterSlide = 1.0f;
    slide.AttachTo(hint);
    hint.SetActive(true);
    EXPECT_FLOAT_EQ(hint.Position().x, -600.0f);
    struct Point {
        double at;  // seconds since shown
        float x;
    };
    // In at 0.4; out from 1.0 to 1.4; back from 2.4 to 2.8; out again from 3.8.
    const Point points[] = {{0.5, 0.0f}, {0.95, 0.0f}, {1.5, 300.0f}, {2.35, 300.0f},
                            {2.9, 0.0f}, {3.75, 0.0f}, {4.3, 300.0f}};
    double now = 0.0;
    for (const Point& point : points) {
        // The table holds times since the node was shown, so only the difference is run, for
        // example 0.45 from 0.5 to 0.95.
        shell.Run(point.at - now);
        now = point.at;
        EXPECT_NEAR(hint.Position().x, point.x, 0.5f) << "at " << point.at;
    }
    hint.SetActive(false);
    // The test does not say where a hidden node stops, only that it stays there and the loop no
    // longer moves it.
    const float stopped = hint.Position().x;
    shell.Run(5.0);
    EXPECT_FLOAT_EQ(hint.Position().x, stopped);
}

TEST_F(ShellComponentsTest, AnImageBelowATenthOfOpacityTakesNoTaps) {
    Node& frame = shell.scene->Root().AddChild("frame");
    frame.SetSize(300, 300);
    frame.AddImage(UiKit::RECT);
    int taps = 0;
    frame.AddButton([&] { ++taps; });
    OnlyTapNonAlpha filter;
    filter.AttachTo(frame);
    // Both the image's own alpha and the node's opacity count. A value of exactly 0.1 still takes
    // the tap, 0.09 or an opacity of 0.05 does not, and two halves leave 0.25, which is enough.
    const struct {
        float tintAlpha;
        float opacity;
        int taken;
    } cases[] = {{1.0f, 1.0f, 1}, {0.1f, 1.0f, 1}, {0.09f, 1.0f, 0}, {1.0f, 0.05f, 0}, {0.5f, 0.5f, 1}};
    for (const auto& c : cases) {
        frame.GetImage()->tint.a = c.tintAlpha;
        frame.SetOpacity(c.opacity);
        taps = 0;
        // Calls the handler directly, with no hit test in between, so the filter has to do its
        // refusing inside the handler itself.
        frame.GetButton()->onTap();
        EXPECT_EQ(taps, c.taken) << c.tintAlpha << " x " << c.opacity;
    }
}

}  // namespace
}  // namespace delvyn
