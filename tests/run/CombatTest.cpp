// The campaign fight with forced rolls: armour misses, criticals, every status at its moment,
// potion charges, and what a victory or a defeat writes.
#include "content/AssetStorage.h"
#include "profile/PlayerStatistics.h"
#include "run/PlayerCardController.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

class CombatTest : public RunTest {
protected:
    // A player, the deck laid out and dealt, and from here on every integer roll scripted.
    void Begin(int deckID, Player record = RunTestPlayer()) {
        SetUpPlayer(std::move(record));
        StartDeck(deckID);
        random->SetStrict(false);
    }
    void Script(std::initializer_list<int> rolls) { random->PushInts(rolls); }
    bool UntilRound(int round) {
        return RunUntil([&] { return gameflow.state == RunState::Fighting && gameflow.Fight().round >= round; });
    }
    bool FightOver() {
        return RunUntil([&] {
            return gameflow.ChoiceButtonsActive() || gameflow.state == RunState::Defeated ||
                   gameflow.state == RunState::DeckComplete;
        });
    }
    std::shared_ptr<const Status> StatusRecord(int id) { return catalogue.GetStatusByID(id); }
    // The fight's own sounds so far, in order: weapon hits and status sounds.
    std::vector<std::string> FightCues() const {
        std::vector<std::string> fightCues;
        for (const std::string& name : sounds.Names()) {
            if (name.starts_with("hit:") || name.starts_with("status:")) fightCues.push_back(name);
        }
        return fightCues;
    }
};

Player WithTrinket(int trinketID) {
    Player record = RunTestPlayer();
    record.TrinketID = trinketID;
    return record;
}

Player WithWeapon(int weaponID) {
    Player record = RunTestPlayer();
    record.WeaponID = weaponID;
    return record;
}

struct HitCase {
    int trinketID;
    int roll;
    bool hits;
};

class ArmourMissTest : public CombatTest, public testing::WithParamInterface<HitCase> {};

TEST_P(ArmourMissTest, ArmourThirtyFourMissesBelowOneHundredAndTwo) {
    const HitCase c = GetParam();
    Begin(21, WithTrinket(c.trinketID));
    Script({c.roll});
    EXPECT_EQ(player.PlayerAttack(34), c.hits ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rolls, ArmourMissTest,
                         testing::Values(HitCase{0, 99, false}, HitCase{0, 0, false}, HitCase{1, 91, false},
                                         HitCase{1, 92, true}, HitCase{1, 99, true}));

TEST_F(CombatTest, AMissJoltsTheEnemyCardAndShowsItsMissMark) {
    Begin(21);         // beetles: armour 34, every strike without a trinket misses
    Script({99, 50});  // the player's hit and critical rolls of round 1
    gameflow.ContinueButton();
    ASSERT_TRUE(RunUntil([&] { return Top().MissShown(); }));
    EXPECT_EQ(Top().currentHealth, 10);
    EXPECT_EQ(Top().GetAnimator().TimesTriggered("shake"), 1);
    EXPECT_FALSE(gameflow.Fight().noMisses);
}

TEST_F(CombatTest, ArmourZeroNeverMisses) {
    Begin(1);
    Script({0});
    EXPECT_EQ(player.PlayerAttack(0), 10);
}

TEST_F(CombatTest, CriticalRollsWithAndWithoutTheTrinket) {
    Begin(1);
    Script({4, 5});
    EXPECT_TRUE(player.IsCrit());
    EXPECT_FALSE(player.IsCrit());
    Begin(1, WithTrinket(2));  // +95
    Script({99, 0});
    EXPECT_TRUE(player.IsCrit());
    EXPECT_TRUE(player.IsCrit());
}

TEST_F(CombatTest, ACriticalStrikeDealsHalfAgainRoundedUpAndWaitsLonger) {
    Begin(27);        // brutes: 100 health, 1 damage
    Script({50, 0});  // hit, critical
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilRound(1));
    const double struck = Now();
    ASSERT_TRUE(RunUntil([&] { return Top().currentHealth < 100; }));
    EXPECT_EQ(Top().currentHealth, 85);
    EXPECT_EQ(Top().FlyoffText(), "-15");
    // Enemy first: lunge 0.35 s, then 1 s before the player strikes; then the sword effect and the
    // critical's 0.6 s before the next round's 1 s wait.
    Script({50, 50});
    ASSERT_TRUE(UntilRound(2));
    EXPECT_NEAR(Now() - struck, 0.35 + 1.0 + 0.5 + 0.6 + 1.0, 0.02);
    EXPECT_TRUE(Top().CritShown());
    // The fight log reads the round back: the brute's blow, then the critical.
    const std::string& brute = Top().card->CardName;
    EXPECT_EQ(gameflow.GetFightLog().Latest(), "Critical! You hit " + brute + " for 15.");
    EXPECT_EQ(gameflow.GetFightLog().Earlier(), brute + " hits you for 1.");
    // The next run starts with a clean log.
    random->DropScript();
    StartDeck(27);
    EXPECT_EQ(gameflow.GetFightLog().Latest(), "");
    EXPECT_EQ(gameflow.GetFightLog().Earlier(), "");
}

