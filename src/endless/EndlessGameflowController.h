#pragma once
// One endless attempt, from the portal's delivery to the return to the town: the phase list played
// lap after lap (each lap's numbers one step higher), each combat phase's pile dared card by card
// or fled, the fights, campfires, chests and traps, the shop checkpoints and their tickets, and
// the two endings (death keeps the tickets; flight keeps the tickets and offers the score as the
// high score). It owns the pile and the phase bookkeeping; the endless player owns the numbers,
// the runebook the runes. Its sequences go on while the endless screen hides for the return to
// the town, and end there. One per World, built by the endless services; the fight lives in
// EndlessGameflowControllerCombat.cpp.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "endless/DamageResult.h"
#include "endless/EndlessCardController.h"
#include "endless/EndlessContent.h"
#include "endless/EndlessEnding.h"
#include "endless/EndlessLap.h"
#include "endless/Runebook.h"
#include "platform/Scene.h"

namespace delvyn {

class AssetStorage;
class DungeonFledController;
class EndlessCheckpoint;
struct EndlessCombatPhase;
class EndlessCounters;
class EndlessPlayerCardController;
class EndlessPlayerController;
class KeyValueStore;
class PlayerController;
class PlayerDeathController;
class RunExits;
class RuneUtility;
class RunPanels;
class SlideOutScreenController;
class SoundCues;
struct EndlessEvents;
struct EndlessShopPhase;

class EndlessGameflowController : public SequenceOwner {
public:
    enum class CombatPhaseStates { Starting = 0, WaitingForPlayerInput = 1, Combat = 2, Ending = 3, Fleeing = 4 };
    enum class CombatState { Flip = 0, EnemyAttack = 1, PlayerAttack = 2, EnemyDeath = 3, PlayerDeath = 4, Finished = 5 };
    enum class TrapState { Flip = 0, MiniGame = 1, Flyoff = 2, Finished = 3 };
    enum class PlayerShopStates { Starting = 0, Shopping = 1, Leaving = 2 };
    enum class PlayerChoice { Dare = 0, Flee = 1 };

    static constexpr const char* OPENED_RUNEBOOK_FIRST = "OPENED_RUNEBOOK_FIRST";
    static constexpr const char* TRAP_FIRST = "TRAP_FIRST";
    static constexpr const char* GLOW_FIRST = "GLOW_FIRST";
    static constexpr const char* SHOP_FIRST = "SHOP_FIRST";
    static constexpr int BASE_CRIT_CHANCE = 2;
    static constexpr float CRIT_MULTIPLIER = 1.5f;
    static constexpr float TICKET_BURST_SECONDS = 1.5f;

    struct Parts {
        Node& screen;  // EndlessScreenLayout
        EndlessLap& lap;
        EndlessPlayerController& player;
        EndlessPlayerCardController& playerCard;
        Runebook& runebook;
        EndlessCounters& counters;
        EndlessCheckpoint& checkpoint;
        EndlessEvents& events;
        PlayerDeathController& death;
        DungeonFledController& fled;
        SoundCues& sounds;
        RunPanels& panels;
        RunExits& exits;
        PlayerController& players;
        KeyValueStore& settings;
        AssetStorage& catalogue;
        RuneUtility& runes;  // what the shops sell: the content's rune catalogue
        EndlessCardController::Parts cards;
        SlideOutScreenController* slideOut = nullptr;  // where the shops open (none in a sandbox)
    };

    explicit EndlessGameflowController(Parts parts);
    ~EndlessGameflowController() override;

    // The attempt's content; when none is given, Setup reads the shipped file against the catalogue.
    void SetContent(std::shared_ptr<const EndlessContent> endlessContent) { content = std::move(endlessContent); }
    const EndlessContent* Content() const { return content.get(); }
    // Whether there is content to play, reading the shipped file the first time it is asked.
    bool HasContent();

    // Prepares a fresh attempt (the portal calls it while the screen is faded). False when there
    // is no content to play.
    bool Setup();
    void StartDungeon();
    void TapDare();
    void TapFlee();
    void ShowChoiceButtons() { SetPhaseState(CombatPhaseStates::WaitingForPlayerInput); }
    void EndShopping() { currentShopState = PlayerShopStates::Leaving; }
    void TrapCardResults(const DamageResult& result);
    void UpdateGlow();
    void AfterCard();
    bool RegenCheck();

