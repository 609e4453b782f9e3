// An endless attempt from the portal's delivery to the town: laps, shops, the two endings, the
// first attempt and the choice buttons.
#include "EndlessTableWorld.h"
#include "endless/EndlessCardTrapController.h"
#include "endless/EndlessEvents.h"
#include "endless/EndlessTrapCard.h"
#include "run/EquippedLootController.h"
#include "endless/RegenerationRune.h"
#include "endless/RestBoostRune.h"

namespace delvyn::test {
namespace {

using PhaseState = EndlessGameflowController::CombatPhaseStates;

// Adds nothing to EndlessTableTest. The name groups these tests and gives EndlessTrapCardTest a
// base to join with its parameters.
class EndlessAttemptTest : public EndlessTableTest {};

// One dare carries the table through a whole lap: the rat's 7 health equals the player's damage of
// 7, the shop needs no tap, and the same enemy then comes back raised by the lap's steps.
TEST_F(EndlessAttemptTest, PhaseListWrapsIntoTheNextLapWithStrongerCardsAndNoOwnedGear) {
    Start(Content({MakeCombat({MakeEnemy(1, 7)}), MakeShop(3)}));
    EXPECT_EQ(table.CurrentCard()->Enemy().currentHealth, 7);

    ASSERT_TRUE(Dare());  // the rat falls to one blow; the shop leaves at once and the lap turns
    ASSERT_EQ(checkpoint.opened.size(), 1u);
    EXPECT_EQ(table.GetCurrentRun(), 1);
    EXPECT_EQ(table.CurrentPhaseIndex(), 1);
    const EndlessCardEnemyController& enemy = table.CurrentCard()->Enemy();
    // The sums keep the card's own number and the step apart: health 7 plus 20, damage 1 plus 10,
    // and on the score check below 100 plus 1000. A changed step shows up in the second number.
    EXPECT_EQ(enemy.currentHealth, 7 + 20);
    EXPECT_EQ(enemy.currentDamage, 1 + 10);
    EXPECT_EQ(table.CurrentCard()->endlessCard->GetScoreValue(table.Lap()), 100 + 1000);
    // Owned gear is dropped when the lap turns, but the weapon in hand is not taken off. The
    // damage check that follows would catch a reset that also cleared what is worn.
    EXPECT_TRUE(hero.allGear.empty());
    EXPECT_EQ(hero.currentDamage, 7) << "what is worn keeps the numbers it was put on with";
    EXPECT_EQ(hero.currentTickets, 3);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::TICKETS_EARNED), 3);
    EXPECT_NE(std::find(counters.calls.begin(), counters.calls.end(), "burst(3)"), counters.calls.end());
}

TEST_F(EndlessAttemptTest, FleeingKeepsTicketsAndOffersTheScoreAsHighScore) {
    const int ticketsBefore = Current().Tickets;
    // The first phase holds a single chest, so one dare empties it, passes the shop and stops at
    // the third phase. The tickets are banked by then and the score stands at the chest's 40.
    Start(Content({MakeCombat({MakeChest(300, 40)}), MakeShop(5), MakeCombat({MakeRest(10), MakeRest(10)})}));
    ASSERT_TRUE(Dare());
    EXPECT_EQ(hero.currentCoins, 300);
    EXPECT_EQ(table.PileSize(), 2) << "the second combat phase waits for the choice";

    table.TapFlee();
    ASSERT_TRUE(UntilTown());
    EXPECT_EQ(Current().Tickets, ticketsBefore + 5);
    EXPECT_EQ(Current().EndlessHighScore, 40);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS), 2);
    EXPECT_EQ(exits.calls, (std::vector<std::string>{"return"}));
    EXPECT_FALSE(table.ScreenShown());
    EXPECT_FALSE(sender.sent.empty()) << "the profile is pushed on the way back";
}

