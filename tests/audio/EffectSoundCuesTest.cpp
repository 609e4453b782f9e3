// The shipped sound cues play the catalogue's clips on the audio device: a base name's variant,
// the weapon's hit family and the status's own sound.
#include <gtest/gtest.h>

#include "platform/World.h"
#include "audio/SoundCues.h"
#include "shell/ShellTestWorld.h"

namespace delvyn::test {
namespace {

class EffectSoundCuesTest : public testing::Test {
protected:
    EffectSoundCuesTest() {
        std::vector<std::string> clips = {"Sword_01", "Arrow_01", "Blunt_01", "Fire_01", "Ice_01", "Treasure_01"};
        for (const std::string& clip : clips) shell.audio.AddClip(clip, 1.0f);
        Instance<SoundEffectUtility>().SetSoundEffects(std::move(clips));
        shell.TakePlays();
    }

    ShellTestWorld shell;
    SoundCues& cues = Instance<SoundCues>();
};

TEST_F(EffectSoundCuesTest, WeaponsPlayTheirHitFamily) {
    cues.WeaponHit(WeaponType::Sword);
    cues.WeaponHit(WeaponType::Bow);
    cues.WeaponHit(WeaponType::Staff);  // no set of its own: the blunt hits
    shell.Frame();
    EXPECT_EQ(shell.TakePlays(), (std::vector<std::string>{"Sword_01@0.0", "Arrow_01@0.0", "Blunt_01@0.0"}));
}

TEST_F(EffectSoundCuesTest, StatusesPlayTheirOwnSoundAndSilentOnesNothing) {
    cues.Status(StatusType::Fire);
    cues.Status(StatusType::Frost);
    cues.Status(StatusType::None);
    cues.Status(StatusType::Stun);  // no stun clip in this catalogue
    shell.Frame();
    EXPECT_EQ(shell.TakePlays(), (std::vector<std::string>{"Fire_01@0.0", "Ice_01@0.0"}));
}

TEST_F(EffectSoundCuesTest, ABaseNamePlaysAVariantAfterItsDelay) {
    cues.Play("Treasure", 1, 0.5f);
    shell.Frame();
    EXPECT_EQ(shell.TakePlays(), (std::vector<std::string>{"Treasure_01@0.5"}));
}

}  // namespace
}  // namespace delvyn::test