    const EndlessLap& Lap() const { return lap; }
    int GetCurrentRun() const { return lap.GetCurrentRun(); }
    int CurrentPhaseIndex() const { return currentPhaseIndex; }
    // The phase being played (the one before currentPhaseIndex); null before the first.
    const EndlessPhase* CurrentPhase() const { return currentPhase; }
    int CurrentDeckIndex() const { return currentDeckIndex; }
    int PileSize() const { return static_cast<int>(currentDeck.size()); }
    // The card to flip next (or being played); null when the pile is done.
    EndlessCardController* CurrentCard() const;
    const std::vector<std::unique_ptr<EndlessCardController>>& Pile() const { return currentDeck; }
    CombatPhaseStates PhaseState() const { return currentCombatPhaseState; }
    CombatState FightState() const { return currentCombatState; }
    TrapState GetTrapState() const { return currentTrapState; }
    PlayerShopStates ShopState() const { return currentShopState; }
    bool InAttempt() const { return inAttempt; }
    bool ScreenShown() const { return screen.ActiveSelf(); }
    // Counts the attempts that have ended in the town.
    int TownReturns() const { return townReturns; }
    Node& Screen() const { return screen; }

    // What the first attempt's tutorial points at on the top bar (the top bar's owner fills it).
    std::vector<Node*> tutorialTargets;
    // The trap whose game runs now; null between traps.
    EndlessCardTrapController* CurrentTrap() const;

private:
    void SetPhaseState(CombatPhaseStates state);
    bool FirstAttempt();
    Sequence BeginAttempt();
    void GoToNextPhase();
    void StartCombatPhase(const EndlessCombatPhase& phase);
    Sequence CombatPhaseLoop();
    Sequence ShopPhaseLoop(const EndlessShopPhase& phase);
    void StartNextCard();
    Sequence CardStart(EndlessCardController& card);
    Sequence RestSequence(EndlessCardController& card);
    Sequence ChestSequence(EndlessCardController& card);
    Sequence TrapSequence(EndlessCardController& card);
    Sequence Fight(EndlessCardController& card);
    Sequence PlayerStrikes(EndlessCardController& card, bool crit, float damageFactor);
    Sequence EnemyStrikes(EndlessCardController& card, float takenFactor);
    Sequence PlayerPoison();
    void AfterPlayerStrike(EndlessCardController& card);
    int Roll();
    void EnemyDies(EndlessCardController& card);
    bool RuneActive(RuneType type) const;
    // The working rune of this kind as its own record; null when it is not working.
    template <class R>
    const R* ActiveRune(RuneType type) const {
        const PlayerRune* owned = runebook.GetActivePlayerRuneByType(type);
        return owned ? dynamic_cast<const R*>(owned->CurrentRune.get()) : nullptr;
    }
    void RefreshCardBacks();
    void TurnOffTopCardBack();
    void DestroyCards();
    // The attempt ends with the player felled by `cause` (an enemy or a trap).
    void PlayerDeath(const EndlessCardController& cause);
    EndlessEnding Ending(bool flight) const;
    void PlayerFlee();
    Sequence DeathThenTown();
    void BackToTown();

    Node& screen;
    EndlessLap& lap;
    EndlessPlayerController& player;
    EndlessPlayerCardController& playerCard;
    Runebook& runebook;
    EndlessCounters& counters;
    EndlessCheckpoint& checkpoint;
    EndlessEvents& events;
    PlayerDeathController& death;
    DungeonFledController& fled;
    SoundCues& sounds;
    RunPanels& panels;
    RunExits& exits;
    PlayerController& players;
    KeyValueStore& settings;
    AssetStorage& catalogue;
    RuneUtility& runes;
    EndlessCardController::Parts cardParts;
    SlideOutScreenController* slideOut;

    std::shared_ptr<const EndlessContent> content;
    const EndlessPhase* currentPhase = nullptr;
    int currentPhaseIndex = 0;
    std::vector<std::unique_ptr<EndlessCardController>> currentDeck;
    int currentDeckIndex = 0;
    CombatState currentCombatState = CombatState::Finished;
    TrapState currentTrapState = TrapState::Finished;
    PlayerShopStates currentShopState = PlayerShopStates::Starting;
    CombatPhaseStates currentCombatPhaseState = CombatPhaseStates::Starting;
    PlayerChoice choice = PlayerChoice::Dare;
    DamageResult trapResultDict;
    bool trapTutorial = false;
    bool inAttempt = false;
    int townReturns = 0;
    int cardSerial = 0;
    int cardsEnded = 0;
};

}  // namespace delvyn
