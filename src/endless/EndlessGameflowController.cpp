/*
 * Runs one endless attempt from setup to the return to town, as a chain of coroutine sequences
 * steered by state fields. Setup must succeed before StartDungeon, which leads to GoToNextPhase;
 * that starts a shop loop or a combat loop, and a finished phase calls it again, wrapping into a
 * new lap after the last one. In combat the buttons only change the phase state; the loop sees the
 * change, starts one card's sequence and waits until AfterCard counts it as ended. A death or a
 * flight leaves this cycle and ends in BackToTown, which stops whatever still runs.
 */
#include "endless/EndlessGameflowController.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundCues.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "endless/EndlessCheckpoint.h"
#include "endless/EndlessCombatPhase.h"
#include "endless/EndlessCounters.h"
#include "endless/EndlessEnemyCard.h"
#include "endless/EndlessEvents.h"
#include "endless/EndlessPlayerCardController.h"
#include "endless/EndlessPlayerController.h"
#include "endless/EndlessScreenLayout.h"
#include "endless/EndlessShopPhase.h"
#include "endless/EndlessTrapCard.h"
#include "endless/RegenerationRune.h"
#include "endless/RestBoostRune.h"
#include "endless/RuneUtility.h"
#include "endless/Runebook.h"
#include "platform/Settings.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "run/DungeonFledController.h"
#include "run/PlayerDeathController.h"
#include "run/RunExits.h"
#include "run/RunPanels.h"
#include "shell/SlideOutScreenController.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
// The sequences do not ask an animation whether it has finished, they wait these lengths, so a
// changed animation needs its pause changed too. A rest card takes 0.7 + 0.8 + 0.3 = 1.8 from its
// flip until the buttons open again.
constexpr float START_WAIT = 1.0f;
constexpr float FLY_IN_WAIT = 1.0f;
constexpr float REGEN_WAIT = 0.6f;
constexpr float FLIP_WAIT = 0.7f;
constexpr float REST_WAIT = 0.8f;
constexpr float AFTER_LEAVE_WAIT = 0.3f;
constexpr float COIN_BURST_WAIT = 0.3f;
constexpr float COINS_WAIT = 0.8f;
constexpr float TRAP_RESULT_WAIT = 0.1f;
constexpr float TRAP_AFTER_WAIT = 0.6f;
constexpr float SHOP_OPEN_WAIT = 1.0f;
constexpr float SHOP_CLOSE_WAIT = 1.0f;
constexpr float FLEE_WAIT = 2.0f;
constexpr float DEATH_TOWN_WAIT = 2.0f;
}  // namespace

EndlessGameflowController::EndlessGameflowController(Parts parts)
    : screen(parts.screen),
      lap(parts.lap),
      player(parts.player),
      playerCard(parts.playerCard),
      runebook(parts.runebook),
      counters(parts.counters),
      checkpoint(parts.checkpoint),
      events(parts.events),
      death(parts.death),
      fled(parts.fled),
      sounds(parts.sounds),
      panels(parts.panels),
      exits(parts.exits),
      players(parts.players),
      settings(parts.settings),
      catalogue(parts.catalogue),
      runes(parts.runes),
      cardParts(parts.cards),
      slideOut(parts.slideOut) {
    playerCard.DareButton().GetButton()->onTap = [this] { TapDare(); };
    playerCard.FleeButton().GetButton()->onTap = [this] { TapFlee(); };
}

EndlessGameflowController::~EndlessGameflowController() { StopAllSequences(); }

// ---------------------------------------------------------------- the attempt

bool EndlessGameflowController::HasContent() {
    // Content that read well is kept for later attempts, while a failed read is tried again on the
    // next call. The preset error text is what gets logged when the catalogue has no content.
    if (content) return true;
    std::string error = "no campaign content";
    if (const auto& document = catalogue.GetContent())
        content = EndlessContent::Load(EndlessContent::ShippedPath(), *document, error);
    if (!content) DebugLog::Developer("ENDLESS: " + error);
    return content != nullptr;
}

