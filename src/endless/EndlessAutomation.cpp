/*
 * Lets the automation console read and drive an endless attempt. Register ties one state reader
 * and three commands to the static methods here. State gathers the table, the player, the trap and
 * the current card into one JSON object, while StartEndless and Tap check first whether the action
 * is possible and answer with ok, or with an error sentence. The name helpers turn enum values
 * into the words used in that JSON. Nothing is stored here: every answer is read afresh from the
 * game flow and the current world.
 */
#include "endless/EndlessAutomation.h"

#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "endless/EndlessGameflowController.h"
#include "endless/EndlessPlayerController.h"
#include "endless/EndlessTrapAutomation.h"
#include "platform/AutomationConsole.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "shell/ShellRequests.h"

namespace delvyn {

using nlohmann::json;

namespace {
// The shape of each refusal here: ok is false and error holds a sentence a person can read.
json Fail(const std::string& sentence) { return json{{"ok", false}, {"error", sentence}}; }

// There is no default case, so a compiler can warn when a new kind is not handled; the empty name
// after the switch covers a value outside the enum. The four state name helpers below work the
// same way.
const char* CardKind(EndlessCardType type) {
    switch (type) {
        case EndlessCardType::Enemy: return "Enemy";
        case EndlessCardType::Rest: return "Rest";
        case EndlessCardType::Chest: return "Chest";
        case EndlessCardType::Trap: return "Trap";
    }
    return "";
}

const char* PhaseStateName(EndlessGameflowController::CombatPhaseStates state) {
    using S = EndlessGameflowController::CombatPhaseStates;
    switch (state) {
        case S::Starting: return "Starting";
        case S::WaitingForPlayerInput: return "WaitingForPlayerInput";
        case S::Combat: return "Combat";
        case S::Ending: return "Ending";
        case S::Fleeing: return "Fleeing";
    }
    return "";
}

const char* FightStateName(EndlessGameflowController::CombatState state) {
    using S = EndlessGameflowController::CombatState;
    switch (state) {
        case S::Flip: return "Flip";
        case S::EnemyAttack: return "EnemyAttack";
        case S::PlayerAttack: return "PlayerAttack";
        case S::EnemyDeath: return "EnemyDeath";
        case S::PlayerDeath: return "PlayerDeath";
        case S::Finished: return "Finished";
    }
    return "";
}

const char* TrapStateName(EndlessGameflowController::TrapState state) {
    using S = EndlessGameflowController::TrapState;
    switch (state) {
        case S::Flip: return "Flip";
        case S::MiniGame: return "MiniGame";
        case S::Flyoff: return "Flyoff";
        case S::Finished: return "Finished";
    }
    return "";
}

const char* ShopStateName(EndlessGameflowController::PlayerShopStates state) {
    using S = EndlessGameflowController::PlayerShopStates;
    switch (state) {
        case S::Starting: return "Starting";
        case S::Shopping: return "Shopping";
        case S::Leaving: return "Leaving";
    }
    return "";
}

// Weapon and armor become empty strings when nothing is worn, so a reader finds the same keys
// whatever the player carries. Gear is given as a count only, and each status with the duration it
// has left.
json PlayerState(const EndlessPlayerController& player) {
    json statuses = json::array();
    for (const PlayerStatus& carried : player.appliedStatuses) {
        statuses.push_back({{"statusID", carried.status->StatusID},
                            {"type", StatusUtility::GetStatusName(carried.status->StatusType)},
                            {"duration", carried.duration}});
    }
    return json{{"currentHealth", player.currentHealth},
                {"maxHealth", player.maxHealth},
                {"currentDamage", player.currentDamage},
                {"weapon", player.currentWeapon ? player.currentWeapon->key : ""},
                {"armor", player.currentArmor ? player.currentArmor->key : ""},
                {"ownedGear", player.allGear.size()},
                {"statuses", statuses}};
}
}  // namespace

// The lambdas keep a reference to the game flow and the bare requests pointer, so both must live
// as long as the console can call them. Requests may be null, which makes startEndless begin the
// attempt directly.
void EndlessAutomation::Register(AutomationConsole& console, EndlessGameflowController& gameflow,
                                 ShellRequests* requests) {
    console.AddStateProvider("endless", [&gameflow] { return State(gameflow); });
    console.AddCommand("startEndless", [&gameflow, requests](const json&) { return StartEndless(gameflow, requests); });
    console.AddCommand("dare", [&gameflow](const json&) { return Tap(gameflow, true); });
    console.AddCommand("flee", [&gameflow](const json&) { return Tap(gameflow, false); });
}

// Needs a current world that holds the endless player, since both are used without a check. The
// trap, the card and the phase may each be absent and are then reported as null.
json EndlessAutomation::State(const EndlessGameflowController& gameflow) {
    World& world = *World::Current();
    const EndlessPlayerController& player = world.Get<EndlessPlayerController>();
    const EndlessLap& lap = gameflow.Lap();
    json out = {{"inAttempt", gameflow.InAttempt()},
                {"shown", gameflow.ScreenShown()},
                {"lap", lap.GetCurrentRun()},
                {"phaseIndex", gameflow.CurrentPhaseIndex() - 1},
                {"phaseKind", nullptr},
                {"pilePosition", gameflow.CurrentDeckIndex()},
                {"pileSize", gameflow.PileSize()},
                {"phaseState", PhaseStateName(gameflow.PhaseState())},
                {"combatState", FightStateName(gameflow.FightState())},
                {"trapState", TrapStateName(gameflow.GetTrapState())},
                {"shopState", ShopStateName(gameflow.ShopState())},
                {"choiceTakesTap",
                 gameflow.PhaseState() == EndlessGameflowController::CombatPhaseStates::WaitingForPlayerInput},
                {"score", player.currentScore},
                {"blueCoins", player.currentCoins},
                {"tickets", player.currentTickets},
                {"townReturns", gameflow.TownReturns()},
                {"player", PlayerState(player)}};
    // Without a phase the null set above stays. A phase that is not a shop is reported as Combat.
    if (const EndlessPhase* phase = gameflow.CurrentPhase())
        out["phaseKind"] = phase->phaseType == PhaseType::Shop ? "Shop" : "Combat";
    const EndlessCardTrapController* trap = gameflow.CurrentTrap();
    out["trap"] = trap ? EndlessTrapAutomation::State(*trap) : json(nullptr);
    out["currentCard"] = nullptr;
    if (const EndlessCardController* card = gameflow.CurrentCard()) {
        // The score for this lap, not the bare record value: a card worth 10 with a lap bonus of 5
        // reports 15.
        json current = {{"kind", CardKind(card->Type())}, {"score", card->endlessCard->GetScoreValue(lap)}};
        // Keys beyond kind and score depend on the card's kind, so a reader should look at kind
        // first. A trap card adds none here, as its game is reported under trap.
        if (card->Type() == EndlessCardType::Enemy) {
            const EndlessCardEnemyController& enemy = card->Enemy();
            current["enemyID"] = enemy.card->enemyID;
            current["currentHealth"] = enemy.currentHealth;
            current["currentDamage"] = enemy.currentDamage;
            current["startHealth"] = enemy.startHealth;
            current["statusID"] = enemy.statusID;
            // The status now laid on the enemy, as opposed to statusID, which is the one its own
            // attacks may apply.
            current["carriedStatus"] = enemy.currentInflictedStatus
                                           ? json(StatusUtility::GetStatusName(enemy.currentInflictedStatus->StatusType))
                                           : json(nullptr);
        } else if (card->Type() == EndlessCardType::Rest) {
            current["healAmount"] = card->GetHealAmount();
        } else if (card->Type() == EndlessCardType::Chest) {
            current["coins"] = card->GetCoinAmount();
        }
        out["currentCard"] = current;
    }
    return out;
}

// Checks content, then player, then a running attempt, and answers with the first obstacle found.
// The short-circuit tests matter, because either service may be missing from the world.
json EndlessAutomation::StartEndless(EndlessGameflowController& gameflow, ShellRequests* requests) {
    World& world = *World::Current();
    AssetStorage* catalogue = world.TryGet<AssetStorage>();
    PlayerController* players = world.TryGet<PlayerController>();
    if (!catalogue || !catalogue->IsDBReady()) return Fail("The content is not loaded.");
    if (!players || !players->HasCurrentPlayer()) return Fail("No player is logged in.");
    if (gameflow.InAttempt()) return Fail("An endless attempt is already under way.");
    // Here ok means only that the request was handed to the shell; whether the attempt has begun
    // is to be read from inAttempt.
    if (requests) {
        requests->StartEndless();
        return json{{"ok", true}};
    }
    // Setup must succeed before the dungeon starts, so a failure ends the command with nothing
    // started.
    if (!gameflow.Setup()) return Fail("The endless dungeon's content cannot be read.");
    gameflow.StartDungeon();
    return json{{"ok", true}};
}

json EndlessAutomation::Tap(EndlessGameflowController& gameflow, bool dare) {
    // Outside this state a tap is refused and the game flow is left untouched, so a script may
    // retry freely.
    if (gameflow.PhaseState() != EndlessGameflowController::CombatPhaseStates::WaitingForPlayerInput)
        return Fail("The table is not waiting for the player's choice.");
    if (dare) gameflow.TapDare();
    else gameflow.TapFlee();
    return json{{"ok", true}};
}

}  // namespace delvyn
