// The run's state machine: passes and multipliers, attempts, leaving, fleeing and dying, and what
// each writes to the profile.
#include "profile/PlayerStatistics.h"
#include "run/DungeonCompleteController.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

using RunFlowTest = RunTest;

// Each result is fed into the next call, so the test walks the whole chain from 1 to 6 as
// successive passes would, and a wrong step also upsets those after it.
TEST(GameflowMultiplier, PassesRunAtTheListedMultipliers) {
    const float expected[] = {1.25f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 6.0f};
    float multiplier = 1.0f;
    for (float next : expected) {
        multiplier = GameflowController::NextMultiplier(multiplier);
        EXPECT_FLOAT_EQ(multiplier, next);
    }
}

TEST(DungeonCompleteTexts, RetryAndShortestMultiplier) {
    EXPECT_EQ(DungeonCompleteController::RetryLine(3), "+3 DIFFICULTY");
    // Trailing zeros are dropped: 1.25 keeps both decimals, while 2.0 is written as a plain 2.
    EXPECT_EQ(DungeonCompleteController::MultiplierLine(1.25f), "1.25X LOOT");
    EXPECT_EQ(DungeonCompleteController::MultiplierLine(2.0f), "2X LOOT");
}

TEST_F(RunFlowTest, SetupLaysTheDeckOutWithTheTopCardLast) {
    SetUpPlayer();
    StartZone(3);
    EXPECT_EQ(gameflow.state, RunState::Choosing);
    ASSERT_EQ(gameflow.cardObjects.size(), 2u);
    EXPECT_EQ(gameflow.remainingCards, gameflow.cardObjects);
    // The top card is the last element of the list, so cards are taken from the back. Nothing has
    // been played yet, which is why the remaining cards equal the dealt ones.
    EXPECT_EQ(gameflow.GetCurrentCard(), gameflow.cardObjects.back());
    EXPECT_TRUE(gameflow.InDungeon());
    // Every card flew in while dealing.
    for (EncounterCardController* card : gameflow.cardObjects) EXPECT_EQ(card->GetAnimator().TimesTriggered("flyin"), 1);
}

TEST_F(RunFlowTest, RestCardsNeverLieOnTop) {
    SetUpPlayer();
    // The order of the deck is random, so one good deal would prove little; twenty make a rest
    // card on top hard to miss. Setup is called without StartDungeon because only the layout
    // matters here.
    for (int run = 0; run < 20; ++run) {
        gameflow.ResetDungeonStats();
        ASSERT_TRUE(gameflow.Setup(*catalogue.GetZoneByID(5)));
        EXPECT_EQ(gameflow.GetCurrentCard()->Type(), EncounterCardType::Enemy);
        Advance(0.37);
    }
}

TEST_F(RunFlowTest, DecksThatCannotBeLaidOutAreRefused) {
    SetUpPlayer();
    // A rest card may not be on top, so a deck of nothing else has no valid order. The refusal
    // must leave no trace: no card objects and no counted attempt.
    EXPECT_FALSE(gameflow.Setup(*catalogue.GetZoneByID(8)));  // rest cards only
    EXPECT_TRUE(gameflow.cardObjects.empty());
    EXPECT_EQ(ZoneProgress(8).Attempts, 0);
}