bool EndlessGameflowController::Setup() {
    if (!HasContent()) return false;
    runes = content->runes;
    // Sequences hold references to the cards, so they are stopped before DestroyCards frees them.
    StopAllSequences();
    counters.ResetTopBar();
    death.ResetDeath();
    currentDeckIndex = 0;
    currentPhaseIndex = 0;
    currentPhase = nullptr;
    lap = EndlessLap(content->steps);
    DestroyCards();
    currentCombatState = CombatState::Finished;
    currentTrapState = TrapState::Finished;
    player.startingWeapon = content->startingWeapon;
    player.startingArmor = content->startingArmor;
    player.Init();
    runebook.Setup();
    SetPhaseState(CombatPhaseStates::Starting);
    screen.SetActive(true);
    inAttempt = true;
    return true;
}

// Attempts are counted when they end, in PlayerDeath and PlayerFlee, so this stays true all
// through the first one.
bool EndlessGameflowController::FirstAttempt() { return players.GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS) == 0; }

void EndlessGameflowController::StartDungeon() {
    // Nothing was laid out (the content did not read): straight back.
    if (!inAttempt) {
        exits.ReturnToTown();
        return;
    }
    panels.SlideTopBarDown();
    if (FirstAttempt()) {
        for (const char* key : {OPENED_RUNEBOOK_FIRST, TRAP_FIRST, GLOW_FIRST, SHOP_FIRST}) settings.SetInt(key, 0);
        if (content->testRune) runebook.AddPlayerRune(content->testRune->rune);
        DamageResult firstScratch;
        firstScratch.damage = 1;
        player.TakeDamage(firstScratch);
        events.firstTimeInEndless.Emit(tutorialTargets, playerCard.RunebookButton());
    }
    StartSequence(BeginAttempt());
}

Sequence EndlessGameflowController::BeginAttempt() {
    co_await Wait(START_WAIT);
    GoToNextPhase();
}

void EndlessGameflowController::GoToNextPhase() {
    // currentPhaseIndex names the next phase, not the running one. With 4 phases it stands at 4
    // while the last runs, so the next call wraps it to 0, raises the lap and starts the first
    // phase again.
    if (currentPhaseIndex >= static_cast<int>(content->phases.size())) {
        currentPhaseIndex = 0;
        lap.NextLap();
        // The shops offer everything again, at the new lap's numbers.
        player.allGear.clear();
    }
    currentPhase = content->phases[static_cast<std::size_t>(currentPhaseIndex)].get();
    ++currentPhaseIndex;
    if (const auto* shop = dynamic_cast<const EndlessShopPhase*>(currentPhase)) {
        StartSequence(ShopPhaseLoop(*shop));
    } else if (const auto* combat = dynamic_cast<const EndlessCombatPhase*>(currentPhase)) {
        StartCombatPhase(*combat);
    }
}

// Change the phase state through here, so that the dare and flee buttons are open exactly while
// the loop waits for a choice.
void EndlessGameflowController::SetPhaseState(CombatPhaseStates state) {
    currentCombatPhaseState = state;
    playerCard.SetButtonsInteractable(state == CombatPhaseStates::WaitingForPlayerInput);
}

void EndlessGameflowController::TapDare() {
    if (currentCombatPhaseState != CombatPhaseStates::WaitingForPlayerInput) return;
    choice = PlayerChoice::Dare;
    SetPhaseState(CombatPhaseStates::Combat);
}

void EndlessGameflowController::TapFlee() {
    if (currentCombatPhaseState != CombatPhaseStates::WaitingForPlayerInput) return;
    choice = PlayerChoice::Flee;
    SetPhaseState(CombatPhaseStates::Fleeing);
}

// ---------------------------------------------------------------- combat phases

void EndlessGameflowController::DestroyCards() { currentDeck.clear(); }

// Builds the pile so that the first deck is played first although it is made last. With decks A
// and B the objects are made B then A, and the reversal puts A's cards at the front of
// currentDeck, where index 0 is both the top card and the next to play.
void EndlessGameflowController::StartCombatPhase(const EndlessCombatPhase& phase) {
    DestroyCards();
    std::vector<std::shared_ptr<const EndlessCard>> working;
    for (auto deck = phase.decks.rbegin(); deck != phase.decks.rend(); ++deck) {
        // The shuffle works on a copy because the content is shared and read-only, and deck by
        // deck so that cards stay within their own deck.
        std::vector<std::shared_ptr<const EndlessCard>> cards = deck->cards;
        catalogue.Shuffle(cards);
        working.insert(working.end(), cards.begin(), cards.end());
    }
    Node& deckNode = RequireNode(screen, "deck");
    const Player* profile = players.PeekPlayer();
    const int cardBackID = profile && profile->CardBackID > 0 ? profile->CardBackID : 1;
    for (const auto& card : working) {
        Node& node = EndlessScreenLayout::BuildCard(deckNode, "card" + std::to_string(++cardSerial));
        auto object = std::make_unique<EndlessCardController>(node, cardParts);
        object->Setup(card, lap, cardBackID);
        currentDeck.push_back(std::move(object));
    }
    // The object made last lies on top and is played first.
    std::reverse(currentDeck.begin(), currentDeck.end());
    currentDeckIndex = 0;
    counters.UpdateDullGlow(0, PileSize());
    StartSequence(CombatPhaseLoop());
}

