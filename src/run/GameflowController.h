#pragma once
// The state machine of a campaign run (one per World; it serves one run at a time). Setup lays a
// zone's shuffled deck out, StartDungeon deals it, and each continue flips the top card: an enemy
// starts a fight, a chest adds to the haul, a rest card heals. Emptying the deck completes the zone
// and offers a replay at a higher multiplier; leaving banks the haul, dying loses it. The fight
// sequence lives here too (GameflowControllerCombat.cpp).
//
// The controller is not a node's behaviour: its sequences go on while the dungeon screen hides
// for the return to the town.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Zone.h"
#include "platform/Scene.h"
#include "run/CardBackCatalogue.h"
#include "run/FightState.h"
#include "run/FightLog.h"
#include "run/RunEnding.h"
#include "run/RunState.h"
#include "run/StrikeResult.h"

namespace delvyn {

class CardBackUtility;
class ParticleSystem;

class DungeonCompleteController;
class DungeonFledController;
class EncounterCardController;
class EndGameLootScreenController;
class InGameLootController;
class InGamePlayerController;
class OnTopAnimationsController;
class PlayerDeathController;
class PotionAnimationController;
class PotionController;
class SoundCues;
struct RunEvents;
class RunExits;
class RunPanels;

class GameflowController : public SequenceOwner {
public:
    static constexpr const char* FIRST_TIME_DUNGEON_TUTORIAL = "FIRST_TIME_DUNGEON_TUTORIAL";
    static constexpr const char* FIRST_TIME_LOOT = "FIRST_TIME_LOOT";
    static constexpr const char* FIRST_TIME_REST = "FIRST_TIME_REST";
    static constexpr const char* FIRST_TIME_COMPLETE = "FIRST_TIME_COMPLETE";
    static constexpr const char* FIRST_TIME_ENEMY = "FIRST_TIME_ENEMY";
    static constexpr int ALL_GOLDEN_CARD_BACK = CardBackCatalogue::ALL_GOLDEN_CARD_BACK;

    // Fight constants.
    static constexpr float CRIT_MULTIPLIER = 1.5f;
    // Fast enough that a hurried fight is over in a blink, slow enough that each blow still shows.
    static constexpr float HURRY_SCALE = 8.0f;
    static constexpr float CRIT_EXTRA_WAIT = 0.6f;
    static constexpr float MARK_OFFSET = 0.1f;

    struct Parts {
        Node& dungeon;
        InGamePlayerController& player;
        InGameLootController& loot;
        DungeonCompleteController& complete;
        DungeonFledController& fled;
        PlayerDeathController& death;
        EndGameLootScreenController& lootScreen;
        OnTopAnimationsController& animations;
        SoundCues& sounds;
        RunEvents& events;
        RunExits& exits;
        RunPanels& panels;
        PotionAnimationController& overlays;
        const PotionController& potions;
        // The card-back collection the cards wear and the particles of their backs (optional).
        const CardBackUtility* cardBacks = nullptr;
        ParticleSystem* particles = nullptr;
    };

    explicit GameflowController(Parts parts);
    ~GameflowController() override;
    static GameflowController& Instance();

    std::shared_ptr<const Zone> currentZone;
    // Bottom card first; the last element of remainingCards is the current card.
    std::vector<EncounterCardController*> cardObjects;
    std::vector<EncounterCardController*> remainingCards;
    float currentMultiplier = 1.0f;
    int currentRetry = 0;
    int state = RunState::LaidOut;

    // False when the zone or its deck is unknown (nothing is laid out then).
    // By value: a replay lays out the current zone again, and the lay-out replaces it.
    bool Setup(Zone zone);  // NOLINT(performance-unnecessary-value-param)
    void StartDungeon();
    void ContinueButton();
    void LeaveButton();
    // A tap on the table while a card plays out: the rest of that card's waits run HURRY_SCALE
    // times faster (on top of the chosen game speed) until the card is done. Nothing is skipped:
    // every roll and rule runs as it would, only sooner.
    void HurryCard();
    bool Hurried() const { return hurried; }
    void ClairvoyanceCard();
    int GetCurrentState() const { return state; }
    EncounterCardController* GetCurrentCard() const;
    EncounterCardController* currentCard() const { return GetCurrentCard(); }
    void RemoveTopCard();
    void UpdateCardBackAnimations();
    void TurnOffAnimatedCardBacks();
    void TransitionBackToTown();
    void ResetDungeonStats();

    void ActivateChoiceButtons();
    void DeactivateChoiceButtons();
    bool ChoiceButtonsActive() const { return choiceButtonsActive; }

    // The next multiplier after a completed pass: +1 from 3, +0.5 from 1.5, else +0.25.
    static float NextMultiplier(float multiplier);

    // What the automation console and the simulator read.
    const FightState& Fight() const { return fight; }
    bool InDungeon() const { return dungeon.ActiveSelf(); }
    // Counts the runs that have ended in the town.
    int TownReturns() const { return townReturns; }
    int CardsPlayed() const { return cardsPlayed; }
    Node& DungeonRoot() const { return dungeon; }
    const FightLog& GetFightLog() const { return fightLog; }
    RunExits& Exits() const { return exits; }

private:
    void EndHurry();
    Sequence StartAnimating();
    Sequence StartDeckTurn();
    Sequence Combat();
    Sequence StartCombat();
    Sequence Treasure();
    Sequence GiveTreasure();
    Sequence Heal();
    Sequence HealPlayer();
    Sequence AfterCardPlayed();
    Sequence WinState();
    Sequence ActuallyResetGame();
    Sequence LeaveNotFromComplete();
    Sequence LeaveFromComplete();
    Sequence PlayerDied();
    Sequence LeaveFromDeath();
    Sequence ShowClairvoyanceCard();
    Sequence EnableChoicesAfter(float seconds);
    void ResetGame();
    void OpenLootScreen();
    void AfterDeathDrain();
    // The run as it ends: zone, cards cleared since the first pass was laid out, passes.
    RunEnding Ending(RunOutcome outcome) const;

    StrikeResult PlayerAttack(EncounterCardController& enemyCard);
    bool EnemyAttack(EncounterCardController& enemyCard);
    void DealPoisonToEnemy(EncounterCardController& enemyCard, const Status& poison);
    Sequence Victory(EncounterCardController& enemyCard);

    void DestroyCards();
    bool FirstTimeKey(const char* key) const;
    bool PlayerIsLevelOne() const;
    std::vector<Node*> TutorialTargets() const;
    void SetChoiceButtons(bool active);

    Node& dungeon;
    InGamePlayerController& player;
    InGameLootController& loot;
    DungeonCompleteController& complete;
    DungeonFledController& fled;
    PlayerDeathController& death;
    EndGameLootScreenController& lootScreen;
    OnTopAnimationsController& animations;
    SoundCues& sounds;
    RunEvents& events;
    RunExits& exits;
    RunPanels& panels;
    PotionAnimationController& overlays;
    const PotionController& potions;
    const CardBackUtility* cardBacks;
    ParticleSystem* particles;

    FightLog fightLog;
    std::vector<std::unique_ptr<EncounterCardController>> ownedCards;
    std::vector<Node*> choiceButtons;
    bool hurried = false;
    bool choiceButtonsActive = false;
    FightState fight;
    int townReturns = 0;
    int cardsPlayed = 0;
    int runStartCards = 0;
    int cardSerial = 0;
};

}  // namespace delvyn
