// What the worn trinket does, asked of the one place that knows: bonuses over the un-upgraded
// gear, the added accuracy and crit, the resist roll, and a worn id the catalogue lacks.
#include <gtest/gtest.h>

#include <memory>

#include "content/Fire.h"
#include "content/Poison.h"
#include "platform/headless/ScriptedRandom.h"
#include "profile/ProfileTestWorld.h"
#include "profile/TrinketController.h"

namespace delvyn::test {
namespace {

// The profile catalogue with one trinket of every kind: 4 accuracy +10, 5 crit +95, 6 resists
// poison at 25 %, 7 damage x1.15.
Json ContentWithEveryKind() {
    Json content = ProfileTestContent();
    content["trinkets"].push_back({{"TrinketID", 4}, {"TrinketType", 3}, {"AddedAccuracyPercent", 10.0}});
    content["trinkets"].push_back({{"TrinketID", 5}, {"TrinketType", 5}, {"AddedCritChance", 95.0}});
    content["trinkets"].push_back({{"TrinketID", 6}, {"TrinketType", 4}, {"StatusResist", 4}, {"ResistPercent", 25.0}});
    content["trinkets"].push_back({{"TrinketID", 7}, {"TrinketType", 1}, {"DamageMultiplier", 1.15}});
    return content;
}

template <class Kind = Status>
std::shared_ptr<const Kind> MakeStatus(StatusType type) {
    auto status = std::make_shared<Kind>();
    status->StatusType = type;
    status->StatusChance = 100.0f;
    return status;
}

class TrinketControllerTest : public ProfileTest {
protected:
    TrinketControllerTest() : trinkets(controller, catalogue, dice) {
        EXPECT_TRUE(catalogue.LoadDocument(ContentWithEveryKind()));
        dice.SetStrict(true);
    }

    // The player (owning 1 and 3) is set up once; later calls only change what is worn.
    void Wear(int trinketID, int damageBoost = 0, int healthBoost = 0) {
        if (!controller.GetCurrentPlayer()) {
            Player start = SamplePlayer();
            start.DamageBoost = damageBoost;
            start.HealthBoost = healthBoost;
            start.UnlockedTrinkets = "[1,3]";
            SetUpPlayer(start);
        }
        controller.EquipTrinketByID(trinketID);
        ASSERT_EQ(controller.GetCurrentPlayer()->TrinketID, trinketID);
    }

    ScriptedRandom dice;
    TrinketController trinkets;
};

struct EffectCase {
    int worn;
    int damage;
    int health;
    float accuracy;
    float crit;
};

class TrinketEffectTest : public TrinketControllerTest, public testing::WithParamInterface<EffectCase> {};

// Upgrades (+1 on each slot here) are never multiplied: the bonus is over the catalogue's 20.
TEST_P(TrinketEffectTest, TheWornTrinketAnswersOnlyForItsOwnKind) {
    const EffectCase& c = GetParam();
    Wear(c.worn, 1, 1);
    EXPECT_EQ(trinkets.GetTrinketDamageBoost(), c.damage);
    EXPECT_EQ(trinkets.GetTrinketHealthBoost(), c.health);
    EXPECT_FLOAT_EQ(trinkets.GetTrinketAccuracyPerc(), c.accuracy);
    EXPECT_FLOAT_EQ(trinkets.GetTrinketCritPerc(), c.crit);
    EXPECT_EQ(controller.GetPlayerBaseDamage(), 23 + c.damage);
    EXPECT_EQ(controller.GetPlayerBaseHealth(), 23 + c.health);
}

// ceil(1.15 x 20) - 20 = 3; ceil(1.25 x 20) - 20 = 5; ceil(1.5 x 20) - 20 = 10. 99 is not in the
// catalogue and counts as no trinket.
INSTANTIATE_TEST_SUITE_P(Kinds, TrinketEffectTest,
                         testing::Values(EffectCase{1, 0, 0, 0, 0}, EffectCase{2, 5, 0, 0, 0}, EffectCase{3, 0, 10, 0, 0},
                                         EffectCase{4, 0, 0, 10, 0}, EffectCase{5, 0, 0, 0, 95}, EffectCase{6, 0, 0, 0, 0},
                                         EffectCase{7, 3, 0, 0, 0}, EffectCase{99, 0, 0, 0, 0}));

TEST_F(TrinketControllerTest, AGivenIdIsAskedOnTheWornGearWhateverIsWorn) {
    Wear(1);
    EXPECT_EQ(trinkets.GetTrinketDamageBoost(7), 3);
    EXPECT_EQ(trinkets.GetTrinketHealthBoost(3), 10);
    EXPECT_FLOAT_EQ(trinkets.GetTrinketCritPerc(5), 95.0f);
    EXPECT_EQ(trinkets.GetTrinketDamageBoost(TrinketController::WORN), 0);
    EXPECT_EQ(trinkets.GetTrinketDamageBoost(99), 0);
}

TEST_F(TrinketControllerTest, TheCurrentTrinketIsTheCatalogueRecordOfTheWornId) {
    Wear(3);
    ASSERT_NE(trinkets.GetCurrentTrinket(), nullptr);
    EXPECT_EQ(trinkets.GetCurrentTrinket()->Name, "Shell");
    Wear(99);
    EXPECT_EQ(trinkets.GetCurrentTrinket(), nullptr);
}

TEST_F(TrinketControllerTest, OwnedMeansInTheUnlockedList) {
    Wear(1);
    EXPECT_TRUE(trinkets.HasTrinketByID(1));
    EXPECT_TRUE(trinkets.HasTrinketByID(3));
    EXPECT_FALSE(trinkets.HasTrinketByID(2));
    controller.BuyTrinketByID(*catalogue.GetTrinketByID(2));
    EXPECT_TRUE(trinkets.HasTrinketByID(2));
}

// 25 % against rolls 0..99: resisted exactly when 25 > r, so on 25 of the 100 rolls.
TEST_F(TrinketControllerTest, AResistTrinketOfTwentyFivePercentResistsItsTypeOnlyBelowTwentyFive) {
    Wear(6);
    auto poison = MakeStatus<Poison>(StatusType::Poison);
    int resisted = 0;
    for (int r = 0; r < 100; ++r) {
        dice.PushInt(r);
        const bool resists = trinkets.DoesResistStatus(*poison);
        EXPECT_EQ(resists, r < 25) << "roll " << r;
        resisted += resists ? 1 : 0;
    }
    EXPECT_EQ(resisted, 25);
    ASSERT_EQ(dice.Rolls().size(), 100u);
    EXPECT_EQ(dice.Rolls()[0].min, 0);
    EXPECT_EQ(dice.Rolls()[0].max, 100);

    // Another type, even a poison kind, takes no roll and is never resisted (strict dice throw).
    EXPECT_FALSE(trinkets.DoesResistStatus(*MakeStatus<Poison>(StatusType::Bleed)));
    EXPECT_FALSE(trinkets.DoesResistStatus(*MakeStatus<Fire>(StatusType::Fire)));
    EXPECT_EQ(dice.RollsTaken(), 100u);
}

TEST_F(TrinketControllerTest, NoResistTrinketTakesNoRoll) {
    auto poison = MakeStatus<Poison>(StatusType::Poison);
    for (int worn : {1, 2, 99}) {
        Wear(worn);
        EXPECT_FALSE(trinkets.DoesResistStatus(*poison));
    }
    EXPECT_EQ(dice.RollsTaken(), 0u);
}

}  // namespace
}  // namespace delvyn::test
