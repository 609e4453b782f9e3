// The fight of an endless card with the runes that take part in it. Rolls are scripted: each
// exchange starts with the critical roll; an enemy's own status, Invisibility and Nimble roll
// where the rules put them.
#include "EndlessTableWorld.h"
#include "endless/GlassCannonRune.h"
#include "endless/InvisibilityRune.h"
#include "endless/MarkOfLifeRune.h"
#include "endless/MirrorRune.h"
#include "endless/NimbleRune.h"
#include "endless/SpikesRune.h"
#include "endless/StatusImmunityRune.h"
#include "endless/WeakSpotRune.h"

namespace delvyn::test {
namespace {

using CombatState = EndlessGameflowController::CombatState;
using PhaseState = EndlessGameflowController::CombatPhaseStates;

class EndlessFightTest : public EndlessTableTest {
protected:
    EndlessCardController& Enemy() { return *table.Pile()[0]; }
    std::string EnemyFlyOff() { return RequireText(Enemy().GetNode(), "flyoff/flyoffText").Text(); }
};

TEST_F(EndlessFightTest, GlassCannonMultipliesTheBlowBeforeTheCriticalHit) {
    Start(Content({EnemyThenRest(MakeEnemy(0, 28))}));
    auto glass = MakeRune<GlassCannonRune>(RuneType::GlassCannon, 1, 2);
    glass->damageMultiplier = 0.5f;
    glass->healthReduction = 0.25f;
    Activate(glass);
    random->PushInts({50, 0});  // no crit, then a crit

    ASSERT_TRUE(Dare());
    EXPECT_EQ(Enemy().Enemy().currentHealth, 0) << "7 x 1.5 = 11, then 11 x 1.5 = 17";
    EXPECT_EQ(EnemyFlyOff(), "-17");
    EXPECT_EQ(random->RemainingInts(), 0u);
    EXPECT_EQ(runebook.GetEquippedPlayerRuneByType(RuneType::GlassCannon)->CurrentState, PlayerRuneState::Charging);
    // A harmless enemy still swings: each of its blows is a miss.
    EXPECT_EQ(hero.currentHealth, 100);
    EXPECT_EQ(sounds.Count("Miss_Sound"), 4) << "two blows, each heard by the fight and by the player";
    EXPECT_EQ(hero.currentScore, 100);
}

TEST_F(EndlessFightTest, ShockedEnemyBlowReboundsAndInflictsNothing) {
    Start(Content({EnemyThenRest(MakeEnemy(10, 12, /*burns*/ 1))}));
    EndlessCardEnemyController& enemy = Enemy().Enemy();
    enemy.currentInflictedStatus = catalogue.GetStatusByID(4);
    enemy.currentStatusDuration = 2;
    random->PushInts({50, 0, 0});  // no crit, the shock turns the blow, the burn would land

    ASSERT_TRUE(Dare());
    EXPECT_EQ(hero.currentHealth, 100);
    EXPECT_TRUE(hero.appliedStatuses.empty());
    EXPECT_EQ(enemy.currentHealth, 0) << "5 of its own blow, then the player's 7";
    EXPECT_EQ(sounds.Count("status:" + std::string(SoundEffectUtility::StatusWord(StatusType::Shock))), 1);
}

TEST_F(EndlessFightTest, EnemyFallingToTheMirrorWinsTheFightForAFelledPlayer) {
    Start(Content({EnemyThenRest(MakeEnemy(10, 3))}));
    auto mirror = MakeRune<MirrorRune>(RuneType::Mirror, 3, 2);
    mirror->reflectedDamage = 0.5f;
    Activate(mirror);
    hero.currentHealth = 5;
    random->PushInts({50});

    ASSERT_TRUE(Dare());
    EXPECT_EQ(hero.currentHealth, 0) << "10 less half of it";
    EXPECT_TRUE(Enemy().IsEnemyDead());
    EXPECT_EQ(table.FightState(), CombatState::Finished);
    EXPECT_EQ(table.PhaseState(), PhaseState::WaitingForPlayerInput);
    EXPECT_EQ(hero.currentScore, 100);
    EXPECT_TRUE(exits.calls.empty());
}

struct MarkCase {
    bool marked;
    int healthAfter;
    bool backInTown;
};

class MarkOfLifeTest : public EndlessFightTest, public testing::WithParamInterface<MarkCase> {};

// The enemy's blow poisons the player down to 1, the player's blow fells the enemy, the poison
// then fells the player: only the mark's heal (half of 6) turns that into a win.
TEST_P(MarkOfLifeTest, HealOfTheFallenEnemyDecidesAFightLostToPoison) {
    Start(Content({EnemyThenRest(MakeEnemy(4, 6, /*poisons*/ 5))}));
    if (GetParam().marked) {
        auto mark = MakeRune<MarkOfLifeRune>(RuneType::MarkOfLife, 1, 2);
        mark->maxHealthPercent = 0.5f;
        Activate(mark);
    }
    hero.currentHealth = 5;
    random->PushInts({50, 0});  // no crit, the poison lands

    ASSERT_TRUE(Dare());
    EXPECT_TRUE(Enemy().IsEnemyDead());
    EXPECT_EQ(hero.currentHealth, GetParam().healthAfter);
    EXPECT_EQ(exits.calls.size(), GetParam().backInTown ? 1u : 0u);
    EXPECT_EQ(Current().EndlessHighScore, 0);
}

INSTANTIATE_TEST_SUITE_P(Endless, MarkOfLifeTest, testing::Values(MarkCase{true, 2, false}, MarkCase{false, -1, true}));

TEST_F(EndlessFightTest, InvisibilitySpendsAChargeOnEveryEnemyBlowDodgedOrNot) {
    Start(Content({EnemyThenRest(MakeEnemy(5, 21))}));
    auto invisibility = MakeRune<InvisibilityRune>(RuneType::Invisibility, 2, 3);
    invisibility->dodgeChance = 50;
    Activate(invisibility);
    random->PushInts({50, 0, 50, 99, 50});  // dodged, not dodged, then no longer active

    ASSERT_TRUE(Dare());
    EXPECT_EQ(random->RemainingInts(), 0u);
    EXPECT_EQ(hero.currentHealth, 90);
    const PlayerRune& rune = *runebook.GetEquippedPlayerRuneByType(RuneType::Invisibility);
    EXPECT_EQ(rune.CurrentState, PlayerRuneState::Charging);
    EXPECT_EQ(rune.CurrentChargeTime, 3);
}

// The hero's blow is 7; an exchange starts with its critical roll.
TEST_F(EndlessFightTest, SpikesWoundTheEnemyBeforeItsFightAndAreSpentByIt) {
    Start(Content({EnemyThenRest(MakeEnemy(5, 15))}));
    auto spikes = MakeRune<SpikesRune>(RuneType::Spikes, 1, 2);
    spikes->damagePerEnemy = 8;
    Activate(spikes);
    random->PushInts({50});  // one exchange: 15 - 8 leaves 7 for the hero's one blow

    ASSERT_TRUE(Dare());
    EXPECT_TRUE(Enemy().IsEnemyDead());
    EXPECT_EQ(hero.currentHealth, 95) << "one enemy blow, not three";
    EXPECT_EQ(random->RemainingInts(), 0u);
    EXPECT_EQ(runebook.GetEquippedPlayerRuneByType(RuneType::Spikes)->CurrentState, PlayerRuneState::Charging);
}

TEST_F(EndlessFightTest, NimbleLetsTheHeroStrikeFirstSoAnEnemyThatFallsAtOnceNeverStrikes) {
    Start(Content({EnemyThenRest(MakeEnemy(10, 7))}));
    auto nimble = MakeRune<NimbleRune>(RuneType::Nimble, 1, 2);
    nimble->attackFirstChance = 60;
    Activate(nimble);
    random->PushInts({59, 50});  // first, then no crit

    ASSERT_TRUE(Dare());
    EXPECT_TRUE(Enemy().IsEnemyDead());
    EXPECT_EQ(hero.currentHealth, 100);
    EXPECT_EQ(random->RemainingInts(), 0u);
    EXPECT_EQ(runebook.GetEquippedPlayerRuneByType(RuneType::Nimble)->CurrentState, PlayerRuneState::Charging);
}

TEST_F(EndlessFightTest, WeakSpotRaisesTheCriticalChanceForTheWholeFightAndOneFightSpendsTwoUses) {
    Start(Content({EnemyThenRest(MakeEnemy(0, 11))}));
    auto weakSpot = MakeRune<WeakSpotRune>(RuneType::WeakSpot, 2, 2);
    weakSpot->extraCritChance = 97.5f;  // 2 + 98: a roll of 99 is a critical hit
    Activate(weakSpot);
    random->PushInts({99});

    ASSERT_TRUE(Dare());
    EXPECT_TRUE(Enemy().IsEnemyDead()) << "7, critical: 11";
    EXPECT_EQ(EnemyFlyOff(), "-11");
    EXPECT_EQ(random->RemainingInts(), 0u);
    EXPECT_EQ(runebook.GetEquippedPlayerRuneByType(RuneType::WeakSpot)->CurrentState, PlayerRuneState::Charging);
}

TEST_F(EndlessFightTest, TheElementalShieldKeepsTheEnemysStatusOffAndSpendsAUsePerBlow) {
    Start(Content({EnemyThenRest(MakeEnemy(4, 7, /*burns*/ 1))}));
    Activate(MakeRune<StatusImmunityRune>(RuneType::ElementalShield, 1, 2));
    random->PushInts({50, 0});  // no crit; the burn would land

    ASSERT_TRUE(Dare());
    EXPECT_EQ(hero.currentHealth, 96) << "the blow lands, its burn does not";
    EXPECT_TRUE(hero.appliedStatuses.empty());
    EXPECT_EQ(random->RemainingInts(), 0u);
    EXPECT_EQ(runebook.GetEquippedPlayerRuneByType(RuneType::ElementalShield)->CurrentState, PlayerRuneState::Charging);
}

}  // namespace
}  // namespace delvyn::test