TEST_F(CombatTest, AKillGivesBoostedExperienceAndRecordsTheVictory) {
    Player record = RunTestPlayer();
    record.ExperienceBoost = 5;
    Begin(1, record);
    int reportedEnemy = 0;
    bool reportedNoMisses = false;
    Connection defeats = events.enemyDefeated.Connect([&](int enemyID, bool noMisses) {
        reportedEnemy = enemyID;
        reportedNoMisses = noMisses;
    });
    Script({50, 50});
    gameflow.ContinueButton();
    ASSERT_TRUE(FightOver());
    EXPECT_EQ(gameflow.state, RunState::Choosing);
    EXPECT_EQ(player.currentHealth, 37);  // the rat struck first
    EXPECT_EQ(loot.earnedExp, 6);         // ceiling(1 x 4 x 1.5)
    EXPECT_EQ(reportedEnemy, 100);
    EXPECT_TRUE(reportedNoMisses);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::ENEMIES_DEFEATED), 1);
    EXPECT_TRUE(players.SeenEnemy(100));
    EXPECT_EQ(gameflow.remainingCards.size(), 1u);
}

TEST_F(CombatTest, EachPlainStrikeSoundsTheStrikersWeapon) {
    Begin(1);
    Script({50, 50});
    gameflow.ContinueButton();
    ASSERT_TRUE(FightOver());
    // The rat strikes first with the enemies' axe set, then the rusty sword kills it.
    EXPECT_EQ(FightCues(), (std::vector<std::string>{"hit:Axe", "hit:Sword"}));
}

TEST_F(CombatTest, AStatusThatLandsSoundsInsteadOfTheWeapon) {
    Begin(27, WithWeapon(8));  // venom dagger against brutes
    Script({50, 50, 0});       // round 1: hit, no critical, poison lands
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilRound(2));
    Script({50, 50, 99});  // round 2: hit, no poison this time
    ASSERT_TRUE(UntilRound(3));
    EXPECT_EQ(FightCues(), (std::vector<std::string>{"hit:Axe", "status:Poison", "hit:Axe", "hit:Dagger"}));
}

TEST_F(CombatTest, AShockSoundsWhenItLandsAndWhenItTurnsTheStrikeAround) {
    Begin(25);             // eels inflict shock
    Script({0});           // shock lands on the player
    Script({50, 50, 10});  // the player's strike turns on the player
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilRound(2));
    EXPECT_EQ(FightCues(), (std::vector<std::string>{"status:Shock", "status:Shock"}));
}

TEST_F(CombatTest, AStunnedStrikeMissesButDoesNotCountAsAMiss) {
    Begin(24);             // toads inflict stun (50 %, 1 strike)
    Script({0});           // the toad's stun lands
    Script({50, 50, 10});  // hit, no critical, stunned
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilRound(2));
    EXPECT_EQ(Top().currentHealth, 60);
    EXPECT_EQ(player.currentHealth, 37);
    EXPECT_TRUE(gameflow.Fight().noMisses);  // the hit roll's damage was not 0
    EXPECT_FALSE(player.HasStatus());        // one stunned strike used it up
}

TEST_F(CombatTest, AShockedStrikeTurnsOnThePlayer) {
    Begin(25);             // eels inflict shock (half own damage, 50 %)
    Script({0});           // shock lands with the eel's 4
    Script({50, 50, 10});  // hit, no critical, shocked: ceiling(0.5 x 10) = 5 on the player
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilRound(2));
    EXPECT_EQ(player.currentHealth, 40 - 4 - 5);
    EXPECT_EQ(Top().currentHealth, 60);
    ASSERT_TRUE(player.HasStatus());
    EXPECT_EQ(player.status.currentStatusDuration, 1);
}

TEST_F(CombatTest, AShockSelfHitCanKillThePlayer) {
    Begin(25);
    player.currentHealth = 8;
    Script({0});           // 8 - 4 = 4 left, shocked
    Script({50, 50, 10});  // the self-hit of 5 kills
    gameflow.ContinueButton();
    ASSERT_TRUE(RunUntil([&] { return gameflow.state == RunState::Defeated; }));
    EXPECT_EQ(player.currentHealth, -1);
    EXPECT_EQ(Top().currentHealth, 60);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::TIMES_DEFEATED), 1);
}