TEST_F(EndlessAttemptTest, DyingKeepsTheTicketsAndLosesScoreAndCoins) {
    // A record of 5 is lower than the 40 the chest is about to give, so the later check for 5
    // proves that the lost score was not offered at all. A higher record would have hidden a wrong
    // offer.
    Current().EndlessHighScore = 5;
    const int ticketsBefore = Current().Tickets;
    Start(Content({MakeCombat({MakeChest(300, 40)}), MakeShop(5), MakeCombat({MakeEnemy(500, 1000)})}));
    ASSERT_TRUE(Dare());
    ASSERT_TRUE(Dare());  // the ogre's first blow fells the player
    EXPECT_EQ(table.FightState(), EndlessGameflowController::CombatState::Finished);
    // Tickets outlive the defeat, while the score and the coins are brought back to zero on the
    // hero as well as on the counters.
    EXPECT_EQ(Current().Tickets, ticketsBefore + 5);
    EXPECT_EQ(Current().EndlessHighScore, 5);
    EXPECT_EQ(hero.currentScore, 0);
    EXPECT_EQ(hero.currentCoins, 0);
    // The recorded pair is the starting amount and the change, so 300 coins lost reads (300,-300),
    // just as a chest's gain from nothing reads (0,300). The search ignores where in the list the
    // call stands.
    EXPECT_NE(std::find(counters.calls.begin(), counters.calls.end(), "coins(300,-300)"), counters.calls.end());
    EXPECT_NE(std::find(counters.calls.begin(), counters.calls.end(), "score(0)"), counters.calls.end());
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS), 2);
    EXPECT_EQ(exits.calls, (std::vector<std::string>{"return"}));
}

// Each ending is told once, with what the attempt reached and took home.
class EndlessEndingTest : public EndlessTableTest {
protected:
    // The lambda writes into endings through this, so the connection is held in a member for the
    // length of the test. The checks on endings.size() then show that an ending was told exactly
    // once.
    EndlessEndingTest() {
        heard = world.Get<EndlessEvents>().attemptEnded.Connect(
            [this](const EndlessEnding& ending) { endings.push_back(ending); });
    }
    // A chest (score 40), a shop (5 tickets), then the third phase's pile.
    void ReachTheThirdPhase(std::shared_ptr<const EndlessCard> third) {
        // The caller's card shares its pile with a campfire that heals nothing, so it cannot
        // change the player's health on the way to the fatal card. A failed ASSERT in a helper
        // leaves the helper, not the test.
        Start(Content({MakeCombat({MakeChest(300, 40)}), MakeShop(5), MakeCombat({std::move(third), MakeRest(0)})}));
        ASSERT_TRUE(Dare());
    }
    // The pile comes shuffled: dares on past the campfire until the attempt is over.
    void DareUntilTheEnd() {
        // The pile has two cards, so two dares are the most it can take. If the fatal card lies on
        // top, the count of town returns rises after the first dare and the loop stops, since
        // there is no table left to dare on.
        const int before = table.TownReturns();
        for (int card = 0; card < 2 && table.TownReturns() == before; ++card) ASSERT_TRUE(Dare());
        ASSERT_GT(table.TownReturns(), before);
    }
    // Endings in the order they were told. The tests assert the size before they read the first
    // one, because indexing an empty vector is undefined.
    std::vector<EndlessEnding> endings;
    Connection heard;
};

TEST_F(EndlessEndingTest, FleeingTellsTheLapThePhaseTheScoreAndTheTickets) {
    ReachTheThirdPhase(MakeRest(10));
    table.TapFlee();
    ASSERT_TRUE(UntilTown());
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_TRUE(endings[0].fled);
    // Both numbers count from one here: the first lap is lap 1 and the third phase is phase 3.
    // GetCurrentRun differs, as it reads 1 only after the list has wrapped once.
    EXPECT_EQ(endings[0].lap, 1);
    EXPECT_EQ(endings[0].phase, 3);
    EXPECT_EQ(endings[0].score, 40);
    EXPECT_EQ(endings[0].tickets, 5);
    EXPECT_FALSE(endings[0].byTrap);
    EXPECT_EQ(endings[0].defeatedBy, "");
}

// The enemy's 500 damage is far above the player's 100 health, so its first blow ends the attempt.
// The name is told, the chest's 40 points are gone and the shop's 5 tickets remain.
TEST_F(EndlessEndingTest, DeathByAnEnemyNamesItAndLosesTheScore) {
    ReachTheThirdPhase(MakeEnemy(500, 1000));
    DareUntilTheEnd();
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_FALSE(endings[0].fled);
    EXPECT_EQ(endings[0].defeatedBy, "Rat");
    EXPECT_FALSE(endings[0].byTrap);
    EXPECT_EQ(endings[0].phase, 3);
    EXPECT_EQ(endings[0].score, 0);
    EXPECT_EQ(endings[0].tickets, 5);
}