TEST_F(RunFlowTest, AllChestDeckEndsEachChestInChoiceAndTheLastInDeckComplete) {
    SetUpPlayer();
    StartZone(2);
    // Only the first two of the three chests are played here. The third is what turns the state to
    // DeckComplete, and it is handled separately below.
    for (int chest = 0; chest < 2; ++chest) {
        ASSERT_TRUE(PlayTopCard());
        EXPECT_EQ(gameflow.state, RunState::Choosing);
        EXPECT_TRUE(gameflow.ChoiceButtonsActive());
    }
    // The last card is flipped directly and not through PlayTopCard, so that the test stops at the
    // very moment the state changes and can read the clock there.
    gameflow.ContinueButton();
    ASSERT_TRUE(RunUntil([&] { return gameflow.state == RunState::DeckComplete; }));
    EXPECT_FALSE(gameflow.ChoiceButtonsActive());
    EXPECT_TRUE(world.Get<DungeonCompleteController>().IsShown());
    const double completeAt = Now();
    // The controls come back 2.5 s after completion, yet the state stays DeckComplete. Being able
    // to choose and the Choosing state are therefore two different things.
    ASSERT_TRUE(UntilChoice());
    EXPECT_NEAR(Now() - completeAt, 2.5, 0.01);
    EXPECT_EQ(gameflow.state, RunState::DeckComplete);
    // Retry and multiplier go up when the deck is completed, not when the replay starts, so the
    // panel already shows what the next pass would pay.
    EXPECT_EQ(gameflow.currentRetry, 1);
    EXPECT_FLOAT_EQ(gameflow.currentMultiplier, 1.25f);
    EXPECT_EQ(world.Get<DungeonCompleteController>().MultiplierText(), "1.25X LOOT");
    // Three chests of 10 coins at multiplier 1 give 30. The raised multiplier does not touch what
    // this pass has earned.
    EXPECT_EQ(loot.earnedCoins, 30);

    // The panel says what happened and its own buttons are the only way on: DARE and FLEE step aside
    // under it, potions stay; a replay brings the row back.
    Node& dungeon = gameflow.DungeonRoot();
    EXPECT_EQ(dungeon.Find("dungeonComplete/text/titleText")->GetText()->Text(), "ZONE CLEARED");
    EXPECT_FALSE(dungeon.Find("choiceButtons/continueButton")->ActiveSelf());
    EXPECT_FALSE(dungeon.Find("choiceButtons/leaveButton")->ActiveSelf());
    EXPECT_TRUE(dungeon.Find("choiceButtons/potionButton")->ActiveSelf());
    EXPECT_TRUE(dungeon.Find("dungeonComplete/buttonStrip/leaveButton")->GetButton()->interactable);
    // The same button has two meanings: during Choosing it flips the top card, and on a completed
    // deck it deals the next pass.
    gameflow.ContinueButton();
    ASSERT_TRUE(RunUntil([&] { return gameflow.state == RunState::Choosing; }));
    EXPECT_TRUE(dungeon.Find("choiceButtons/continueButton")->ActiveSelf());
    EXPECT_TRUE(dungeon.Find("choiceButtons/leaveButton")->ActiveSelf());
}

TEST_F(RunFlowTest, ThreeCompletionsRaiseTheMultiplierAndLeavingFinishesTheZoneOnce) {
    SetUpPlayer();
    StartZone(2);
    const float multipliers[] = {1.25f, 1.5f, 2.0f};
    for (float multiplier : multipliers) {
        while (gameflow.state != RunState::DeckComplete) ASSERT_TRUE(PlayTopCard());
        EXPECT_FLOAT_EQ(gameflow.currentMultiplier, multiplier);
        // After the third completion the loop stops without a replay, so that the zone is left
        // from a completed deck.
        if (multiplier != 2.0f) {
            gameflow.ContinueButton();
            ASSERT_TRUE(RunUntil([&] { return gameflow.state == RunState::Choosing; }));
            // A replayed pass keeps the haul and lays out a fresh deck at the new multiplier.
            EXPECT_EQ(gameflow.remainingCards.size(), 3u);
        }
    }
    EXPECT_EQ(gameflow.currentRetry, 3);
    // Three passes are still one attempt, because replays belong to the same run.
    EXPECT_EQ(ZoneProgress(2).Attempts, 1);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::ZONE_ATTEMPTS), 1);
    // Chests at 1, 1.25 and 1.5: 3 x 10, 3 x 12 or 13, 3 x 15.
    EXPECT_GE(loot.earnedCoins, 30 + 36 + 45);
    EXPECT_LE(loot.earnedCoins, 30 + 39 + 45);

    const int coinsBefore = Current().Coins;
    const int banked = loot.earnedCoins;
    // Earlier messages are dropped so that the counts below cover only what leaving and returning
    // send.
    sender.sent.clear();
    // Everything up to the next wait is checked without advancing time, so banking and the zone's
    // completion must happen inside this call and not after the banner.
    gameflow.LeaveButton();
    EXPECT_EQ(ZoneProgress(2).PlayerZoneStatus, ZoneStatus::Complete);
    EXPECT_EQ(ZoneProgress(3).PlayerZoneStatus, ZoneStatus::Unlocked);
    EXPECT_EQ(sender.sent.size(), 1u);  // the finish is sent at once
    EXPECT_EQ(Current().Coins, coinsBefore + banked);
    EXPECT_EQ(ZoneProgress(2).TotalCoinsGained, banked);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::COINS_LOOTED), banked);
    ASSERT_TRUE(UntilTown());
    EXPECT_FALSE(gameflow.InDungeon());
    EXPECT_EQ(gameflow.currentRetry, 0);
    EXPECT_FLOAT_EQ(gameflow.currentMultiplier, 1.0f);
    EXPECT_EQ(sender.sent.size(), 2u);  // and the whole profile at the return
}

