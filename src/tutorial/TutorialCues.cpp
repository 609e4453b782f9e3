/*
 * Connects game events to walk-throughs: a handler builds the steps and passes them to the popup
 * controller's Start under a name, after checking the player where the walk is meant for
 * newcomers. That name comes back through sequenceEnded when the walk finishes, and Ended turns
 * two such names into stored settings. Separate step-done events push the running walk on. The
 * handlers capture this object, so it must stay at its address while its connections are live.
 */
#include "tutorial/TutorialCues.h"

#include "endless/EndlessEvents.h"
#include "common/DebugLog.h"
#include "platform/Settings.h"
#include "run/EndGameLootScreenController.h"
#include "run/GameflowController.h"
#include "run/RunEvents.h"
#include "town/TownEvents.h"
#include "tutorial/TutorialPopupController.h"
#include "tutorial/TutorialSequences.h"

namespace delvyn {

namespace {
// Start and Ended both rely on these names. With a different spelling in one place, Ended would
// not recognise the walk and its key would stay unwritten.
constexpr const char* FIRST_RUNEBOOK = "FirstRunebook";
constexpr const char* FIRST_TRAP = "FirstTrap";
}  // namespace

TutorialCues::TutorialCues(TutorialPopupController& tutorialsIn, KeyValueStore& settingsIn, PlayerView playerIn)
    : tutorials(tutorialsIn), settings(settingsIn), player(std::move(playerIn)) {
    connections.push_back(tutorials.sequenceEnded.Connect([this](const std::string& name) { Ended(name); }));
}

// Only a level of exactly 1 passes: an unset callback counts as no, and so does level 0, which
// means there is no player.
bool TutorialCues::Beginner() const { return player.level && player.level() == 1; }

// Asked again at each event, so the endless walks stop being offered once the count leaves 0. An
// unset callback also counts as no.
bool TutorialCues::FirstAttempt() const { return player.endlessAttempts && player.endlessAttempts() == 0; }

// ---- The town ----

void TutorialCues::ListenToTown(TownEvents& events) {
    connections.push_back(events.firstVisit.Connect([this](Node& portal, Node& sparkles, Node& lines) {
        if (Beginner()) tutorials.Start("FirstTimeInTown", TutorialSequences::FirstTimeInTown(portal, sparkles, lines));
    }));
    connections.push_back(
        events.firstTimeBack.Connect([this](const std::vector<Node*>& signs, const std::vector<Node*>& bar) {
            if (Beginner()) tutorials.Start("FirstTimeBack", TutorialSequences::FirstTimeBack(signs, bar));
        }));
    connections.push_back(events.firstDungeonSelect.Connect([this](const std::vector<Node*>& highlights) {
        if (Beginner()) tutorials.Start("FirstTimeDungeonSelect", TutorialSequences::FirstTimeDungeonSelect(highlights));
    }));
    // No level check is needed here, because StepDone returns at once when no walk is loaded.
    connections.push_back(events.tutorialStepDone.Connect([this] { tutorials.StepDone(); }));
}

// ---- The campaign run ----

void TutorialCues::ListenToRun(RunEvents& events) {
    connections.push_back(events.dungeonTutorialStarted.Connect([this](const std::vector<Node*>& targets) {
        if (!Beginner()) return;
        std::vector<Tutorial> steps = TutorialSequences::FirstTimeInDungeon(targets);
        // Start ignores an empty list and leaves a running walk as it is, so the log line tells
        // why nothing new appears.
        if (steps.empty()) AddToLog("The first dungeon's walk-through needs its eight objects.");
        tutorials.Start("FirstTimeInDungeon", std::move(steps));
    }));
    connections.push_back(events.tutorialStepDone.Connect([this] { tutorials.StepDone(); }));
    connections.push_back(
        events.firstTime.Connect([this](std::string_view key, Node* target) { FirstTime(key, target); }));
    // The speaker is set per walk: Start stores Deziv for this one, and EndSequence goes back to
    // Vozur.
    connections.push_back(events.firstGoldenEnemy.Connect(
        [this] { tutorials.Start("FirstGolden", TutorialSequences::FirstGolden(), TutorialCharacter::Deziv); }));
    connections.push_back(events.allGoldenEnemies.Connect(
        [this] { tutorials.Start("AllGolden", TutorialSequences::AllGolden(), TutorialCharacter::Deziv); }));
}

void TutorialCues::FirstTime(std::string_view key, Node* target) {
    // This check covers all the keys below. A key without a branch starts nothing and is logged,
    // so a new first-time moment needs its own branch here.
    if (!Beginner()) return;
    if (key == GameflowController::FIRST_TIME_ENEMY) {
        tutorials.Start("FirstEnemy", TutorialSequences::FirstEnemy(target));
    } else if (key == GameflowController::FIRST_TIME_LOOT) {
        tutorials.Start("FirstLoot", TutorialSequences::FirstLoot(target));
    } else if (key == GameflowController::FIRST_TIME_REST) {
        tutorials.Start("FirstRest", TutorialSequences::FirstRest(target));
    } else if (key == GameflowController::FIRST_TIME_COMPLETE) {
        tutorials.Start("FirstCompleteDungeon", TutorialSequences::FirstCompleteDungeon(target));
    } else if (key == EndGameLootScreenController::FIRST_TIME_LOOT_SCREEN) {
        tutorials.Start("FirstLootScreen", TutorialSequences::FirstLootScreen());
    } else {
        AddToLog("No walk-through for the first-time moment \"" + std::string(key) + "\".");
    }
}

// ---- The endless dungeon ----

void TutorialCues::ListenToEndless(EndlessEvents& events) {
    connections.push_back(events.firstTimeInEndless.Connect([this](const std::vector<Node*>& topBar, Node& runebook) {
        if (!FirstAttempt()) return;
        // An attempt left without a death or a flight does not count: its walk-throughs come again.
        for (const char* key : {OPENED_RUNEBOOK_FIRST, TRAP_FIRST, GLOW_FIRST, SHOP_FIRST}) settings.SetInt(key, 0);
        // The keys are already back at 0 here, even if the list turns out empty and no walk
        // starts.
        std::vector<Tutorial> steps = TutorialSequences::FirstTimeInEndless(topBar, runebook);
        if (steps.empty()) AddToLog("The endless walk-through needs the top bar's nine objects.");
        tutorials.Start("FirstTimeInEndless", std::move(steps));
    }));
    connections.push_back(events.firstRunebook.Connect([this](const std::vector<Node*>& book) {
        if (!FirstAttempt()) return;
        std::vector<Tutorial> steps = TutorialSequences::FirstRunebook(book);
        if (steps.empty()) AddToLog("The runebook's walk-through needs its ten objects.");
        tutorials.Start(FIRST_RUNEBOOK, std::move(steps));
    }));
    connections.push_back(events.firstTrap.Connect([this](Node& card) {
        if (FirstAttempt()) tutorials.Start(FIRST_TRAP, TutorialSequences::FirstTrap(card));
    }));
    connections.push_back(events.firstGlow.Connect([this](Node& glow, Node& infinity) {
        if (!FirstAttempt()) return;
        // Written before Start, so the key stands even if another walk replaces this one before
        // its last step.
        settings.SetInt(GLOW_FIRST, 1);
        tutorials.Start("FirstGlow", TutorialSequences::FirstGlow(glow, infinity));
    }));
    connections.push_back(events.firstShop.Connect([this](Node& shopkeeper) {
        if (!FirstAttempt()) return;
        settings.SetInt(SHOP_FIRST, 1);
        tutorials.Start("FirstShopTutorial", TutorialSequences::FirstShop(shopkeeper));
    }));
    connections.push_back(events.tutorialStepDone.Connect([this] { tutorials.StepDone(); }));
}

// The trap's walk-through ends with its game, the runebook's with the book closed.
void TutorialCues::Ended(const std::string& sequence) {
    // Runs after the controller has cleared its state. A walk replaced by another Start does not
    // end under its own name, so its key is not written. Other names pass through without effect.
    if (sequence == FIRST_TRAP) settings.SetInt(TRAP_FIRST, 1);
    if (sequence == FIRST_RUNEBOOK) settings.SetInt(OPENED_RUNEBOOK_FIRST, 1);
}

}  // namespace delvyn