TEST_F(EndlessEndingTest, DeathByATrapSaysSo) {
    auto trap = std::make_shared<EndlessTrapCard>();
    trap->cardType = EndlessCardType::Trap;
    trap->damage = 500;
    trap->targetTime = 0.5f;
    // DareUntilTheEnd taps no target, so this one is missed and the full 500 damage lands. A trap
    // leaves defeatedBy empty, as a flight does, so byTrap and fled are what tell the two apart.
    trap->targetCount = 1;
    trap->targetPositions = {{0, 0}};
    ReachTheThirdPhase(trap);
    DareUntilTheEnd();
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_FALSE(endings[0].fled);
    EXPECT_TRUE(endings[0].byTrap);
    EXPECT_EQ(endings[0].defeatedBy, "");
}

TEST_F(EndlessAttemptTest, OnlyTheFirstAttemptGrantsTheTestRuneAndStartsScratched) {
    // A count of zero attempts is what makes the next start a first one. The four keys are set to
    // 1 beforehand so that their reset to 0 can be seen.
    players.SetStat(PlayerStatistics::ENDLESS_ATTEMPTS, 0);
    for (const char* key : {"OPENED_RUNEBOOK_FIRST", "TRAP_FIRST", "GLOW_FIRST", "SHOP_FIRST"}) settings.SetInt(key, 1);
    int tutorials = 0;
    Connection listening = world.Get<EndlessEvents>().firstTimeInEndless.Connect(
        [&](const std::vector<Node*>&, Node&) { ++tutorials; });
    auto content = Content({MakeCombat({MakeRest(10), MakeRest(10)})});
    auto spikes = std::make_shared<Rune>();
    spikes->runeType = RuneType::Spikes;
    auto offer = std::make_shared<EndlessRune>();
    offer->rune = spikes;
    content->testRune = offer;

    Start(content);
    EXPECT_EQ(tutorials, 1);
    // The first attempt starts one point below the full 100, and the second start further down
    // gets all 100.
    EXPECT_EQ(hero.currentHealth, 99);
    ASSERT_EQ(runebook.EquippedRunes().size(), 1u);
    // The fallback of -1 keeps a key that was removed from passing as one that was set to 0.
    for (const char* key : {"OPENED_RUNEBOOK_FIRST", "TRAP_FIRST", "GLOW_FIRST", "SHOP_FIRST"})
        EXPECT_EQ(settings.GetInt(key, -1), 0) << key;
    table.TapFlee();
    ASSERT_TRUE(UntilTown());

    // Set back to 1 to show that the second attempt leaves the key alone. The same content is used
    // again, so the attempt count is what withholds the tutorial, the scratch and the test rune.
    settings.SetInt("SHOP_FIRST", 1);
    Start(content);
    EXPECT_EQ(tutorials, 1);
    EXPECT_EQ(hero.currentHealth, 100);
    EXPECT_TRUE(runebook.EquippedRunes().empty());
    EXPECT_EQ(settings.GetInt("SHOP_FIRST", -1), 1);
}

TEST_F(EndlessAttemptTest, ChoiceButtonsTakeTapsExactlyWhileTheTableWaits) {
    Start(Content({MakeCombat({MakeRest(10), MakeRest(10)})}));
    EXPECT_TRUE(card.ButtonsInteractable());
    // The handler is called directly instead of going through a press on the screen. The second
    // round of taps below therefore checks that a call arriving while a card plays changes
    // nothing, even though the buttons already read as not interactable.
    card.DareButton().GetButton()->onTap();
    EXPECT_EQ(table.PhaseState(), PhaseState::Combat);
    EXPECT_FALSE(card.ButtonsInteractable());
    EXPECT_FALSE(card.RunebookButton().GetButton()->interactable);
    // A second tap while the card plays neither starts another card nor flees.
    card.DareButton().GetButton()->onTap();
    card.FleeButton().GetButton()->onTap();
    EXPECT_EQ(table.PhaseState(), PhaseState::Combat);
    ASSERT_TRUE(UntilChoice());
    EXPECT_EQ(table.CurrentDeckIndex(), 1);
    EXPECT_TRUE(card.ButtonsInteractable());

    // The pile's last card ends the phase without asking; the next combat phase asks again.
    ASSERT_TRUE(Dare());
    // This pile is the list's one phase, so finishing it turns the lap: the deck index starts
    // again at 0 and the run goes up to 1.
    EXPECT_EQ(table.CurrentDeckIndex(), 0);
    EXPECT_EQ(table.GetCurrentRun(), 1);
}