// Plays the pile one choice at a time. After a deadly trap no card end is counted, so the loop
// stays in its wait until BackToTown stops it.
Sequence EndlessGameflowController::CombatPhaseLoop() {
    SetPhaseState(CombatPhaseStates::Starting);
    for (const auto& card : currentDeck) {
        card->FlyIn();
        card->TurnOffSorting();
    }
    co_await Wait(FLY_IN_WAIT);
    SetPhaseState(CombatPhaseStates::WaitingForPlayerInput);
    RefreshCardBacks();
    while (true) {
        co_await WaitUntil([this] { return currentCombatPhaseState != CombatPhaseStates::WaitingForPlayerInput; });
        if (currentCombatPhaseState == CombatPhaseStates::Fleeing) {
            TurnOffTopCardBack();
            PlayerFlee();
            co_await Wait(FLEE_WAIT);
            co_return;
        }
        if (currentCombatPhaseState != CombatPhaseStates::Combat) co_return;
        // Counted rather than watched: the player may dare again in the very frame a card ends.
        const int before = cardsEnded;
        StartNextCard();
        co_await WaitUntil([this, before] { return cardsEnded > before; });
        // Ending means AfterCard found the pile used up. GoToNextPhase starts a sequence of its
        // own, so this loop must return at once: a following combat phase has already replaced the
        // cards.
        if (currentCombatPhaseState == CombatPhaseStates::Ending) {
            GoToNextPhase();
            co_return;
        }
        RefreshCardBacks();
    }
}

EndlessCardController* EndlessGameflowController::CurrentCard() const {
    if (currentDeckIndex >= PileSize()) return nullptr;
    return currentDeck[static_cast<std::size_t>(currentDeckIndex)].get();
}

// A particle back is switched on for the top card alone. Animated backs are switched on one card
// ahead, so with index 3 on top, index 4 is prepared; the first card had none before it to do
// this, so it is switched on together with the second.
void EndlessGameflowController::RefreshCardBacks() {
    EndlessCardController* top = CurrentCard();
    if (!top) return;
    const std::size_t i = static_cast<std::size_t>(currentDeckIndex);
    switch (top->GetCardBackType()) {
        case CardBackType::Particle:
            top->OnCardBackShow();
            top->TurnOnSorting();
            break;
        case CardBackType::Animated:
            if (i + 1 < currentDeck.size()) {
                currentDeck[i + 1]->OnCardBackShow();
                if (i == 0) currentDeck[0]->OnCardBackShow();
            }
            break;
        case CardBackType::Basic: break;
    }
}

void EndlessGameflowController::TurnOffTopCardBack() {
    if (EndlessCardController* top = CurrentCard()) {
        top->OnCardBackHide();
        top->TurnOffSorting();
    }
}

// Moves CurrentCard on to the next card, so it has to run before AfterCard, which compares the
// index with the pile size, and after anything that still needs the finished card on top.
void EndlessGameflowController::UpdateGlow() {
    ++currentDeckIndex;
    counters.UpdateDullGlow(currentDeckIndex, PileSize());
}

// Releases CombatPhaseLoop and must be the last thing a card's sequence does, because the loop may
// then start a new phase and destroy the card. In a pile of 10, the ninth card leaves the index at
// 9 and the buttons open; the tenth leaves it at 10 and the state becomes Ending.
void EndlessGameflowController::AfterCard() {
    ++cardsEnded;
    SetPhaseState(currentDeckIndex < PileSize() ? CombatPhaseStates::WaitingForPlayerInput : CombatPhaseStates::Ending);
}

// ---------------------------------------------------------------- cards

