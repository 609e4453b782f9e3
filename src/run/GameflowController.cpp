/*
 * Drives a run as a set of timed sequences that share one state field, the stack of remaining
 * cards and one on/off flag for the controls. Setup builds the cards, StartDungeon deals them, and
 * from then on ContinueButton and LeaveButton pick the next sequence by reading the state. A chest
 * or rest turn switches the controls off, flips the top card, pays it out, pops it and ends in
 * AfterCardPlayed, while a fight ends through Victory or PlayerDied. The state must be set before
 * SetChoiceButtons is called, because that method reads it. The pass count and multiplier tell a
 * first pass from a replay.
 */
#include "run/GameflowController.h"

#include <algorithm>

#include "audio/SoundCues.h"
#include "common/DebugLog.h"
#include "common/GameMath.h"
#include "content/AssetStorage.h"
#include "content/BonfireCard.h"
#include "platform/Engine.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "profile/PotionController.h"
#include "run/DungeonCompleteController.h"
#include "run/DungeonFledController.h"
#include "run/EncounterCardController.h"
#include "run/EncounterCardLayout.h"
#include "run/EndGameLootScreenController.h"
#include "run/InGameLootController.h"
#include "run/InGamePlayerController.h"
#include "run/PlayerDeathController.h"
#include "run/RunEvents.h"
#include "run/RunExits.h"
#include "run/PotionAnimationController.h"
#include "run/RunPanels.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
// Waits are in seconds. Dealing ten cards, for example, takes 1.0 + 10 * 0.2 + 0.5 = 3.5 seconds
// before the controls come on.
constexpr float DEAL_START_WAIT = 1.0f;
constexpr float DEAL_CARD_WAIT = 0.2f;
constexpr float DEAL_END_WAIT = 0.5f;
constexpr float FLIP_WAIT = 1.0f;
constexpr float TREASURE_WAIT = 0.833f;
constexpr float CARD_EXIT_WAIT = 0.25f;
constexpr float REST_WAIT = 1.0f;
constexpr float COMPLETE_PANEL_WAIT = 2.5f;
constexpr float RESET_WAIT = 1.0f;
constexpr float FLEE_SLIDE_WAIT = 0.5f;
constexpr float COMPLETE_LEAVE_WAIT = 0.25f;
constexpr float COMPLETE_SLIDE_WAIT = 1.0f;
constexpr float DEATH_WAIT = 0.5f;
constexpr float DEATH_STEP_WAIT = 1.0f;
constexpr float CLAIRVOYANCE_WAIT = 0.4f;
constexpr float CLAIRVOYANCE_PEEK = 2.0f;
// Shuffles before the first non-rest card is brought to the top by hand. With a clock that does
// not move (tests, the simulator) every shuffle of a frame uses the same seed and may cycle.
constexpr int MAX_SHUFFLES = 64;

KeyValueStore& Settings() { return delvyn::Instance<KeyValueStore>(); }

// An id without a record counts as not being a rest card, so callers need no null check of their
// own.
bool IsRest(const AssetStorage& catalogue, int cardID) {
    std::shared_ptr<const EncounterCard> card = catalogue.GetCardByID(cardID);
    return card && card->CardType == EncounterCardType::Bonfire;
}
}  // namespace