TEST_F(EndlessAttemptTest, CampfireHealsMoreUnderRestBoostAndChestCoinsCountOnTheBar) {
    auto chestFirst = MakeCombat({MakeChest(300)});
    // The campfire goes into a deck of its own because the cards of one deck come shuffled, while
    // the decks keep their order. The chest is then sure to come first, and the phase does not end
    // with it.
    chestFirst->decks.push_back(EndlessDeck{{MakeRest(0)}});
    Start(Content({MakeCombat({MakeRest(20)}), chestFirst}));
    auto boost = MakeRune<RestBoostRune>(RuneType::RestBoost, 1, 2);
    boost->boostPercent = 50.0f;
    Activate(boost);
    // Leaves room under the 100 maximum for the whole heal: 20 plus 50 percent of it is 30, which
    // gives 80. The rune was made to last one use, so this campfire sends it to charging.
    hero.currentHealth = 50;

    ASSERT_TRUE(Dare());
    EXPECT_EQ(hero.currentHealth, 80) << "20 and half of it again";
    EXPECT_EQ(card.HealthText(), "80");
    EXPECT_EQ(runebook.GetEquippedPlayerRuneByType(RuneType::RestBoost)->CurrentState, PlayerRuneState::Charging);

    ASSERT_EQ(table.CurrentCard()->Type(), EndlessCardType::Chest);
    ASSERT_TRUE(Dare());
    EXPECT_EQ(hero.currentCoins, 300);
    EXPECT_NE(std::find(counters.calls.begin(), counters.calls.end(), "coins(0,300)"), counters.calls.end());
}

TEST_F(EndlessAttemptTest, RegenerationAtFullHealthSpendsItsChargeWithoutHealing) {
    // Campfires that heal nothing leave the rune as the one source of health, so 60 rising to 75
    // is its 15 and nothing else.
    Start(Content({MakeCombat({MakeRest(0), MakeRest(0), MakeRest(0)})}));
    auto regeneration = MakeRune<RegenerationRune>(RuneType::Regeneration, 2, 1);
    regeneration->healthPerCard = 15;
    Activate(regeneration);

    ASSERT_TRUE(Dare());
    EXPECT_EQ(hero.currentHealth, 100);
    EXPECT_EQ(sounds.Count("Rest"), 0);
    // The rune was made for two turns. The card played at full health uses the first, and the
    // second ends its active time, after which it is looked up among the equipped runes as
    // charging.
    EXPECT_EQ(runebook.GetActivePlayerRuneByType(RuneType::Regeneration)->RemainingTurns, 1);
    hero.currentHealth = 60;
    ASSERT_TRUE(Dare());
    EXPECT_EQ(hero.currentHealth, 75);
    EXPECT_EQ(runebook.GetEquippedPlayerRuneByType(RuneType::Regeneration)->CurrentState, PlayerRuneState::Charging);
}

TEST_F(EndlessAttemptTest, WornGearShowsInTheGearPopupWithTheNumbersItWasPutOnWith) {
    // The overrides are set before Start because worn gear keeps the numbers it was put on with.
    weapon->overrideName = "Pilgrim's Shortsword";
    weapon->overrideRarity = Rarity::Rare;
    Start(Content({MakeCombat({MakeRest(0), MakeRest(0)})}));
    const EquippedLootController& popup = world.Get<EquippedLootController>();
    card.Card().Find("weaponButton")->GetButton()->onTap();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.NameText(), "Pilgrim's Shortsword");
    const Loot shown = hero.ShownLoot(*weapon);
    EXPECT_EQ(shown.Damage, 7);
    EXPECT_EQ(shown.Rarity, Rarity::Rare);
    EXPECT_EQ(shown.LootType, LootType::Weapon) << "the catalogue's item underneath";
    EXPECT_EQ(hero.ShownLoot(*armor).Health, 100);
}