void EndlessGameflowController::StartNextCard() {
    runebook.TickDownAllChargingRunes();
    EndlessCardController* card = CurrentCard();
    if (!card) return;
    switch (card->Type()) {
        case EndlessCardType::Enemy: StartSequence(Fight(*card)); break;
        case EndlessCardType::Rest: StartSequence(RestSequence(*card)); break;
        case EndlessCardType::Chest: StartSequence(ChestSequence(*card)); break;
        case EndlessCardType::Trap: StartSequence(TrapSequence(*card)); break;
    }
}

// A card spends a tick of Regeneration even when the healing does nothing; the result only tells
// CardStart whether to pause.
bool EndlessGameflowController::RegenCheck() {
    const auto* regeneration = ActiveRune<RegenerationRune>(RuneType::Regeneration);
    if (!regeneration) return false;
    const bool healed = player.HealPlayer(regeneration->healthPerCard);
    runebook.TickDownDurationByRuneType(RuneType::Regeneration);
    return healed;
}

Sequence EndlessGameflowController::CardStart(EndlessCardController& card) {
    if (RegenCheck()) co_await Wait(REGEN_WAIT);
    card.FlipCard();
    co_await Wait(FLIP_WAIT);
}

Sequence EndlessGameflowController::RestSequence(EndlessCardController& card) {
    co_await CardStart(card);
    int heal = card.GetHealAmount();
    if (const auto* boost = ActiveRune<RestBoostRune>(RuneType::RestBoost)) {
        // The bonus rounds up: a heal of 5 with a boost of 50 adds ceil(2.5) = 3 and gives 8.
        // Dividing by 100.0 keeps the fraction.
        heal += static_cast<int>(std::ceil(boost->boostPercent / 100.0 * heal));
        runebook.TickDownDurationByRuneType(RuneType::RestBoost);
    }
    player.HealPlayer(heal);
    co_await Wait(REST_WAIT);
    card.ByeByeCard();
    player.AddScore(card.endlessCard->GetScoreValue(lap));
    UpdateGlow();
    co_await Wait(AFTER_LEAVE_WAIT);
    AfterCard();
}

Sequence EndlessGameflowController::ChestSequence(EndlessCardController& card) {
    co_await CardStart(card);
    const int coins = card.GetCoinAmount();
    RequireNode(screen, "coinBurst").SetActive(true);
    sounds.Play("Treasure");
    co_await Wait(COIN_BURST_WAIT);
    player.AddCoins(coins);
    co_await Wait(COINS_WAIT);
    RequireNode(screen, "coinBurst").SetActive(false);
    card.ByeByeCard();
    player.AddScore(card.endlessCard->GetScoreValue(lap));
    UpdateGlow();
    co_await Wait(AFTER_LEAVE_WAIT);
    AfterCard();
}

EndlessCardTrapController* EndlessGameflowController::CurrentTrap() const {
    if (currentTrapState != TrapState::MiniGame) return nullptr;
    EndlessCardController* card = CurrentCard();
    return card ? card->Trap() : nullptr;
}

void EndlessGameflowController::TrapCardResults(const DamageResult& result) {
    trapResultDict = result;
    currentTrapState = TrapState::Flyoff;
}

Sequence EndlessGameflowController::TrapSequence(EndlessCardController& card) {
    trapResultDict = DamageResult{};
    currentTrapState = TrapState::Flip;
    co_await CardStart(card);
    trapTutorial = FirstAttempt() && settings.GetInt(TRAP_FIRST) == 0;
    if (trapTutorial) events.firstTrap.Emit(card.GetNode());
    // MiniGame is set before the targets start, because a result arriving straight away sets
    // Flyoff and must not be overwritten, or the wait below would not end.
    currentTrapState = TrapState::MiniGame;
    card.StartTrapTargets(trapTutorial, [this](const DamageResult& result) { TrapCardResults(result); });
    co_await WaitUntil([this] { return currentTrapState != TrapState::MiniGame; });
    if (trapTutorial) {
        events.tutorialStepDone.Emit();
        settings.SetInt(TRAP_FIRST, 1);
    }
    player.TakeDamage(trapResultDict);
    const int damage = trapResultDict.damage;
    const int points = trapResultDict.points.value_or(0);
    co_await Wait(TRAP_RESULT_WAIT);
    // No damage counts as a win and earns the points; a trap that hits gives no score, even when
    // its result carries points.
    if (damage <= 0) {
        card.DeathAnim();
        player.AddScore(points);
    } else {
        card.ByeByeCard();
    }
    if (player.IsDead()) {
        // PlayerDeath runs first because it sets the state DeathThenTown waits on. No AfterCard
        // follows, so the buttons stay closed.
        PlayerDeath(card);
        co_await DeathThenTown();
        co_return;
    }
    UpdateGlow();
    co_await Wait(TRAP_AFTER_WAIT);
    AfterCard();
}

