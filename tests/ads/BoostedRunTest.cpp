// What an owned EXP boost is worth in a campaign run: a defeated enemy's experience, raised by a
// tenth per level and rounded up.
#include "profile/PlayerController.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

class BoostedRunTest : public RunTest {};

TEST_F(BoostedRunTest, AnOwnedExpBoostOfFiveTurnsSevenExperienceIntoEleven) {
    Player record = RunTestPlayer();
    record.ExperienceBoost = 5;
    SetUpPlayer(record);
    StartDeck(27);  // two brutes of 7 experience each
    random->SetStrict(false);
    ASSERT_TRUE(PlayTopCard());
    EXPECT_EQ(loot.earnedExp, 11);  // ceiling(1 x 7 x 1.5)
}

TEST_F(BoostedRunTest, WithoutABoostTheBruteGivesItsOwnSeven) {
    SetUpPlayer();
    StartDeck(27);
    random->SetStrict(false);
    ASSERT_TRUE(PlayTopCard());
    EXPECT_EQ(loot.earnedExp, 7);
}

}  // namespace
}  // namespace delvyn::test