TEST_F(RunFlowTest, FleeingBeforeCompletionBanksButDoesNotFinish) {
    SetUpPlayer();
    StartZone(3);
    // Play the chest if it is on top, else fight the rat with sure hits.
    random->PushInts({50, 50});
    ASSERT_TRUE(PlayTopCard());
    ASSERT_EQ(gameflow.state, RunState::Choosing);
    const int coins = loot.earnedCoins;
    const int exp = loot.earnedExp;
    // The top card may be the chest, which gives coins, or the rat, which gives experience. The
    // sum is positive in both cases, so the test does not depend on the shuffle.
    EXPECT_GT(coins + exp, 0);
    const int coinsBefore = Current().Coins;
    gameflow.LeaveButton();
    EXPECT_EQ(ZoneProgress(3).PlayerZoneStatus, ZoneStatus::Unlocked);
    EXPECT_EQ(ZoneProgress(4).PlayerZoneStatus, ZoneStatus::Unlocked);
    EXPECT_EQ(Current().Coins, coinsBefore + coins);
    // The test player starts without experience, so the profile must now hold exactly what the run
    // earned.
    EXPECT_EQ(Current().Experience, exp);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::TIMES_FLED), 1);
    ASSERT_TRUE(UntilTown());
    // The return to the town does not reset the state; it keeps the last step of the run.
    EXPECT_EQ(gameflow.state, RunState::LootScreen);
}

TEST_F(RunFlowTest, TheFledBannerPlaysBeforeTheLootStep) {
    SetUpPlayer();
    StartZone(2);
    ASSERT_TRUE(PlayTopCard());
    // All times below are measured from the press, so the second check includes the 3.5 s of the
    // first.
    const double leftAt = Now();
    gameflow.LeaveButton();
    EXPECT_FALSE(gameflow.ChoiceButtonsActive());
    ASSERT_TRUE(RunUntil([&] { return gameflow.state == RunState::LootScreen; }));
    // 0.5 s slide, 2 s banner, 1 s exit; no experience, so no bar animation.
    EXPECT_NEAR(Now() - leftAt, 3.5, 0.01);
    // No gear: back to the town a second later.
    ASSERT_TRUE(UntilTown());
    EXPECT_NEAR(Now() - leftAt, 4.5, 0.01);
}

