/*
 * Turns the live run into JSON for the automation console and starts a run from a JSON request.
 * Register hooks State and StartZone up to the console. State reads the game flow it is given and
 * finds the other controllers in the current World, and the helpers above it each shape one part
 * of the answer. StartZone checks the request, the content, the player and the zone before it
 * changes anything, then goes through the steps of a start in a fixed order. Both need a World to
 * be current.
 */
#include "run/RunAutomation.h"

#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "platform/AutomationConsole.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "run/EncounterCardController.h"
#include "run/EndGameLootAreaController.h"
#include "run/EndGameLootScreenController.h"
#include "run/GameflowController.h"
#include "run/InGameLootController.h"
#include "run/InGamePlayerController.h"
#include "run/RunExits.h"
#include "shell/PotionConfirmMenuController.h"

namespace delvyn {

using nlohmann::json;

namespace {

// A refusal carries the same "ok" key as a success, so a caller tests that one key and reads
// "error" only when it is false.
json Fail(const std::string& sentence) { return json{{"ok", false}, {"error", sentence}}; }

// An empty slot becomes JSON null. The check comes first because the fields below are read through
// currentStatus.
json StatusOf(const StatusSlot& slot) {
    if (slot.IsEmpty()) return nullptr;
    return json{{"statusID", slot.currentStatus->StatusID},
                {"type", StatusUtility::GetStatusName(slot.currentStatus->StatusType)},
                {"duration", slot.currentStatusDuration}};
}

// The switch has no default, so a compiler can warn when a new card type lacks a case; without
// one, that type would read "Nothing".
const char* CardTypeName(EncounterCardType type) {
    switch (type) {
        case EncounterCardType::Enemy: return "Enemy";
        case EncounterCardType::Treasure: return "Treasure";
        case EncounterCardType::Bonfire: return "Bonfire";
        case EncounterCardType::Nothing: break;
    }
    return "Nothing";
}

json PlayerState(const InGamePlayerController& player) {
    // Starting from json::array() makes a player without buffs report [], where a default json
    // would report null.
    json damageBuffs = json::array();
    for (const DamageBuff& buff : player.damageBuffs)
        damageBuffs.push_back({{"damage", buff.damage}, {"duration", buff.duration}});
    json healthBuffs = json::array();
    for (const HealthBuff& buff : player.healthBuffs)
        healthBuffs.push_back({{"health", buff.health}, {"duration", buff.duration}});
    return json{{"currentHealth", player.currentHealth},
                {"maxHealth", player.maxHealth},
                {"currentDamage", player.currentDamage},
                {"shownDamage", player.ShownDamage()},
                {"shownHealth", player.ShownHealth()},
                {"weaponID", player.currentWeapon.LootID},
                {"armorID", player.currentArmor.LootID},
                {"status", StatusOf(player.status)},
                {"barrierDuration", player.barrierDuration},
                {"swiftnessDuration", player.swiftnessDuration},
                {"fortuneDuration", player.fortuneDuration},
                {"damageBuffs", damageBuffs},
                {"healthBuffs", healthBuffs}};
}

// Each card gives its id, name and type. Treasure and enemy cards add keys of their own and a
// bonfire adds none, so a caller has to look at "type" before it reads the rest.
json CardState(const EncounterCardController& card) {
    json out = {{"cardID", card.card->CardID}, {"name", card.card->CardName}, {"type", CardTypeName(card.Type())}};
    if (card.Type() == EncounterCardType::Treasure) {
        out["currencyAmount"] = card.currencyAmount;
        out["lootCount"] = card.loot.size();
    } else if (card.Type() == EncounterCardType::Enemy) {
        out["currentHealth"] = card.currentHealth;
        out["currentDamage"] = card.currentDamage;
        out["currentArmor"] = card.currentArmor;
        out["isGolden"] = card.isGolden;
        out["status"] = StatusOf(card.status);
    }
    return out;
}

// One index reads both lists, so entry i of equippedOrSoldList must belong to entry i of
// endGameLoot and the flags must be at least as many as the finds. `shown` is passed in because
// the screen's controller knows it, not the area.
json LootScreenState(const EndGameLootAreaController& area, bool shown) {
    json items = json::array();
    for (size_t i = 0; i < area.endGameLoot.size(); ++i) {
        const Loot& item = area.endGameLoot[i];
        const EquippedOrSold& flags = area.equippedOrSoldList[i];
        items.push_back({{"lootID", item.LootID},
                         {"name", item.Name},
                         {"value", item.Value},
                         {"equipped", flags.equipped},
                         {"sold", flags.sold}});
    }
    return json{{"shown", shown},
                {"path", area.Root().Path()},
                {"lootIndex", area.lootIndex},
                {"items", items},
                {"exiting", area.IsExiting()}};
}

}  // namespace

// Both lambdas keep a reference to the game flow, so it must live for as long as the console can
// call them.
void RunAutomation::Register(AutomationConsole& console, GameflowController& gameflow) {
    console.AddStateProvider("run", [&gameflow] { return State(gameflow); });
    console.AddCommand("startZone", [&gameflow](const json& request) { return StartZone(gameflow, request); });
}

json RunAutomation::State(const GameflowController& gameflow) {
    World& world = *World::Current();
    const InGameLootController& loot = world.Get<InGameLootController>();
    json haulLoot = json::array();
    for (const Loot& item : loot.earnedLoot) haulLoot.push_back(item.LootID);
    // "zoneID" reads 0 while no zone is set, so the key is present with a number either way.
    json out = {{"state", gameflow.state},
                {"currentMultiplier", gameflow.currentMultiplier},
                {"currentRetry", gameflow.currentRetry},
                {"zoneID", gameflow.currentZone ? gameflow.currentZone->ZoneID : 0},
                {"inDungeon", gameflow.InDungeon()},
                {"controlsEnabled", gameflow.ChoiceButtonsActive()},
                {"remainingCards", gameflow.remainingCards.size()},
                {"cardsPlayed", gameflow.CardsPlayed()},
                {"townReturns", gameflow.TownReturns()},
                {"haul", {{"earnedCoins", loot.earnedCoins}, {"earnedExp", loot.earnedExp}, {"earnedLoot", haulLoot}}},
                {"player", PlayerState(world.Get<InGamePlayerController>())}};
    // The key is written in both cases: a caller sees null between cards instead of a missing
    // "currentCard".
    if (const EncounterCardController* card = gameflow.GetCurrentCard()) out["currentCard"] = CardState(*card);
    else out["currentCard"] = nullptr;
    const FightState& fight = gameflow.Fight();
    out["fight"] = {{"round", fight.round},
                    {"playerFirst", fight.playerFirst},
                    {"noMisses", fight.noMisses},
                    {"over", fight.isCombatOver}};
    const EndGameLootScreenController& ending = world.Get<EndGameLootScreenController>();
    // The loot screen is described even while hidden, so "shown" decides whether its items matter.
    out["lootScreen"] = LootScreenState(world.Get<EndGameLootAreaController>(), ending.IsShown());
    const PotionConfirmMenuController& confirm = world.Get<PotionConfirmMenuController>();
    out["confirmDialog"] = {{"open", confirm.IsOpen()}, {"text", confirm.ShownText()}};
    return out;
}

// Every check up to the locked zone returns before the game flow is touched, so a request refused
// there leaves the game as it was.
json RunAutomation::StartZone(GameflowController& gameflow, const json& request) {
    // The contains test must come first, as a const json may not be indexed with a key it lacks;
    // it is also false for a request that is no object. A zoneID of 3 passes, while "3" and 3.0
    // are refused.
    if (!request.contains("zoneID") || !request["zoneID"].is_number_integer()) {
        return Fail("\"startZone\" needs a \"zoneID\" whole number.");
    }
    World& world = *World::Current();
    AssetStorage* catalogue = world.TryGet<AssetStorage>();
    PlayerController* players = world.TryGet<PlayerController>();
    // Either service may be absent from the world, so the null test stands before the call in both
    // conditions.
    if (!catalogue || !catalogue->IsDBReady()) return Fail("The content is not loaded.");
    if (!players || !players->HasCurrentPlayer()) return Fail("No player is logged in.");
    // A loot screen still on show blocks a new run just as a dungeon in progress does.
    if (gameflow.InDungeon() || world.Get<EndGameLootScreenController>().IsShown()) {
        return Fail("A run is already under way.");
    }
    std::shared_ptr<const Zone> zone = catalogue->GetZoneByID(request["zoneID"].get<int>());
    if (!zone) return Fail("There is no zone " + std::to_string(request["zoneID"].get<int>()) + ".");
    const PlayerZone* progress = players->GetPlayerZoneByZoneID(zone->ZoneID);
    // A zone the player has no entry for counts as locked too.
    if (!progress || progress->PlayerZoneStatus == ZoneStatus::Locked) return Fail("That zone is locked.");
    // The old run's stats are cleared before Setup lays out the new deck, and StartDungeon runs
    // only on a deck that Setup accepted.
    gameflow.Exits().LeaveTown();
    gameflow.ResetDungeonStats();
    if (!gameflow.Setup(*zone)) return Fail("That zone's deck cannot be laid out.");
    gameflow.StartDungeon();
    return json{{"ok", true}};
}

}  // namespace delvyn
