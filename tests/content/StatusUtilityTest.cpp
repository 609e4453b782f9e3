#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "assets/art/ArtManifest.h"
#include "assets/art/PictureBook.h"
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

// The kind of outline an icon draws: its last word ("water-drop" and "chemical-drop" are drops,
// "snowflake-1" a snowflake), with the kinds whose outlines are alike at a card's size taken as
// one (a flame and a drop are both a point on a round body).
std::string OutlineKind(const std::string& icon) {
    std::string rest = icon;
    std::string kind;
    do {
        const size_t dash = rest.rfind('-');
        kind = dash == std::string::npos ? rest : rest.substr(dash + 1);
        rest = dash == std::string::npos ? "" : rest.substr(0, dash);
    } while (!kind.empty() && std::isdigit(static_cast<unsigned char>(kind[0])) && !rest.empty());
    static const std::map<std::string, std::string> ALIKE{{"drop", "teardrop"},
                                                          {"droplet", "teardrop"},
                                                          {"fire", "teardrop"},
                                                          {"flame", "teardrop"}};
    const auto alike = ALIKE.find(kind);
    return alike == ALIKE.end() ? kind : alike->second;
}

// A status is told by its icon's shape as well as its colour: every status draws an icon of its
// own, and no two draw outlines of one kind, which only their colours would tell apart.
TEST(StatusUtility, EveryStatusIconIsAShapeOfItsOwn) {
    const ArtManifest manifest = ArtManifest::Load(PictureBook::DefaultManifestPath());
    std::map<std::string, std::string> kinds;  // kind -> the status picture that draws it
    std::set<std::string> icons;
    for (std::string_view name : StatusUtility::DEFAULT_ICON_NAMES) {
        const PictureLook* look = manifest.Find(std::string(name));
        ASSERT_NE(look, nullptr) << name;
        ASSERT_TRUE(look->HasIcon()) << name;
        EXPECT_TRUE(icons.insert(look->iconName).second) << name << " draws " << look->iconName << " again";
        const std::string kind = OutlineKind(look->iconName);
        const auto [other, fresh] = kinds.emplace(kind, std::string(name));
        EXPECT_TRUE(fresh) << name << " and " << other->second << " both draw a " << kind;
    }
    EXPECT_EQ(icons.size(), static_cast<size_t>(StatusUtility::STATUS_ICON_COUNT));
}

}  // namespace
}  // namespace delvyn
