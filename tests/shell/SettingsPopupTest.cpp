/*
 * Checks the settings popup inside a full test shell: the volume rows, the sync and motion
 * buttons, and the way in through the top bar. Volume tests call the popup's methods directly and
 * then compare the text on the row, the audio controller and the stored setting. The other tests
 * go through real taps, which need the popup or bar to be in view first.
 */
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "shell/NewTopBarController.h"
#include "shell/ScreenMotion.h"
#include "shell/SettingsPopup.h"
#include "shell/ShellTestWorld.h"

namespace delvyn {
namespace {

class SettingsPopupTest : public testing::Test {
protected:
    // Declared first because members are built in order: the shell has to exist before the two
    // references below ask for their instances.
    test::ShellTestWorld shell;
    SettingsPopup& popup = SettingsPopup::Instance();
    AudioPlayerController& audio = AudioPlayerController::Instance();

    // The row name is used twice in the path, so "bg" leads to window/bgRow/bgVolumeText.
    std::string Shown(const char* row) const {
        return popup.GetNode().Find(std::string("window/") + row + "Row/" + row + "VolumeText")->GetText()->Text();
    }
    bool Enabled(const std::string& button) const {
        return popup.GetNode().Find("window/" + button)->GetButton()->interactable;
    }
};

TEST_F(SettingsPopupTest, MusicStepsFromTheDefaultShowFourFiveSix) {
    popup.OpenButton();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(Shown("bg"), "4");
    EXPECT_EQ(Shown("sfx"), "7");
    // Throws away whatever opening the popup played, so the next check sees only the sound of the
    // step.
    shell.TakePlays();
    popup.BGVolumeChange(SettingsPopup::VOLUME_STEP);
    EXPECT_EQ(Shown("bg"), "5");
    EXPECT_EQ(shell.TakePlays(), (std::vector<std::string>{"Generic_Button_01@0.0"}));
    EXPECT_EQ(audio.Channel(2).Clip(), "Generic_Button_01");
    popup.BGVolumeChange(SettingsPopup::VOLUME_STEP);
    EXPECT_EQ(Shown("bg"), "6");
    // Two steps up from a shown 4 store 0.6, so the text is ten times the volume.
    EXPECT_FLOAT_EQ(shell.settings.GetFloat(AudioPlayerController::BGMUSIC_VOLUME_ADJUSTMENT), 0.6f);
}

TEST_F(SettingsPopupTest, PlusStopsAtFullVolumeAndMinusBelowAHalfStep) {
    popup.OpenButton();
    // Three steps lead from the default 7 to 10, the top, where plus must go dead while minus
    // stays usable.
    for (int i = 0; i < 3; ++i) popup.SFXVolumeChange(SettingsPopup::VOLUME_STEP);
    EXPECT_EQ(Shown("sfx"), "10");
    EXPECT_FLOAT_EQ(audio.GetSFXVolume(), 1.0f);
    EXPECT_FALSE(Enabled("sfxRow/sfxPlusButton"));
    EXPECT_TRUE(Enabled("sfxRow/sfxMinusButton"));
    // A tenth has no exact binary form, so ten subtractions can leave a tiny remainder. The
    // comparison with 0 has practically no tolerance, so the volume has to end on zero itself.
    for (int i = 0; i < 10; ++i) popup.SFXVolumeChange(-SettingsPopup::VOLUME_STEP);
    EXPECT_EQ(Shown("sfx"), "0");
    EXPECT_FLOAT_EQ(audio.GetSFXVolume(), 0.0f);
    EXPECT_FALSE(Enabled("sfxRow/sfxMinusButton"));
    EXPECT_TRUE(Enabled("sfxRow/sfxPlusButton"));
}

TEST_F(SettingsPopupTest, TheDisplayRoundsHalvesToTheEvenNeighbour) {
    // Ten times the volume is 2.5, 3.5 and 0.4. The two halves go to the even neighbours 2 and 4,
    // where ordinary rounding would turn 2.5 into 3.
    EXPECT_EQ(SettingsPopup::VolumeDisplay(0.25f), 2);
    EXPECT_EQ(SettingsPopup::VolumeDisplay(0.35f), 4);
    EXPECT_EQ(SettingsPopup::VolumeDisplay(0.04f), 0);
}

TEST_F(SettingsPopupTest, SyncOpensTheLinkOfferAndCloses) {
    popup.OpenButton();
    shell.Tap("settingsPopup/window/syncButton");
    EXPECT_EQ(shell.requests.asked, (std::vector<std::string>{"link"}));
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(SettingsPopupTest, TheTopBarsGearOpensIt) {
    shell.Run(0.1);
    NewTopBarController::Instance().SetupTownTopBar(false);
    NewTopBarController::Instance().SlideDownTopBar();
    // Gives the bar time to slide into view before its gear is tapped.
    shell.Run(1.0);
    shell.Tap("shell/topBar/settingsButton");
    EXPECT_TRUE(popup.IsOpen());
}

TEST_F(SettingsPopupTest, TheMotionButtonStillsTheScreenAndIsRememberedOnTheDevice) {
    popup.OpenButton();
    Node& button = *popup.GetNode().Find("window/motionRow/motionButton");
    EXPECT_EQ(button.FindChild("label")->GetText()->Text(), "FULL");
    shell.Tap("settingsPopup/window/motionRow/motionButton");
    EXPECT_EQ(button.FindChild("label")->GetText()->Text(), "REDUCED");
    EXPECT_TRUE(shell.scene->ReducedMotion());
    // The fallback of -1 shows up if the tap changed the scene but stored nothing.
    EXPECT_EQ(shell.settings.GetInt(ScreenMotion::MOTION, -1), static_cast<int>(Motion::Reduced));
    shell.Tap("settingsPopup/window/motionRow/motionButton");
    EXPECT_EQ(button.FindChild("label")->GetText()->Text(), "FULL");
    EXPECT_FALSE(shell.scene->ReducedMotion());
}

}  // namespace
}  // namespace delvyn