TEST_F(RunFlowTest, DeathBanksNothingAndLeavesACompletedZoneAsItWas) {
    SetUpPlayer();
    StartZone(4);  // two ogres
    const int coinsBefore = Current().Coins;
    ASSERT_TRUE(PlayTopCard());  // the ogre strikes first for 50 against 40 health
    // 40 health less a blow of 50 gives -10: health is not clamped at zero, so a check for death
    // has to accept negative values.
    EXPECT_EQ(player.currentHealth, -10);
    // The fatal blow is already counted when PlayTopCard returns, but the Defeated state may
    // follow later, so the test waits for it.
    ASSERT_TRUE(RunUntil([&] { return gameflow.state == RunState::Defeated; }));
    EXPECT_FLOAT_EQ(gameflow.currentMultiplier, 1.0f);
    EXPECT_EQ(gameflow.currentRetry, 0);
    ASSERT_TRUE(UntilTown());
    EXPECT_EQ(Current().Coins, coinsBefore);
    EXPECT_EQ(Current().Experience, 0);
    EXPECT_EQ(ZoneProgress(4).Attempts, 1);
    EXPECT_EQ(ZoneProgress(4).PlayerZoneStatus, ZoneStatus::Unlocked);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::TIMES_DEFEATED), 1);
}

TEST_F(RunFlowTest, DyingOnASecondPassBanksNothingAndDoesNotFinishTheZone) {
    SetUpPlayer();
    StartZone(3);
    random->PushInts({50, 50});  // the rat: a hit, no critical
    while (gameflow.state != RunState::DeckComplete) ASSERT_TRUE(PlayTopCard());
    // At multiplier 1 the chest gives the 10 coins and the rat the 4 experience. This haul is what
    // the death on the second pass must lose.
    ASSERT_EQ(loot.earnedCoins, 10);
    ASSERT_EQ(loot.earnedExp, 4);
    gameflow.ContinueButton();
    // The replay is dealt first, so the next card can be played only once the state is back at
    // Choosing.
    ASSERT_TRUE(RunUntil([&] { return gameflow.state == RunState::Choosing; }));
    EXPECT_EQ(loot.earnedCoins, 10);  // the haul goes on into the replay
    player.currentHealth = 1;         // the rat's blow at 1.25 (4 damage) is now fatal
    // The purse is read after the first pass was completed. That it stays the same shows that
    // finished passes are not banked along the way: one death loses the haul of the whole run.
    const int coinsBefore = Current().Coins;
    while (gameflow.state != RunState::Defeated) ASSERT_TRUE(PlayTopCard());
    ASSERT_TRUE(UntilTown());
    EXPECT_EQ(Current().Coins, coinsBefore);
    EXPECT_EQ(Current().Experience, 0);
    EXPECT_EQ(ZoneProgress(3).PlayerZoneStatus, ZoneStatus::Unlocked);
    EXPECT_EQ(ZoneProgress(4).PlayerZoneStatus, ZoneStatus::Unlocked);
    EXPECT_EQ(ZoneProgress(3).Attempts, 1);
    EXPECT_EQ(ZoneProgress(3).TotalCoinsGained, 0);
}