// Keeps references to the parts, so they must outlive the controller. The nodes named below must
// exist under the dungeon node.
GameflowController::GameflowController(Parts parts)
    : dungeon(parts.dungeon),
      player(parts.player),
      loot(parts.loot),
      complete(parts.complete),
      fled(parts.fled),
      death(parts.death),
      lootScreen(parts.lootScreen),
      animations(parts.animations),
      sounds(parts.sounds),
      events(parts.events),
      exits(parts.exits),
      panels(parts.panels),
      overlays(parts.overlays),
      potions(parts.potions),
      cardBacks(parts.cardBacks),
      particles(parts.particles),
      fightLog(RequireNode(parts.dungeon, "fightLog")) {
    // These buttons go on and off together. The list covers the row below the table and the
    // completion panel, so one call governs both.
    for (const char* path : {"choiceButtons/continueButton", "choiceButtons/deckButton", "choiceButtons/leaveButton",
                             "choiceButtons/potionButton", "dungeonComplete/buttonStrip/continueButton",
                             "dungeonComplete/buttonStrip/leaveButton"}) {
        choiceButtons.push_back(&RequireNode(dungeon, path));
    }
    // The continue and deck buttons of the row and the panel's continue button share one handler.
    // ContinueButton decides from the state whether the tap plays a card or replays the zone.
    RequireNode(dungeon, "choiceButtons/continueButton").AddButton().onTap = [this] { ContinueButton(); };
    RequireNode(dungeon, "choiceButtons/deckButton").AddButton().onTap = [this] { ContinueButton(); };
    RequireNode(dungeon, "choiceButtons/leaveButton").AddButton().onTap = [this] { LeaveButton(); };
    RequireNode(dungeon, "dungeonComplete/buttonStrip/continueButton").AddButton().onTap = [this] { ContinueButton(); };
    RequireNode(dungeon, "dungeonComplete/buttonStrip/leaveButton").AddButton().onTap = [this] { LeaveButton(); };
    // The background must already carry a button, as none is added here. It is not in
    // choiceButtons, so it keeps taking taps while a card plays, which is when hurrying matters.
    RequireNode(dungeon, "background").GetButton()->onTap = [this] { HurryCard(); };
    SetChoiceButtons(false);
}

GameflowController::~GameflowController() {
    // The hurry scale lives in the engine, so it is put back before this object goes. Sequences
    // stop before the cards are destroyed because they hold references to cards across their
    // waits.
    EndHurry();
    StopAllSequences();
    DestroyCards();
}

// The qualifier selects the namespace's template. Without it the name would resolve to this static
// member.
GameflowController& GameflowController::Instance() { return delvyn::Instance<GameflowController>(); }

// ---------------------------------------------------------------- controls

void GameflowController::SetChoiceButtons(bool active) {
    if (active) EndHurry();  // the card is done: the player's own turn plays at the chosen pace
    choiceButtonsActive = active;
    for (Node* button : choiceButtons) {
        // The potion button is given no Button in the constructor, so a node without one is
        // skipped.
        if (Button* part = button->GetButton()) part->interactable = active;
    }
    // Once the deck is cleared the panel's own REPLAY and LEAVE take over: the row's DARE and FLEE
    // step aside so that no tap below the panel replays or leaves by surprise. Potions stay.
    const bool cleared = state == RunState::DeckComplete;
    for (const char* path : {"choiceButtons/continueButton", "choiceButtons/deckButton", "choiceButtons/leaveButton"}) {
        RequireNode(dungeon, path).SetActive(!cleared);
    }
}

void GameflowController::ActivateChoiceButtons() { SetChoiceButtons(true); }

// Chest and rest cards stay in Flipping until they are done, and a fight moves on to Fighting, so
// these two states cover a card in play. In other states a tap on the table does nothing.
void GameflowController::HurryCard() {
    if (state != RunState::Flipping && state != RunState::Fighting) return;
    Engine* engine = Engine::Instance();
    if (!engine) return;
    hurried = true;
    engine->SetHurry(HURRY_SCALE);
}

// May be called at any time: without a hurry in force it returns early and leaves the engine's
// scale alone.
void GameflowController::EndHurry() {
    if (!hurried) return;
    hurried = false;
    if (Engine* engine = Engine::Instance()) engine->SetHurry(1.0f);
}

void GameflowController::DeactivateChoiceButtons() { SetChoiceButtons(false); }

// A stored 0 means the hint is still due. Callers write 1 whether or not the hint was shown, so a
// player above level one uses it up silently.
bool GameflowController::FirstTimeKey(const char* key) const { return Settings().GetInt(key) == 0; }

bool GameflowController::PlayerIsLevelOne() const {
    const Player* current = PlayerController::Instance().GetCurrentPlayer();
    return current && current->Level == 1;
}

std::vector<Node*> GameflowController::TutorialTargets() const {
    std::vector<Node*> targets;
    for (const char* path : {"playerCard/damageText", "playerCard/healthText", "questInfo", "choiceButtons/potionButton",
                             "choiceButtons/deckButton", "choiceButtons/continueButton", "choiceButtons/leaveButton",
                             "playerCard/trinketButton", "deck"}) {
        targets.push_back(&RequireNode(dungeon, path));
    }
    return targets;
}