TEST_F(CombatTest, PoisonDealsItsDamageInTheRoundsAfterItLands) {
    Begin(27, WithWeapon(8));  // venom dagger: poison 2 for 2 rounds, 50 %
    Script({50, 50, 0});       // round 1: hit, no critical, poison lands
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilRound(2));
    EXPECT_EQ(Top().currentHealth, 90);
    ASSERT_TRUE(Top().status.Holds(StatusType::Poison));
    Script({50, 50, 99});  // round 2: hit, no poison this time
    ASSERT_TRUE(UntilRound(3));
    EXPECT_EQ(Top().currentHealth, 90 - 2 - 10);
    Script({50, 50, 99});
    ASSERT_TRUE(UntilRound(4));
    EXPECT_EQ(Top().currentHealth, 78 - 2 - 10);
    EXPECT_FALSE(Top().status.Holds(StatusType::Poison));  // removed at round 3's check
    Script({50, 50, 99});
    ASSERT_TRUE(UntilRound(5));
    EXPECT_EQ(Top().currentHealth, 66 - 10);
}

TEST_F(CombatTest, PoisonOnThePlayerHurtsAtTheEndOfTheFollowingRounds) {
    Begin(26);  // spiders: poison 2 for 2 rounds, always
    Script({0, 50, 50});
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilRound(2));
    EXPECT_EQ(player.currentHealth, 38);  // the strike only; the poison was not there at round start
    Script({0, 50, 50});
    ASSERT_TRUE(UntilRound(3));
    EXPECT_EQ(player.currentHealth, 38 - 2 - 2);  // strike and this round's poison
}

TEST_F(CombatTest, BarrierChargesBlockThatManyEnemyHits) {
    Begin(21, WithTrinket(1));  // beetles (armour 34) against the accuracy lens
    player.AddBarrierForDuration(2);
    Script({0, 50, 0, 50, 95, 50});  // miss, miss, hit
    gameflow.ContinueButton();
    ASSERT_TRUE(FightOver());
    EXPECT_EQ(gameflow.Fight().round, 3);
    EXPECT_EQ(player.currentHealth, 38);
    EXPECT_EQ(player.barrierDuration, 0);
    EXPECT_FALSE(gameflow.Fight().noMisses);
}

TEST_F(CombatTest, SwiftnessLetsThePlayerStrikeFirstForOneFightPerCharge) {
    Begin(29);  // three rats
    player.AddSwiftnessForDuration(2);
    for (int fight = 0; fight < 2; ++fight) {
        Script({50, 50});
        gameflow.ContinueButton();
        ASSERT_TRUE(FightOver());
        EXPECT_EQ(player.currentHealth, 40);
    }
    EXPECT_EQ(player.swiftnessDuration, 0);
    Script({50, 50});
    gameflow.ContinueButton();
    ASSERT_TRUE(FightOver());
    EXPECT_EQ(player.currentHealth, 37);
}

TEST_F(CombatTest, AnEnemyKilledByItsOwnShockIsFoundDeadAtTheNextRoundsCheck) {
    Begin(27, WithWeapon(7));  // shock rod against brutes
    player.AddSwiftnessForDuration(1);
    Top().currentHealth = 11;
    random->SetStrict(true);
    Script({50, 50, 0});  // the player: hit for 10, shock lands
    Script({10});         // the brute's strike turns on itself: ceiling(0.5 x 1) = 1
    gameflow.ContinueButton();
    ASSERT_TRUE(RunUntil([&] { return gameflow.state == RunState::Fighting && Top().currentHealth <= 0; }));
    const double selfHit = Now();
    EXPECT_EQ(player.currentHealth, 40);
    ASSERT_TRUE(FightOver());
    EXPECT_EQ(gameflow.Fight().round, 2);
    EXPECT_TRUE(gameflow.Fight().isEnemyDead);
    EXPECT_GE(Now() - selfHit, 1.0);
    EXPECT_EQ(random->RemainingInts(), 0u);
    random->SetStrict(false);
}

TEST_F(CombatTest, BurningPlayersTakeHalfAgainFromPlainHits) {
    Begin(22);  // imps: 7 damage, burn 1.5 always
    Script({0, 50, 50});
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilRound(2));
    EXPECT_EQ(player.currentHealth, 33);
    ASSERT_TRUE(player.status.Holds(StatusType::Fire));
    Script({0, 50, 50});
    ASSERT_TRUE(UntilRound(3));
    EXPECT_EQ(player.currentHealth, 33 - 11);
}

