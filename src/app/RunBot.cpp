/*
 * Plays one run of a zone by pressing the same buttons a player has, on the sandbox's game. Play
 * alternates between letting game time pass until a choice or the loot screen is up and answering
 * it: Decide chooses between going on and leaving, DrinkPotions may change that answer at a boss,
 * and SellLoot handles the loot. The run is over when the count of town returns changes. The
 * player and the settings live in the sandbox, so coins and gear carry over from one Play to the
 * next.
 */
#include "app/RunBot.h"

#include "content/AssetStorage.h"
#include "platform/Engine.h"
#include "platform/Settings.h"
#include "profile/GearUpgradeMath.h"
#include "profile/PlayerController.h"
#include "run/EndGameLootAreaController.h"
#include "run/EndGameLootScreenController.h"
#include "run/GameflowController.h"
#include "run/InGameLootController.h"
#include "run/InGamePlayerController.h"
#include "run/PotionMenuController.h"
#include "shell/PotionConfirmMenuController.h"

namespace delvyn {

namespace {
// The blacksmith levels bought with coins (the last is paid in gems).
constexpr int COIN_LEVELS = GearUpgradeMath::MAX_LEVEL - 1;
}  // namespace

RunBot::RunBot(RunSandbox& runSandbox, RunBotPolicy botPolicy) : sandbox(runSandbox), policy(botPolicy) {
    // The first-time tutorials are over for this player.
    for (const char* key : {"FIRST_TIME_DUNGEON_TUTORIAL", "FIRST_TIME_LOOT", "FIRST_TIME_REST", "FIRST_TIME_COMPLETE",
                            "FIRST_TIME_ENEMY", "FIRST_TIME_LOOT_SCREEN"}) {
        sandbox.Settings().SetInt(key, 2);
    }
}

void RunBot::UsePlayer(const Player& player) { sandbox.Players().SetupPlayer(player, true); }

RunResult RunBot::Play(const Zone& zone) {
    World& world = sandbox.GetWorld();
    GameflowController& gameflow = sandbox.Gameflow();
    EndGameLootScreenController& ending = world.Get<EndGameLootScreenController>();
    InGameLootController& haul = world.Get<InGameLootController>();

    RunResult result;
    const double start = sandbox.GetEngine().GameTime();
    // Baselines for this run: the loop ends once the returns differ from the first, and the cards
    // are counted as the difference from the second.
    const int returnsBefore = gameflow.TownReturns();
    const int cardsBefore = gameflow.CardsPlayed();
    gameflow.ResetDungeonStats();
    if (!gameflow.Setup(zone)) return result;
    gameflow.StartDungeon();

    bool died = false;
    bool leftCompleted = false;
    while (gameflow.TownReturns() == returnsBefore) {
        const bool moved = sandbox.RunUntil(
            [&] {
                // A loot screen that is already exiting doesn't count as something to answer; the
                // wait then goes on until the town return.
                return gameflow.ChoiceButtonsActive() || gameflow.TownReturns() != returnsBefore ||
                       (ending.IsShown() && !world.Get<EndGameLootAreaController>().IsExiting());
            },
            RUN_TIME_LIMIT);
        if (!moved) return result;  // stuck: reported as such
        if (gameflow.TownReturns() != returnsBefore) break;
        if (ending.IsShown()) {
            SellLoot(result);
            continue;
        }
        if (gameflow.state == RunState::Defeated) died = true;
        bool leaving = !Decide();
        // Potions are a second chance taken just before leaving a boss: if one was drunk, Decide
        // is asked again with the health the player has now. After a defeat or a finished deck
        // they are kept.
        if (leaving && policy.drinkAtBosses && zone.ZoneType == ZoneType::Boss && gameflow.state != RunState::Defeated &&
            gameflow.state != RunState::DeckComplete && DrinkPotions()) {
            leaving = !Decide();
        }
        if (leaving) {
            // The haul and the passes are read before LeaveButton, while the run still holds them.
            leftCompleted = gameflow.currentRetry > 0;
            result.passes = gameflow.currentRetry;
            result.coins = haul.earnedCoins;
            result.experience = haul.earnedExp;
            gameflow.LeaveButton();
        } else {
            gameflow.ContinueButton();
        }
    }
    // Catches a defeat that ended the run without stopping at a choice in the loop.
    died = died || gameflow.state == RunState::Defeated;
    result.outcome = died ? RunOutcome::Lost : leftCompleted ? RunOutcome::Completed : RunOutcome::Fled;
    if (died) {
        result.coins = 0;
        result.experience = 0;
    }
    const int played = gameflow.CardsPlayed() - cardsBefore;
    // The card that killed the player isn't cleared: 12 played gives 11 after a defeat, 12
    // otherwise.
    result.cardsCleared = died ? played - 1 : played;
    result.gameSeconds = sandbox.GetEngine().GameTime() - start;
    return result;
}

// True to flip on (or replay), false to leave.
bool RunBot::Decide() {
    GameflowController& gameflow = sandbox.Gameflow();
    // With `replays` at 2, a finished deck is still replayed at a currentRetry of 2 and left at 3.
    if (gameflow.state == RunState::DeckComplete && gameflow.currentRetry > policy.replays) return false;
    // A replay, like the next card, is taken only while healthy enough.
    const InGamePlayerController& player = sandbox.GetWorld().Get<InGamePlayerController>();
    // Multiplied out instead of divided, so no fraction is lost. With a threshold of 50 and 80
    // maximum health, 41 goes on (4100 > 4000) and 40 leaves.
    return player.ShownHealth() * 100 > policy.healthThreshold * player.maxHealth;
}

bool RunBot::DrinkPotions() {
    bool drank = false;
    for (PotionType type : {PotionType::Endurance, PotionType::Berserker}) {
        // Drink stands before `drank`, or the short circuit would skip the second potion once the
        // first was drunk.
        if (sandbox.Players().GetPlayerPotionCountByType(type) > 0) drank = Drink(type) || drank;
    }
    return drank;
}

// As a player would: open the menu with the run's potion control, turn to the potion, drink it.
bool RunBot::Drink(PotionType type) {
    PotionMenuController& menu = sandbox.GetWorld().Get<PotionMenuController>();
    constexpr double WAIT = 10.0;
    menu.OpenPotionMenu(true);
    // The turns are capped at one round of the menu, so a type that never comes up can't loop for
    // ever.
    for (size_t turns = 0; menu.CurrentType() != type && turns < PotionMenuController::ORDER.size(); ++turns) {
        sandbox.RunUntil([&] { return menu.ArrowsEnabled(); }, WAIT);
        menu.RightArrowButton();
    }
    sandbox.RunUntil([&] { return menu.UseEnabled(); }, WAIT);
    // Either wait may have run out of time, so both conditions are checked again before drinking.
    const bool drank = menu.CurrentType() == type && menu.UseEnabled();
    if (drank) {
        menu.UseCurrentPotion();
    } else {
        menu.ExitPotionMenu();
    }
    // The run goes on only after the menu has closed, whichever way it was left.
    sandbox.RunUntil([&] { return !menu.Root().ActiveSelf(); }, WAIT);
    return drank;
}

// Handles at most one item per call; Play's loop calls it again while the loot screen stays up.
void RunBot::SellLoot(RunResult& result) {
    EndGameLootAreaController& area = sandbox.GetWorld().Get<EndGameLootAreaController>();
    if (!policy.sellLoot) {
        area.ReturnToTown(0.0f);
        return;
    }
    // Sell (or wear) the item shown; the screen flips on to the next open one by itself.
    const int index = area.lootIndex;
    if (index < 0 || index >= static_cast<int>(area.endGameLoot.size()) || !area.equippedOrSoldList[index].IsOpen()) {
        WaitForNextItem();
        return;
    }
    const Loot& found = area.endGameLoot[index];
    if (policy.equipBetter && Stronger(found)) {
        area.EquipLootButton();
        // A find below the worn one asks first; the bot has already judged it the better piece.
        PotionConfirmMenuController& confirm = PotionConfirmMenuController::Instance();
        if (area.equippedOrSoldList[index].IsOpen() && confirm.IsOpen()) confirm.ConfirmButton();
        // An item still open here was not put on, and falls through to being sold.
        if (!area.equippedOrSoldList[index].IsOpen()) {
            ++result.equipped;
            WaitForNextItem();
            return;
        }
    }
    result.soldCoins += found.Value;
    area.SellLootButton();
    WaitForNextItem();
}

// Stronger as found, or of a stronger make when the purse can buy its first two upgrades again
// (putting it on starts it at +0): otherwise a well-upgraded piece would be worn for ever.
bool RunBot::Stronger(const Loot& found) const {
    const PlayerController& players = sandbox.Players();
    const Player* player = players.PeekPlayer();
    if (!player) return false;
    switch (found.LootType) {
        case LootType::Weapon: {
            // With a worn weapon of 100, or 130 with its boost, a find of 140 is taken outright,
            // 110 only if the coins cover `again`, and 95 is refused.
            if (found.Damage > players.GetPlayerDamageWithBoost(player->DamageBoost)) return true;
            const long long again = GearUpgradeMath::WeaponUpgradeCost(found.Damage, 1) +
                                    GearUpgradeMath::WeaponUpgradeCost(found.Damage, COIN_LEVELS);
            return found.Damage > players.GetPlayerDamageWithoutBoost() && player->Coins >= again;
        }
        case LootType::Armor: {
            if (found.Health > players.GetPlayerHealthWithBoost(player->HealthBoost)) return true;
            const long long again = GearUpgradeMath::ArmorUpgradeCost(found.Health, 1) +
                                    GearUpgradeMath::ArmorUpgradeCost(found.Health, COIN_LEVELS);
            return found.Health > players.GetPlayerHealthWithoutBoost() && player->Coins >= again;
        }
        // Trinkets are not compared, so SellLoot sells them.
        case LootType::Trinket: return false;
    }
    return false;
}

void RunBot::WaitForNextItem() {
    EndGameLootAreaController& area = sandbox.GetWorld().Get<EndGameLootAreaController>();
    // `lootIndex` is read afresh at each check, because the screen moves it on while this waits.
    sandbox.RunUntil([&] { return area.IsExiting() || area.equippedOrSoldList[area.lootIndex].IsOpen(); }, 10.0);
}

}  // namespace delvyn