// Starting from 1.0 the passes run at 1.25, 1.5, 2.0, 2.5, 3.0, 4.0 and so on. All these values
// are exact in a float, so comparing the multiplier with 1.0f is reliable.
float GameflowController::NextMultiplier(float multiplier) {
    if (multiplier >= 3.0f) return multiplier + 1.0f;
    if (multiplier >= 1.5f) return multiplier + 0.5f;
    return multiplier + 0.25f;
}

// Makes the next Setup count as a first pass. Both ways out of a run call it, once the loot screen
// is shown or the death drain has finished.
void GameflowController::ResetDungeonStats() {
    currentMultiplier = 1.0f;
    currentRetry = 0;
}

// ---------------------------------------------------------------- laying out

void GameflowController::DestroyCards() {
    // The two lists of plain pointers are emptied before the owning list, so neither is left
    // pointing at a destroyed card.
    remainingCards.clear();
    cardObjects.clear();
    ownedCards.clear();
}

// Lays out the deck for a first pass or a replay, told apart by currentRetry. The deck is checked
// before anything is changed, so a false return leaves the current run as it was.
bool GameflowController::Setup(Zone zone) {  // NOLINT(performance-unnecessary-value-param)
    AssetStorage& catalogue = AssetStorage::Instance();
    std::shared_ptr<const Deck> deck = catalogue.GetDeckByID(zone.DeckID);
    // An unknown deck becomes an empty list, which then fails the size test below.
    std::vector<int> cards = deck ? deck->CardsList : std::vector<int>{};
    // At least one card must be something other than a rest, since the search further down relies
    // on finding one.
    const bool layable = cards.size() >= 2 &&
                         std::any_of(cards.begin(), cards.end(), [&](int id) { return !IsRest(catalogue, id); });
    if (!layable) {
        AddToLog("ZONE " + std::to_string(zone.ZoneID) + " HAS NO DECK THAT CAN BE LAID OUT");
        return false;
    }

    // A first pass hides the screen, which makes StartDungeon show it again and bring the top bar
    // down. The card counter is noted here so that Ending can work out this run's share later.
    if (currentRetry == 0) {
        events.questProgress.Emit(QuestType::ZoneAttempts, 0);
        dungeon.SetActive(false);
        runStartCards = cardsPlayed;
    }
    death.ResetDeath();
    // The log reads back this run's blows only, never the last run's.
    if (currentRetry == 0) fightLog.Clear();

    currentZone = std::make_shared<const Zone>(zone);
    const Sprite* background = catalogue.GetSpriteByKey(zone.BackgroundKey);
    // Without a sprite record the key itself serves as the sprite name.
    RequireImage(dungeon, "background").sprite = background ? background->name : zone.BackgroundKey;
    state = RunState::LaidOut;
    // A new lay-out ends whatever the last one was still doing (dealing, flipping) before its cards
    // go: a replay entered while the last deal runs must not touch cards that no longer exist.
    StopAllSequences();
    DestroyCards();

    // Reshuffles until the first card is not a rest card, at most 64 times. cards[0] ends up on
    // top of the pile, so a run does not open with a rest.
    int shuffles = 0;
    do {
        catalogue.Shuffle(cards);
    } while (IsRest(catalogue, cards[0]) && ++shuffles < MAX_SHUFFLES);
    if (IsRest(catalogue, cards[0])) {
        // The search cannot come back empty: the check at the start already found a card that is
        // not a rest.
        auto firstOther = std::find_if(cards.begin(), cards.end(), [&](int id) { return !IsRest(catalogue, id); });
        std::iter_swap(cards.begin(), firstOther);
    }

    Node& deckNode = RequireNode(dungeon, "deck");
    // Builds from the back of the list so that the first card lands on top. For the list A, B, C
    // the order is C, B, A, and A, as the last element, is the current card.
    for (auto id = cards.rbegin(); id != cards.rend(); ++id) {
        std::shared_ptr<const EncounterCard> record = catalogue.GetCardByID(*id);
        if (!record) continue;
        // The serial keeps counting across lay-outs, so a new card node never shares a name with
        // one from an earlier deal.
        Node& cardNode = EncounterCardLayout::Build(deckNode, "card" + std::to_string(cardSerial++));
        auto controller = std::make_unique<EncounterCardController>(cardNode, sounds, cardBacks, particles);
        // The multiplier in force now is handed to the card, which is why WinState raises it
        // before a replay is laid out.
        controller->Setup(record, currentMultiplier, zone.DeckID);
        controller->TurnOffSorting();
        controller->OnCardBackHide();
        // cardObjects keeps the full deck for the whole pass and ownedCards keeps the cards alive.
        // Playing a card shortens remainingCards alone, so references to a played card stay valid
        // until the next lay-out.
        cardObjects.push_back(controller.get());
        ownedCards.push_back(std::move(controller));
    }
    remainingCards = cardObjects;

    // A replay stops here: it counts no new attempt and sets up neither the player nor the haul
    // again, so both carry over from the previous pass.
    if (currentRetry != 0) return true;
    PlayerController& players = PlayerController::Instance();
    players.AddAttemptToPlayerZone(zone.ZoneID);
    if (currentMultiplier == 1.0f) {
        player.SetupPlayer();
        if (const Player* current = players.GetCurrentPlayer()) loot.Setup(*current);
    }
    return true;
}