// The ending is told once, as the run ends, with how far it got and what it banked.
TEST_F(RunFlowTest, EachEndingTellsTheZoneTheCardsThePassesAndTheHaul) {
    // The endings are copied into one list over three runs with the same profile, so each run must
    // add exactly one entry and the index tells which run it came from.
    std::vector<RunEnding> endings;
    Connection heard = events.runEnded.Connect([&](const RunEnding& ending) { endings.push_back(ending); });
    SetUpPlayer();
    StartZone(2);  // three coin chests
    while (gameflow.state != RunState::DeckComplete) ASSERT_TRUE(PlayTopCard());
    gameflow.ContinueButton();
    ASSERT_TRUE(UntilChoice());
    ASSERT_TRUE(PlayTopCard());
    gameflow.LeaveButton();
    ASSERT_TRUE(UntilTown());
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].zoneID, 2);
    EXPECT_EQ(endings[0].outcome, RunOutcome::Fled) << "left during the second pass, not at its end";
    // Cards add up over the passes: three from the first deck and one from the second make 4.
    // Passes count completed decks only, hence 1.
    EXPECT_EQ(endings[0].cardsCleared, 4);
    EXPECT_EQ(endings[0].passes, 1);
    // This was the first run in zone 2, so the zone's running total holds nothing but this haul.
    EXPECT_EQ(endings[0].coins, ZoneProgress(2).TotalCoinsGained);
    // The first pass gives 30 and the one chest at 1.25 gives 12 or 13, so the real value is 42 or
    // 43 and the bound is a loose one.
    EXPECT_GE(endings[0].coins, 40);

    StartZone(4);  // two ogres: the first blow fells the player
    ASSERT_TRUE(PlayTopCard());
    ASSERT_TRUE(UntilTown());
    ASSERT_EQ(endings.size(), 2u);
    EXPECT_EQ(endings[1].zoneID, 4);
    EXPECT_EQ(endings[1].outcome, RunOutcome::Lost);
    EXPECT_EQ(endings[1].defeatedBy, "Ogre");
    EXPECT_EQ(endings[1].cardsCleared, 0) << "the ogre that won was never cleared";
    EXPECT_EQ(endings[1].coins, 0);
    EXPECT_EQ(endings[1].experience, 0);

    StartZone(6);  // two empty chests
    while (gameflow.state != RunState::DeckComplete) ASSERT_TRUE(PlayTopCard());
    gameflow.LeaveButton();
    ASSERT_TRUE(UntilTown());
    ASSERT_EQ(endings.size(), 3u);
    // The outcome follows from where the run was left, not from its haul: this one stops on a
    // completed deck with no coins and counts as Completed, while the first run had coins and a
    // finished pass and was still Fled.
    EXPECT_EQ(endings[2].outcome, RunOutcome::Completed);
    EXPECT_EQ(endings[2].cardsCleared, 2);
    EXPECT_EQ(endings[2].passes, 1);
    EXPECT_EQ(endings[2].coins, 0);
}

TEST_F(RunFlowTest, ContinueOutsideTheChoiceDoesNothing) {
    SetUpPlayer();
    gameflow.ResetDungeonStats();
    ASSERT_TRUE(gameflow.Setup(*catalogue.GetZoneByID(2)));
    // The steps are called one by one because StartZone comes back only when the choice is open,
    // and the presses below have to fall into the dealing.
    gameflow.StartDungeon();
    gameflow.ContinueButton();  // still dealing
    gameflow.LeaveButton();
    EXPECT_EQ(gameflow.state, RunState::Dealing);
    ASSERT_TRUE(UntilChoice());
    // A press during dealing is dropped, not kept for later. Had it been remembered, the top card
    // would have been flipped once by the time the choice opens.
    EXPECT_EQ(Top().GetAnimator().TimesTriggered("flip"), 0);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::TIMES_FLED), 0);
}

TEST_F(RunFlowTest, DealingTakesItsWaits) {
    SetUpPlayer();
    gameflow.ResetDungeonStats();
    // The clock is read before Setup so that the whole way to the first choice is measured. With
    // three cards it takes 2.1 s.
    const double start = Now();
    ASSERT_TRUE(gameflow.Setup(*catalogue.GetZoneByID(2)));
    gameflow.StartDungeon();
    ASSERT_TRUE(UntilChoice());
    // 1 s, then 0.2 s per card, then 0.5 s.
    EXPECT_NEAR(Now() - start, 1.0 + 3 * 0.2 + 0.5, 0.01);
}