// The number of targets tapped, followed by what the player should be left with once the card is
// over.
struct TrapCase {
    int tapped;
    int healthAfter;
    int scoreAfter;
    bool poisoned;
};

class EndlessTrapCardTest : public EndlessAttemptTest, public testing::WithParamInterface<TrapCase> {};

// 12 damage over three targets: every one tapped kills the card for its score; one missed deals
// the untapped third (4) and the trap's poison, and scores nothing.
TEST_P(EndlessTrapCardTest, TheShareTappedInTimeDecidesDamageStatusAndScore) {
    auto trap = std::make_shared<EndlessTrapCard>();
    trap->cardType = EndlessCardType::Trap;
    trap->damage = 12;
    trap->statusID = 5;
    trap->scoreValue = 150;
    trap->targetTime = 1.0f;
    trap->delayTime = 0.2f;
    trap->targetCount = 3;
    trap->targetPositions = {{0, 0}, {50, 50}, {-50, 50}};
    auto phase = MakeCombat({trap});
    // A second deck keeps the phase open after the trap, so the table stops at a choice with deck
    // index 1 instead of moving on to the next phase.
    phase->decks.push_back(EndlessDeck{{MakeRest(0)}});
    Start(Content({phase}));

    table.TapDare();
    for (int index = 0; index < GetParam().tapped; ++index) {
        // There is no trap game straight after the dare, and a target may not be live yet, so the
        // wait checks for both before it taps. The targets are tapped in index order, and with two
        // taps the third is left to run out.
        ASSERT_TRUE(RunUntil([&] {
            const EndlessCardTrapController* game = table.CurrentTrap();
            if (!game) return false;
            for (const auto& target : game->LiveTargets())
                if (target.index == index) return true;
            return false;
        }));
        ASSERT_TRUE(table.CurrentTrap()->TapTarget(index));
    }
    ASSERT_TRUE(UntilChoice());
    EXPECT_EQ(hero.currentHealth, GetParam().healthAfter);
    EXPECT_EQ(hero.currentScore, GetParam().scoreAfter);
    EXPECT_EQ(hero.GetAppliedStatusByType(StatusType::Poison) != nullptr, GetParam().poisoned);
    EXPECT_EQ(table.GetTrapState(), EndlessGameflowController::TrapState::Flyoff);
    EXPECT_EQ(table.CurrentDeckIndex(), 1);
}

TEST_F(EndlessAttemptTest, AFatalTrapReturnsToTheTownTwoSecondsAfterTheDefeat) {
    auto trap = std::make_shared<EndlessTrapCard>();
    trap->cardType = EndlessCardType::Trap;
    trap->damage = 500;
    trap->targetTime = 0.5f;
    trap->targetCount = 1;
    trap->targetPositions = {{0, 0}};
    Start(Content({MakeCombat({trap, MakeRest(0)})}));
    while (table.CurrentCard()->Type() != EndlessCardType::Trap) ASSERT_TRUE(Dare());

    // TapDare is used instead of Dare because the test has to stop at the states in between. They
    // are awaited in turn, and the clock is read on reaching Finished, before the return to the
    // town.
    table.TapDare();
    ASSERT_TRUE(RunUntil([&] { return table.FightState() == EndlessGameflowController::CombatState::PlayerDeath; }));
    ASSERT_TRUE(RunUntil([&] { return table.FightState() == EndlessGameflowController::CombatState::Finished; }));
    const double defeated = Now();
    EXPECT_TRUE(exits.calls.empty());
    ASSERT_TRUE(UntilTown());
    EXPECT_NEAR(Now() - defeated, 2.0, 0.05);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS), 2);
}

// With three of three tapped the player keeps 100 health and scores 150. With two, the missed
// third of 12 takes 4, which leaves 96, no score and the poison.
INSTANTIATE_TEST_SUITE_P(Endless, EndlessTrapCardTest,
                         testing::Values(TrapCase{3, 100, 150, false}, TrapCase{2, 96, 0, true}));

}  // namespace
}  // namespace delvyn::test
