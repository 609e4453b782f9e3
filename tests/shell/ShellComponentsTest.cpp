#include <gtest/gtest.h>

#include "shell/DisableTimer.h"
#include "shell/OnTopAnimationsController.h"
#include "shell/PlaySFXOnTap.h"
#include "shell/PulseSize.h"
#include "shell/ShellTestWorld.h"
#include "shell/SpawnAndKillTimer.h"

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
    PlaySFXOnTap sound("Generic_Button", 4);
    sound.AttachTo(button);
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
    shell.Run(0.4);
    EXPECT_TRUE(flash.ActiveSelf());
    shell.Run(0.2);
    EXPECT_FALSE(flash.ActiveSelf());

    Node& burst = shell.scene->Root().AddChild("burst");
    SpawnAndKillTimer spawner([](Node& copy) { copy.SetScale(3.0f); copy.SetPosition(40, 40); }, 1.0f);
    spawner.AttachTo(burst);
    Node* copy = spawner.Spawn();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Scale(), (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(copy->Position(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(burst.ChildCount(), 1u);
    shell.Run(1.1);
    EXPECT_EQ(burst.ChildCount(), 0u);
}

TEST_F(ShellComponentsTest, APulseReturnsToItsStartScaleWhenHidden) {
    Node& star = shell.scene->Root().AddChild("star");
    PulseSize pulse(1.0f, 1.3f, 0.5f);
    pulse.AttachTo(star);
    shell.Run(0.25);
    EXPECT_GT(star.Scale().x, 1.0f);
    star.SetActive(false);
    EXPECT_FLOAT_EQ(star.Scale().x, 1.0f);
}

}  // namespace
}  // namespace delvyn