void GameflowController::StartDungeon() {
    // On a replay the screen is still showing, so the top bar is not slid down a second time.
    if (!dungeon.ActiveSelf()) {
        dungeon.SetActive(true);
        panels.SlideTopBarDown();
    }
    DeactivateChoiceButtons();
    // The laid-out cards' faces, their marks and the backdrop are made while the deal plays,
    // not when the first card turns over.
    if (Scene* scene = dungeon.GetScene()) scene->PreparePictures(dungeon);
    StartSequence(StartAnimating());
}

// Deals the cards one by one and then opens the first choice. The controls stay off until the last
// card has settled.
Sequence GameflowController::StartAnimating() {
    state = RunState::Dealing;
    // Remembered before the waits so that the intro's start and end signals come as a pair.
    const bool firstPass = currentMultiplier == 1.0f;
    if (firstPass) events.dungeonIntro.Emit(true);
    co_await Wait(DEAL_START_WAIT);
    // Walks a copy, so a change to remainingCards during a wait cannot invalidate the loop.
    for (EncounterCardController* card : std::vector<EncounterCardController*>(remainingCards)) {
        card->FlyIn();
        sounds.Play("Card_Place", 4, 0.3f);
        co_await Wait(DEAL_CARD_WAIT);
    }
    co_await Wait(DEAL_END_WAIT);
    UpdateCardBackAnimations();
    if (firstPass) events.dungeonIntro.Emit(false);
    state = RunState::Choosing;
    ActivateChoiceButtons();
    // The stored value is 1 once the tutorial has been offered and 2 after the first accepted
    // continue. Until it reaches 2, each deal offers the tutorial again to a level one player.
    if (Settings().GetInt(FIRST_TIME_DUNGEON_TUTORIAL) <= 1) {
        if (PlayerIsLevelOne()) events.dungeonTutorialStarted.Emit(TutorialTargets());
        Settings().SetInt(FIRST_TIME_DUNGEON_TUTORIAL, 1);
    }
}

// ---------------------------------------------------------------- playing cards

EncounterCardController* GameflowController::GetCurrentCard() const {
    return remainingCards.empty() ? nullptr : remainingCards.back();
}

void GameflowController::RemoveTopCard() {
    if (!remainingCards.empty()) remainingCards.pop_back();
}

// In Choosing a tap plays the next card and in DeckComplete it replays the zone. In other states
// it starts nothing.
void GameflowController::ContinueButton() {
    // The controls are the only way in; a call while they are off does what a tap would: nothing.
    if (!choiceButtonsActive) return;
    if (Settings().GetInt(FIRST_TIME_DUNGEON_TUTORIAL) <= 1) {
        if (PlayerIsLevelOne()) events.tutorialStepDone.Emit();
        Settings().SetInt(FIRST_TIME_DUNGEON_TUTORIAL, 2);
    }
    if (state == RunState::Choosing) {
        events.questProgress.Emit(QuestType::Continue, 0);
        StartSequence(StartDeckTurn());
    } else if (state == RunState::DeckComplete) {
        ResetGame();
    }
}