TEST_F(RunFlowTest, AttemptsAreCountedOnceWithTheirStatistic) {
    SetUpPlayer();
    StartZone(2);
    EXPECT_EQ(ZoneProgress(2).Attempts, 1);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::ZONE_ATTEMPTS), 1);
    // The listener is connected after the zone has started, so the attempt event of the start is
    // not heard. Any event counted here would come from the replay.
    int zoneAttemptEvents = 0;
    Connection quests = events.questProgress.Connect(
        [&](QuestType type, int) { zoneAttemptEvents += type == QuestType::ZoneAttempts; });
    while (gameflow.state != RunState::DeckComplete) ASSERT_TRUE(PlayTopCard());
    gameflow.ContinueButton();
    ASSERT_TRUE(RunUntil([&] { return gameflow.state == RunState::Choosing; }));
    EXPECT_EQ(ZoneProgress(2).Attempts, 1);
    EXPECT_EQ(zoneAttemptEvents, 0);
}

TEST_F(RunFlowTest, AFirstRunTellsItsListenersWhatHappensInOrder) {
    SetUpPlayer();
    // Zero marks the walk-through as not yet seen, which is what brings its events into the list
    // below.
    settings.SetInt("FIRST_TIME_DUNGEON_TUTORIAL", 0);
    // All listeners write to one list, which keeps the order of events across the different
    // signals and not just within each of them.
    std::vector<std::string> heard;
    std::vector<Connection> recorders;
    recorders.push_back(events.questProgress.Connect([&](QuestType type, int amount) {
        heard.push_back("quest " + std::to_string(static_cast<int>(type)) + "/" + std::to_string(amount));
    }));
    recorders.push_back(
        events.dungeonIntro.Connect([&](bool running) { heard.push_back(running ? "intro" : "intro done"); }));
    recorders.push_back(
        events.dungeonTutorialStarted.Connect([&](const std::vector<Node*>&) { heard.push_back("walk-through"); }));
    recorders.push_back(events.tutorialStepDone.Connect([&] { heard.push_back("step"); }));
    StartZone(2);  // three coin chests
    ASSERT_TRUE(PlayTopCard());
    gameflow.LeaveButton();
    ASSERT_TRUE(UntilTown());
    // The whole list is compared, so an extra, missing or swapped event fails the test. Quest
    // types appear as their integer values, so renumbering the enum changes this list too.
    EXPECT_EQ(heard, (std::vector<std::string>{"quest 7/0", "intro", "intro done", "walk-through", "step", "quest 4/0",
                                               "quest 1/0", "step"}));
}

TEST_F(RunFlowTest, FirstTimeKeysShowTheirTutorialsAtLevelOneOnly) {
    SetUpPlayer();
    settings.SetInt("FIRST_TIME_LOOT", 0);
    settings.SetInt("FIRST_TIME_DUNGEON_TUTORIAL", 0);
    std::vector<std::string> shown;
    int dungeonTargets = 0;
    // The key arrives as a string view and is stored as a string of its own, so it stays valid
    // after the signal returns.
    Connection firstTimes = events.firstTime.Connect([&](std::string_view key, Node*) { shown.emplace_back(key); });
    Connection walkThrough = events.dungeonTutorialStarted.Connect(
        [&](const std::vector<Node*>& targets) { dungeonTargets = static_cast<int>(targets.size()); });
    StartZone(2);
    EXPECT_EQ(dungeonTargets, 9) << "the eight controls and the deck's cards";
    // The walk-through key moves in two steps: from 0 to 1 when it starts, and on to 2 once the
    // first card has been played. The loot key needs only one step, from 0 to 1.
    EXPECT_EQ(settings.GetInt("FIRST_TIME_DUNGEON_TUTORIAL"), 1);
    ASSERT_TRUE(PlayTopCard());
    EXPECT_EQ(settings.GetInt("FIRST_TIME_DUNGEON_TUTORIAL"), 2);
    // The exact match also shows that the dungeon walk-through is announced through its own signal
    // and not through the first-time one.
    EXPECT_EQ(shown, std::vector<std::string>{"FIRST_TIME_LOOT"});
    EXPECT_EQ(settings.GetInt("FIRST_TIME_LOOT"), 1);
}

}  // namespace
}  // namespace delvyn::test