// ---------------------------------------------------------------- shops

Sequence EndlessGameflowController::ShopPhaseLoop(const EndlessShopPhase& phase) {
    currentShopState = PlayerShopStates::Starting;
    checkpoint.Open(phase, [this] { EndShopping(); });
    co_await Wait(SHOP_OPEN_WAIT);
    // A state set during the opening pause is kept; the wait below then passes at once.
    if (currentShopState == PlayerShopStates::Starting) currentShopState = PlayerShopStates::Shopping;
    co_await WaitUntil([this] { return currentShopState != PlayerShopStates::Shopping; });
    Node& blocker = RequireNode(screen, "tapBlocker");
    blocker.SetActive(true);
    const int tickets = phase.GetTickets(lap);
    counters.ExplodeStart(tickets);
    co_await Wait(TICKET_BURST_SECONDS);
    blocker.SetActive(false);
    counters.TurnOff();
    player.AddTickets(tickets);
    players.AddToStat(PlayerStatistics::TICKETS_EARNED, tickets);
    // The shop's own back button has played the click.
    if (slideOut) slideOut->SlideUp();
    co_await Wait(SHOP_CLOSE_WAIT);
    if (currentShopState == PlayerShopStates::Leaving) GoToNextPhase();
}

// ---------------------------------------------------------------- endings

void EndlessGameflowController::PlayerDeath(const EndlessCardController& cause) {
    TurnOffTopCardBack();
    currentCombatState = CombatState::PlayerDeath;
    players.AddToStat(PlayerStatistics::ENDLESS_ATTEMPTS, 1);
    // Death loses the score and keeps the tickets.
    EndlessEnding ending = Ending(false);
    ending.score = 0;
    ending.byTrap = cause.Type() == EndlessCardType::Trap;
    if (const auto* enemy = dynamic_cast<const EndlessEnemyCard*>(cause.endlessCard.get()); enemy && enemy->enemy) {
        ending.defeatedBy = enemy->enemy->CardName;
    }
    events.attemptEnded.Emit(ending);
    // OnDeath runs before GiveRewards so that rewards are given from what death has left. Setting
    // Finished releases DeathThenTown, which until then holds the player at the death panel.
    death.StartDeath([this] {
        player.OnDeath();
        currentCombatState = CombatState::Finished;
        player.GiveRewards();
    });
}

Sequence EndlessGameflowController::DeathThenTown() {
    co_await WaitUntil([this] { return currentCombatState != CombatState::PlayerDeath; });
    co_await Wait(DEATH_TOWN_WAIT);
    BackToTown();
}

// currentPhaseIndex was already moved past the running phase, so in the third phase it is 3 and
// needs no + 1, unlike the lap. The lower bound of 1 covers an ending before any phase began.
EndlessEnding EndlessGameflowController::Ending(bool flight) const {
    EndlessEnding ending;
    ending.fled = flight;
    ending.lap = lap.GetCurrentRun() + 1;
    ending.phase = std::max(1, currentPhaseIndex);
    ending.score = player.currentScore;
    ending.tickets = player.currentTickets;
    return ending;
}

// A flight keeps the score, so rewards are given at once, without OnDeath; the return to town
// waits for the fled panel's callback.
void EndlessGameflowController::PlayerFlee() {
    players.AddToStat(PlayerStatistics::ENDLESS_ATTEMPTS, 1);
    events.attemptEnded.Emit(Ending(true));
    player.GiveRewards();
    fled.StartFlee([this] { BackToTown(); });
}

// Both endings leave through here. inAttempt lets only the first call through, and once it is
// cleared Setup must run again before StartDungeon can play.
void EndlessGameflowController::BackToTown() {
    if (!inAttempt) return;
    inAttempt = false;
    panels.SlideTopBarUp();
    players.UpdateServerPlayer();
    ++townReturns;
    // The way out sees the table it leaves; the table hides behind the portal's cover.
    exits.ReturnToTown();
    screen.SetActive(false);
    // Stopped last, since this may be running inside DeathThenTown, and the exit and the table
    // have to be dealt with first.
    StopAllSequences();
}

}  // namespace delvyn