// Switching the controls off comes first, so a second tap during the flip is ignored by
// ContinueButton.
Sequence GameflowController::StartDeckTurn() {
    DeactivateChoiceButtons();
    state = RunState::Flipping;
    EncounterCardController* card = GetCurrentCard();
    if (!card) co_return;
    // The fortune roll is made before the flip, so the card already shows the raised amount when
    // it turns over. With 10 coins and a fortune multiplier of 0.5 it is given 10 + 5 = 15.
    if (card->Type() == EncounterCardType::Treasure && player.CheckIfFortunate()) {
        const float fortune = potions.GetFortuneCoinMultiplier();
        card->SetFortuneCard(card->currencyAmount + CeilToInt(fortune * static_cast<float>(card->currencyAmount)));
    }
    card->Flip();
    // Counts flips over the controller's whole life and is not reset between runs.
    ++cardsPlayed;
    co_await Wait(FLIP_WAIT);
    switch (card->Type()) {
        case EncounterCardType::Enemy: co_await Combat(); break;
        case EncounterCardType::Treasure: co_await Treasure(); break;
        case EncounterCardType::Bonfire: co_await Heal(); break;
        case EncounterCardType::Nothing: break;
    }
}

Sequence GameflowController::Treasure() {
    if (FirstTimeKey(FIRST_TIME_LOOT)) {
        if (PlayerIsLevelOne()) events.firstTime.Emit(FIRST_TIME_LOOT, &RequireNode(dungeon, "treasure"));
        Settings().SetInt(FIRST_TIME_LOOT, 1);
    }
    co_await GiveTreasure();
}

Sequence GameflowController::GiveTreasure() {
    EncounterCardController& card = *GetCurrentCard();
    PlayerController& players = PlayerController::Instance();
    sounds.Play("Treasure", 1);
    events.questProgress.Emit(QuestType::Loot, 0);
    players.AddToStat(PlayerStatistics::CHESTS_OPENED, 1);
    // Gear and amount are copied before the wait, so the payout matches the effects that were
    // started for it.
    const std::vector<Loot> gear = card.loot;
    const int amount = card.currencyAmount;
    if (!gear.empty()) {
        players.AddToStat(PlayerStatistics::GEAR_LOOTED, static_cast<int>(gear.size()));
        loot.ExplodeTreasure();
    }
    if (amount > 0) loot.ExplodeCoins();
    co_await Wait(TREASURE_WAIT);
    if (!gear.empty()) loot.AddTreasure(gear);
    if (amount > 0) {
        // Each step rounds up. For 10 coins with a boost of 1.25 the first gives 13, and a fortune
        // multiplier of 0.5 then adds 7, making 20.
        int coins = CeilToInt(players.GetCurrentCoinBoostMultiplier() * static_cast<float>(amount));
        if (player.IsFortunate()) coins += CeilToInt(potions.GetFortuneCoinMultiplier() * static_cast<float>(coins));
        loot.AddCoins(coins);
    }
    // The card object outlives its removal from the stack, so its exit can play through the wait
    // that follows.
    card.ByeByeCard();
    RemoveTopCard();
    co_await Wait(CARD_EXIT_WAIT);
    co_await AfterCardPlayed();
}

Sequence GameflowController::Heal() {
    if (FirstTimeKey(FIRST_TIME_REST)) {
        if (PlayerIsLevelOne()) events.firstTime.Emit(FIRST_TIME_REST, &RequireNode(dungeon, "playerCard/healthText"));
        Settings().SetInt(FIRST_TIME_REST, 1);
    }
    co_await HealPlayer();
}

Sequence GameflowController::HealPlayer() {
    EncounterCardController& card = *GetCurrentCard();
    const auto* rest = dynamic_cast<const BonfireCard*>(card.card.get());
    // A record that is not a BonfireCard heals 0, but the card is still played and removed.
    player.HealPlayer(rest ? rest->HealthRecover : 0);
    co_await Wait(REST_WAIT);
    card.ByeByeCard();
    RemoveTopCard();
    co_await Wait(CARD_EXIT_WAIT);
    co_await AfterCardPlayed();
}

// The shared end of chest and rest cards. The card must already be popped, because an empty stack
// is what marks the deck as done.
Sequence GameflowController::AfterCardPlayed() {
    UpdateCardBackAnimations();
    if (!remainingCards.empty()) {
        state = RunState::Choosing;
        ActivateChoiceButtons();
    } else {
        // Set before WinState, which returns at once in any other state.
        state = RunState::DeckComplete;
        co_await WinState();
    }
}

