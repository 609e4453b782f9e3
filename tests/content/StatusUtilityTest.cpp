#include <gtest/gtest.h>

#include "content/StatusUtility.h"
#include "platform/World.h"

namespace delvyn {
namespace {

struct NameCase {
    StatusType type;
    const char* colored;
    const char* plain;
    int icon;
};

class StatusNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(StatusNames, ColouredAndPlainNamesAndIcons) {
    const NameCase& c = GetParam();
    EXPECT_EQ(StatusUtility::GetStatusColoredName(c.type), c.colored);
    EXPECT_EQ(StatusUtility::GetStatusName(c.type), c.plain);
    EXPECT_EQ(StatusUtility::GetStatusIconIndex(c.type), c.icon);
}

INSTANTIATE_TEST_SUITE_P(StatusUtility, StatusNames,
                         ::testing::Values(NameCase{StatusType::Fire, "<color=#FB7300>BURN</color>", "BURN", 0},
                                           NameCase{StatusType::Frost, "<color=#BFE8F2>FREEZE</color>", "FREEZE", 1},
                                           NameCase{StatusType::Stun, "<color=#DE8AF0>STUN</color>", "STUN", 2},
                                           NameCase{StatusType::Shock, "<color=#FFE84D>SHOCK</color>", "SHOCK", 3},
                                           NameCase{StatusType::Poison, "<color=#94ED70>POISON</color>", "POISON", 4},
                                           NameCase{StatusType::Water, "<color=#0F80E2>WATER</color>", "WATER", 5},
                                           NameCase{StatusType::Bleed, "<color=#B8151B>BLEED</color>", "BLEED", 6},
                                           NameCase{StatusType::None, "", "", 0},
                                           NameCase{static_cast<StatusType>(42), "", "", 0}));

TEST(StatusUtility, DescriptionsByLevel) {
    EXPECT_EQ(StatusUtility::GetStatusDescriptionByStatusTypeAndLevel(StatusType::Fire, 1),
              "Slight chance to inflict <color=#FB7300>BURN</color>.");
    EXPECT_EQ(StatusUtility::GetStatusDescriptionByStatusTypeAndLevel(StatusType::Water, 2),
              "Good chance to inflict <color=#0F80E2>WATER</color>.");
    EXPECT_EQ(StatusUtility::GetStatusDescriptionByStatusTypeAndLevelWithoutColors(StatusType::Bleed, 3),
              "High chance to inflict BLEED.");
    // Level 4 has no strength word: the text begins with the space.
    EXPECT_EQ(StatusUtility::GetStatusDescriptionByStatusTypeAndLevelWithoutColors(StatusType::Stun, 4),
              " chance to inflict STUN.");
    EXPECT_EQ(StatusUtility::GetStatusDescriptionByStatusTypeAndLevel(StatusType::None, 1), "Slight chance to inflict .");
}

TEST(StatusUtility, IconsAreTheBuiltInStatusPicturesInOrder) {
    World world;
    StatusUtility& utility = world.Add<StatusUtility>();
    EXPECT_EQ(&StatusUtility::Instance(), &utility);
    EXPECT_EQ(utility.GetStatusSpriteByStatusType(StatusType::Fire).name, "status_burn");
    EXPECT_EQ(utility.GetStatusSpriteByStatusType(StatusType::Bleed).name, "status_bleed");
    EXPECT_EQ(utility.GetStatusSpriteByStatusType(StatusType::None).name, "status_burn");
}

}  // namespace
}  // namespace delvyn