TEST_F(CombatTest, AResistTrinketShrugsOffItsStatus) {
    Begin(22, WithTrinket(3));  // resists burn at 100 %
    Script({0, 50});            // inflicted, then resisted
    Script({50, 50});
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilRound(2));
    EXPECT_EQ(player.currentHealth, 33);
    EXPECT_FALSE(player.HasStatus());
}

TEST_F(CombatTest, AFrozenStrikeReducedToNothingCountsAsAMiss) {
    Begin(23);  // wisps freeze at 0.5
    player.currentDamage = 1;
    Script({0, 50, 50});  // frozen, then floor(0.5 x 1) = 0
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilRound(2));
    EXPECT_EQ(Top().currentHealth, 60);
    EXPECT_FALSE(gameflow.Fight().noMisses);
}

TEST_F(CombatTest, AFrozenEnemyHitsForHalfRoundedDown) {
    Begin(23);
    Top().ApplyStatusesToEnemy(StatusRecord(2));
    EXPECT_EQ(Top().currentDamage, 5);
    EXPECT_EQ(Top().DealDamage(), 2);
}

TEST_F(CombatTest, ABurningEnemyMissedTwiceLosesTheBurn) {
    Begin(27);
    Top().ApplyStatusesToEnemy(StatusRecord(1));  // burn for 2
    Top().TickDownAfterTakeDamageStatus();
    Top().CheckStatusAfterDefend();
    EXPECT_TRUE(Top().status.Holds(StatusType::Fire));
    Top().TickDownAfterTakeDamageStatus();
    Top().CheckStatusAfterDefend();
    EXPECT_FALSE(Top().status.Holds(StatusType::Fire));
}

TEST_F(CombatTest, BerserkerBuffsLastForFightsNotCards) {
    Begin(3);  // a rat and a chest
    player.AddDamageForDuration(5, 1);
    player.AddDamageForDuration(5, 2);
    EXPECT_EQ(player.ShownDamage(), 20);
    while (gameflow.state != RunState::DeckComplete) {
        const bool fight = Top().Type() == EncounterCardType::Enemy;
        if (fight) Script({50, 50});
        ASSERT_TRUE(PlayTopCard());
        if (fight) {
            ASSERT_EQ(player.damageBuffs.size(), 1u);
            EXPECT_EQ(player.damageBuffs[0].duration, 1);
        } else {
            EXPECT_EQ(player.damageBuffs.size(), gameflow.CardsPlayed() == 1 ? 2u : 1u);
        }
    }
}

TEST_F(CombatTest, DyingInTheRoundThatKillsTheEnemyLosesTheFight) {
    Begin(26);  // spiders poison the player
    Top().currentHealth = 20;
    Script({0, 50, 50});  // round 1: poisoned, spider at 10
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilRound(2));
    player.currentHealth = 4;  // the spider's 2 and the poison's 2 finish the player
    Script({0, 50, 50});       // round 2: the player's strike kills the spider too
    ASSERT_TRUE(RunUntil([&] { return gameflow.state == RunState::Defeated; }));
    EXPECT_LE(Top().currentHealth, 0);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::ENEMIES_DEFEATED), 0);
    EXPECT_EQ(loot.earnedExp, 0);
}

TEST_F(CombatTest, TheLastGoldenEnemyGivesTheGoldenHuntersCardBackOnce) {
    // Every enemy but the rat already beaten golden.
    Player record = RunTestPlayer();
    std::string beaten = "[";
    for (int i = 1; i < catalogue.GetAllEnemyCards(); ++i) beaten += (i > 1 ? "," : "") + std::to_string(90000 + i);
    record.GoldenEnemiesList = beaten + "]";
    Begin(1, record);
    int allGolden = 0;
    Connection heard = events.allGoldenEnemies.Connect([&] { ++allGolden; });

    Top().isGolden = true;
    Script({50, 50});
    gameflow.ContinueButton();
    ASSERT_TRUE(FightOver());
    EXPECT_EQ(allGolden, 1);
    EXPECT_TRUE(Current().PurchasedCardBacks.Contains(GameflowController::ALL_GOLDEN_CARD_BACK));
    EXPECT_EQ(Current().CardBackID, 0) << "given, not worn";
    EXPECT_EQ(players.LoadLocalPlayer()->PurchasedCardBacks, Current().PurchasedCardBacks) << "saved";

    // The second rat golden too: the set is still complete, but the back is not given again.
    Top().isGolden = true;
    Script({50, 50});
    gameflow.ContinueButton();
    ASSERT_TRUE(FightOver());
    EXPECT_EQ(allGolden, 1);
    EXPECT_EQ(players.GetOwnedCardBacks(), (std::vector<int>{0, 1, GameflowController::ALL_GOLDEN_CARD_BACK}));
}

}  // namespace
}  // namespace delvyn::test