Sequence GameflowController::EnableChoicesAfter(float seconds) {
    co_await Wait(seconds);
    state = RunState::Choosing;
    ActivateChoiceButtons();
}

// ---------------------------------------------------------------- the deck done

Sequence GameflowController::WinState() {
    EndHurry();
    if (state != RunState::DeckComplete) co_return;
    // With the state already DeckComplete this call also hides the continue, deck and leave
    // buttons of the row.
    DeactivateChoiceButtons();
    // Both values move on before the panel is set up, so it gets those of the next pass. After the
    // first clear that is multiplier 1.25 and one completed pass.
    currentRetry += 1;
    currentMultiplier = NextMultiplier(currentMultiplier);
    complete.Setup(currentMultiplier, currentRetry);
    co_await Wait(COMPLETE_PANEL_WAIT);
    if (FirstTimeKey(FIRST_TIME_COMPLETE)) {
        if (PlayerIsLevelOne()) {
            events.firstTime.Emit(FIRST_TIME_COMPLETE, &RequireNode(dungeon, "dungeonComplete/buttonStrip/leaveButton"));
        }
        Settings().SetInt(FIRST_TIME_COMPLETE, 1);
    }
    complete.ButtonsLive();
    ActivateChoiceButtons();
}

void GameflowController::ResetGame() {
    DeactivateChoiceButtons();
    StartSequence(ActuallyResetGame());
}

// Lays out the same zone again. currentRetry is above zero by now, so Setup takes its replay path
// and the haul is kept.
Sequence GameflowController::ActuallyResetGame() {
    complete.Leave();
    co_await Wait(RESET_WAIT);
    if (currentZone && Setup(*currentZone)) StartDungeon();
}

// ---------------------------------------------------------------- leaving

void GameflowController::LeaveButton() {
    if (!choiceButtonsActive) return;
    PlayerController& players = PlayerController::Instance();
    players.AddToStat(PlayerStatistics::TIMES_FLED, 1);
    if (PlayerIsLevelOne()) events.tutorialStepDone.Emit();
    const int zoneID = currentZone ? currentZone->ZoneID : 0;
    // One completed pass is enough to finish the zone, even if the player leaves in the middle of
    // a replay.
    if (currentRetry > 0) players.FinishPlayerZone(zoneID);
    DeactivateChoiceButtons();
    StartSequence(state == RunState::DeckComplete ? LeaveFromComplete() : LeaveNotFromComplete());
    // The leaving sequences wait before they touch the loot controller, so the totals read here
    // are still whole.
    players.AddCoinsToPlayerZone(loot.earnedCoins, zoneID);
    players.AddToStat(PlayerStatistics::COINS_LOOTED, loot.earnedCoins);
    players.AddExperienceToPlayer(loot.earnedExp);
    // The state is unchanged until OpenLootScreen, so it still tells a cleared deck from a flight.
    // Leaving halfway through a replay is reported as fled, with the earlier passes counted.
    RunEnding ending = Ending(state == RunState::DeckComplete ? RunOutcome::Completed : RunOutcome::Fled);
    ending.coins = loot.earnedCoins;
    ending.experience = loot.earnedExp;
    events.runEnded.Emit(ending);
}

// Leaves coins and experience at their defaults; LeaveButton fills them in. If the run began at 20
// flips and the counter stands at 27, it reports 7 cards.
RunEnding GameflowController::Ending(RunOutcome outcome) const {
    RunEnding ending;
    ending.zoneID = currentZone ? currentZone->ZoneID : 0;
    ending.outcome = outcome;
    ending.cardsCleared = cardsPlayed - runStartCards;
    ending.passes = currentRetry;
    return ending;
}

Sequence GameflowController::LeaveNotFromComplete() {
    TurnOffAnimatedCardBacks();
    lootScreen.SlideOutUI();
    co_await Wait(FLEE_SLIDE_WAIT);
    // The steps are chained by callbacks: the flee scene ends, the experience is settled, then the
    // loot screen opens.
    fled.StartFlee([this] { loot.FinishGameExp([this] { OpenLootScreen(); }); });
}

