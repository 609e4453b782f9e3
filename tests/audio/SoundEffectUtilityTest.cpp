/*
 * Checks how a base name, a weapon, a status or a rune sound is turned into a clip key from a
 * fixed set of names. Lookups by base name match every clip containing it and let the random
 * source choose, so the tests script the rolls. The family lookups expect families with a single
 * clip in this set, which makes their answers independent of the roll.
 */
#include <gtest/gtest.h>

#include "audio/SoundEffectUtility.h"
#include "platform/headless/ScriptedRandom.h"

namespace delvyn {
namespace {

class SoundEffectUtilityTest : public testing::Test {
protected:
    // Declared before sounds, which is constructed with it.
    ScriptedRandom random;
    SoundEffectUtility sounds{{"Door_Open_01", "Door_Open_02", "Door_Close_01", "Paper_Slide_Down", "Paper_Slide_Down_01",
                               "Paper_Slide_Down_Fast_01", "Sword_01", "Axe_01", "Dagger_01", "Arrow_01", "Blunt_01",
                               "Ice_01", "Poison_01", "Fire_01", "Re_Boost_01", "Weak_Spot_01"},
                              random};
};

TEST_F(SoundEffectUtilityTest, ABaseNamePicksAmongTheClipsThatContainItUniformly) {
    // Each roll is an index into the matching clips in set order: 0 gives Door_Open_01 and 1 gives
    // Door_Open_02.
    random.PushInts({0, 1});
    EXPECT_EQ(sounds.GetRandomKeyByBaseKey("Door_Open"), "Door_Open_01");
    EXPECT_EQ(sounds.GetRandomKeyByBaseKey("Door_Open"), "Door_Open_02");
    // "contains" covers the fast variants too; three candidates are offered to the roll.
    random.PushInt(2);
    EXPECT_EQ(sounds.GetRandomKeyByBaseKey("Paper_Slide_Down"), "Paper_Slide_Down_Fast_01");
}

TEST_F(SoundEffectUtilityTest, ExactNamesMatchOnlyThemselvesAndUnknownNamesGiveNothing) {
    // Three clips contain this name, so repeated calls would expose an exact lookup that still
    // picked among them.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sounds.GetRandomKeyByBaseKey("Paper_Slide_Down", true), "Paper_Slide_Down");
    EXPECT_EQ(sounds.GetRandomKeyByBaseKey("Dragon_Roar"), "");
    EXPECT_EQ(sounds.GetRandomKeyByBaseKey("door_open"), "");  // case matters
    // Two clips contain this text but none equals it, so the exact lookup comes back empty.
    EXPECT_EQ(sounds.GetRandomKeyByBaseKey("Door_Open_0", true), "");
    ASSERT_NE(sounds.GetSFXByKey("Axe_01"), nullptr);
    // Lookup by key takes the full name only, though Axe_01 contains "Axe".
    EXPECT_EQ(sounds.GetSFXByKey("Axe"), nullptr);
}

TEST_F(SoundEffectUtilityTest, WeaponStatusAndRuneSoundsUseTheirFamilies) {
    // Staff and None have no family of their own and fall back to the blunt hits.
    const std::pair<WeaponType, const char*> weapons[] = {
        {WeaponType::Sword, "Sword_01"}, {WeaponType::Axe, "Axe_01"},      {WeaponType::Daggers, "Dagger_01"},
        {WeaponType::Bow, "Arrow_01"},   {WeaponType::Hammer, "Blunt_01"}, {WeaponType::Staff, "Blunt_01"},
        {WeaponType::None, "Blunt_01"}};
    for (const auto& [type, clip] : weapons) EXPECT_EQ(sounds.GetWeaponEffectKeyByType(type), clip);
    // Water and Bleed share the poison clip, while None and a status without a clip give an empty
    // key.
    const std::pair<StatusType, const char*> statuses[] = {{StatusType::Fire, "Fire_01"},
                                                           {StatusType::Frost, "Ice_01"},
                                                           {StatusType::Poison, "Poison_01"},
                                                           {StatusType::Water, "Poison_01"},
                                                           {StatusType::Bleed, "Poison_01"},
                                                           {StatusType::None, ""},
                                                           {StatusType::Stun, ""}};  // no Stun clip in this set
    for (const auto& [type, clip] : statuses) EXPECT_EQ(sounds.GetStatusSoundByKey(type), clip);
    EXPECT_EQ(sounds.GetRuneSoundByType(RuneSound::RestBoost), "Re_Boost_01");
    EXPECT_EQ(sounds.GetRuneSoundByType(RuneSound::WeakSpot), "Weak_Spot_01");
    EXPECT_EQ(sounds.GetRuneSoundByType(RuneSound::None), "");
}

}  // namespace
}  // namespace delvyn