Sequence GameflowController::LeaveFromComplete() {
    TurnOffAnimatedCardBacks();
    complete.Leave();
    co_await Wait(COMPLETE_LEAVE_WAIT);
    lootScreen.SlideOutUI();
    co_await Wait(COMPLETE_SLIDE_WAIT);
    loot.FinishGameExp([this] { OpenLootScreen(); });
}

void GameflowController::OpenLootScreen() {
    state = RunState::LootScreen;
    // The screen is given the haul before the run's multiplier and pass count are reset.
    lootScreen.ShowScreen(loot.earnedLoot, currentZone ? currentZone->ZoneID : 0, player, loot);
    ResetDungeonStats();
}

Sequence GameflowController::PlayerDied() {
    PlayerController::Instance().AddToStat(PlayerStatistics::TIMES_DEFEATED, 1);
    EndHurry();
    DeactivateChoiceButtons();
    // The card that felled the player was flipped but never cleared; the haul is lost.
    RunEnding ending = Ending(RunOutcome::Lost);
    // Seven flips ending in a defeat therefore report six cleared cards, and the result never
    // drops below zero.
    ending.cardsCleared = std::max(0, ending.cardsCleared - 1);
    // A lost fight does not pop its card, so the current card is still the enemy that won.
    if (const EncounterCardController* card = GetCurrentCard(); card && card->card)
        ending.defeatedBy = card->card->CardName;
    events.runEnded.Emit(ending);
    co_await Wait(DEATH_WAIT);
    // The rest of the defeat runs as a sequence of its own, started when the death scene calls
    // back.
    death.StartDeath([this] { StartSequence(LeaveFromDeath()); });
}

Sequence GameflowController::LeaveFromDeath() {
    TurnOffAnimatedCardBacks();
    co_await Wait(DEATH_STEP_WAIT);
    lootScreen.SlideOutUI();
    co_await Wait(DEATH_STEP_WAIT);
    loot.DeathLoot();
    loot.DeathExp([this] { AfterDeathDrain(); });
}

void GameflowController::AfterDeathDrain() {
    state = RunState::Defeated;
    ResetDungeonStats();
    lootScreen.Death();
}

// Ends the visit: the screen is hidden and the player's data is sent off before control passes to
// the town.
void GameflowController::TransitionBackToTown() {
    loot.ExpLeave();
    dungeon.SetActive(false);
    panels.SlideTopBarUp();
    PlayerController::Instance().UpdateServerPlayer();
    ++townReturns;
    exits.ReturnToTown();
}

// ---------------------------------------------------------------- clairvoyance and card backs

void GameflowController::ClairvoyanceCard() { StartSequence(ShowClairvoyanceCard()); }

Sequence GameflowController::ShowClairvoyanceCard() {
    overlays.PlayClairvoyanceRune();
    TurnOffAnimatedCardBacks();
    co_await Wait(CLAIRVOYANCE_WAIT);
    // The card is looked up after the wait and may be missing if the stack has emptied.
    if (EncounterCardController* card = GetCurrentCard()) card->ClairvoyanceCard();
    co_await Wait(CLAIRVOYANCE_PEEK);
    UpdateCardBackAnimations();
}

// Starts the moving card backs that should be visible, judged by the top card's type. It has to
// run after each pop, once the new top is in place.
void GameflowController::UpdateCardBackAnimations() {
    if (remainingCards.empty()) return;
    EncounterCardController& top = *remainingCards.back();
    const CardBackType type = top.GetCardBackType();
    if (remainingCards.size() > 1) {
        if (type == CardBackType::Animated) {
            // An animated back is started one card ahead. With three cards the deal starts the top
            // two, and each pop starts the next one down, so the last card is already running and
            // needs no case below.
            if (remainingCards.size() == cardObjects.size()) top.OnCardBackShow();
            remainingCards[remainingCards.size() - 2]->OnCardBackShow();
        } else if (type == CardBackType::Particle) {
            // Particle backs run on the top card alone, which is why the last card repeats these
            // calls.
            top.OnCardBackShow();
            top.TurnOnSorting();
        }
    } else if (type == CardBackType::Particle) {
        top.OnCardBackShow();
        top.TurnOnSorting();
    }
}

void GameflowController::TurnOffAnimatedCardBacks() {
    if (remainingCards.empty()) return;
    remainingCards.back()->OnCardBackHide();
    remainingCards.back()->TurnOffSorting();
}

}  // namespace delvyn
