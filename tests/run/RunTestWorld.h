/*
 * Builds the world that run tests share and the helpers that drive it. RunTestContent supplies the
 * game data and RunTestPlayer the profile, and the ids in one must exist in the other. RunTest
 * loads the content in its constructor; a test then calls SetUpPlayer, starts a run with StartZone
 * or StartDeck, and plays it with PlayTopCard. Waiting goes through the sandbox, which moves game
 * time on until a condition holds or a limit passes. The recorders for sends, sounds, exits and
 * panels keep what the run asked for, so that tests can check it afterwards.
 */
#pragma once
// A run sandbox with a small campaign, a scripted random generator (integer rolls forced by
// the test, the rest seeded) and a manual clock that the test fast-forwards: enough to play runs
// card by card and check every rule of the run.
//
// Player: level 1, Rusty Sword (damage 10), Cloth Vest (health 40), no trinket.
// Decks: 1 two rats, 2 three coin chests, 3 rat + coin chest, 4 ogre (kills) + rat, 5 campfire +
// rat, 6 two empty chests, 7 two gear chests, 8 rest cards only, 11 two rats (golden enemies
// possible); decks 21..28 two of one enemy each (StartDeck), 29 three rats, 30 two chests of two
// items, 31 three gear chests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/RunSandbox.h"
#include "content/AssetStorage.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/headless/ScriptedRandom.h"
#include "profile/PlayerController.h"
#include "profile/RecordingProfileSender.h"
#include "run/EncounterCardController.h"
#include "run/EncounterCardLayout.h"
#include "run/GameflowController.h"
#include "run/InGameLootController.h"
#include "run/InGamePlayerController.h"
#include "run/RunEvents.h"
#include "support/RecordingRunExits.h"
#include "support/RecordingRunPanels.h"
#include "support/RecordingSoundCues.h"
#include "ui/RequireNode.h"

namespace delvyn::test {

// The content is made so that results can be worked out by hand. Loot group 1 holds only item 3,
// so gear from the chests is an Iron Axe, and most chances are 0 or 100. Ids link the tables: zone
// 7 uses deck 7, whose cards are two of card 200, which draws on loot group 1. When an id changes,
// change it wherever it is referred to. Zone 8 leads on to 11, and zone 11 names itself as the
// next zone.
inline Json RunTestContent() {
    // In this raw string a closing parenthesis directly followed by a double quote ends the
    // literal, so no text inside may contain that pair.
    return Json::parse(R"({
        "loot": [
            {"LootID": 1, "Name": "Rusty Sword", "Rarity": 0, "Value": 5, "LootType": 0, "WeaponType": 1, "Damage": 10,
             "InGameImageKey": "weapon_rusty"},
            {"LootID": 2, "Name": "Cloth Vest", "Rarity": 0, "Value": 5, "LootType": 1, "Health": 40},
            {"LootID": 3, "Name": "Iron Axe", "Rarity": 1, "Value": 30, "LootType": 0, "WeaponType": 3, "Damage": 12},
            {"LootID": 4, "Name": "Leather Coat", "Rarity": 2, "Value": 40, "LootType": 1, "Health": 50},
            {"LootID": 6, "Name": "Frost Blade", "Rarity": 3, "Value": 60, "LootType": 0, "WeaponType": 1, "Damage": 10,
             "StatusID": 2},
            {"LootID": 7, "Name": "Shock Rod", "Rarity": 4, "Value": 70, "LootType": 0, "WeaponType": 6, "Damage": 10,
             "StatusID": 4},
            {"LootID": 8, "Name": "Venom Dagger", "Rarity": 1, "Value": 50, "LootType": 0, "WeaponType": 4, "Damage": 10,
             "StatusID": 8},
            {"LootID": 9, "Name": "Old Plate", "Rarity": 1, "Value": 45, "LootType": 1, "Health": 45}
        ],
        "lootGroups": [
            {"LootGroupID": 1, "LootGroupItems": [{"LootGroupItemID": 1, "LootID": 3, "Weight": 1}]},
            {"LootGroupID": 2, "LootGroupItems": [{"LootGroupItemID": 2, "LootID": 4, "Weight": 1}]}
        ],
        "statuses": [
            {"StatusID": 1, "Level": 1, "StatusType": 0, "Duration": 2, "StatusChance": 100, "DamageReceivedMultiplier": 1.5},
            {"StatusID": 2, "Level": 2, "StatusType": 1, "Duration": 2, "StatusChance": 100, "DamageReductionMultiplier": 0.5},
            {"StatusID": 3, "Level": 1, "StatusType": 2, "Duration": 1, "StatusChance": 100, "HitChance": 50},
            {"StatusID": 4, "Level": 1, "StatusType": 3, "Duration": 2, "StatusChance": 100, "DamageToSelfPercent": 0.5,
             "ChanceToHitSelfPercent": 50},
            {"StatusID": 5, "Level": 1, "StatusType": 4, "Duration": 2, "StatusChance": 100, "PoisonDamage": 2},
            {"StatusID": 6, "Level": 1, "StatusType": 5, "Duration": 2, "StatusChance": 100,
             "DamageReductionMultiplierWater": 0.5},
            {"StatusID": 7, "Level": 1, "StatusType": 6, "Duration": 2, "StatusChance": 100, "PoisonDamage": 3},
            {"StatusID": 8, "Level": 2, "StatusType": 4, "Duration": 2, "StatusChance": 50, "PoisonDamage": 2}
        ],
        "decks": [
            {"deckID": 1, "cardsListString": "[100,100]"},
            {"deckID": 2, "cardsListString": "[202,202,202]"},
            {"deckID": 3, "cardsListString": "[100,202]"},
            {"deckID": 4, "cardsListString": "[107,107]"},
            {"deckID": 5, "cardsListString": "[300,100]"},
            {"deckID": 6, "cardsListString": "[201,201]"},
            {"deckID": 7, "cardsListString": "[200,200]"},
            {"deckID": 8, "cardsListString": "[300,300]"},
            {"deckID": 11, "cardsListString": "[100,100]"},
            {"deckID": 21, "cardsListString": "[101,101]"},
            {"deckID": 22, "cardsListString": "[102,102]"},
            {"deckID": 23, "cardsListString": "[103,103]"},
            {"deckID": 24, "cardsListString": "[104,104]"},
            {"deckID": 25, "cardsListString": "[105,105]"},
            {"deckID": 26, "cardsListString": "[106,106]"},
            {"deckID": 27, "cardsListString": "[108,108]"},
            {"deckID": 28, "cardsListString": "[109,109]"},
            {"deckID": 29, "cardsListString": "[100,100,100]"},
            {"deckID": 30, "cardsListString": "[203,203]"},
            {"deckID": 31, "cardsListString": "[200,200,200]"}
        ],
        "quests": [],
        "cards": [
            {"CardID": 100, "CardName": "Rat", "CardType": 0, "Health": 10, "Damage": 3, "Armor": 0, "ExperienceGiven": 4},
            {"CardID": 101, "CardName": "Beetle", "CardType": 0, "Health": 10, "Damage": 2, "Armor": 34, "ExperienceGiven": 5},
            {"CardID": 102, "CardName": "Imp", "CardType": 0, "Health": 60, "Damage": 7, "StatusID": 1, "ExperienceGiven": 5},
            {"CardID": 103, "CardName": "Wisp", "CardType": 0, "Health": 60, "Damage": 5, "StatusID": 2, "ExperienceGiven": 5},
            {"CardID": 104, "CardName": "Toad", "CardType": 0, "Health": 60, "Damage": 3, "StatusID": 3, "ExperienceGiven": 5},
            {"CardID": 105, "CardName": "Eel", "CardType": 0, "Health": 60, "Damage": 4, "StatusID": 4, "ExperienceGiven": 5},
            {"CardID": 106, "CardName": "Spider", "CardType": 0, "Health": 60, "Damage": 2, "StatusID": 5, "ExperienceGiven": 5},
            {"CardID": 107, "CardName": "Ogre", "CardType": 0, "Health": 200, "Damage": 50, "ExperienceGiven": 10},
            {"CardID": 108, "CardName": "Brute", "CardType": 0, "Health": 100, "Damage": 1, "ExperienceGiven": 7},
            {"CardID": 109, "CardName": "Leech", "CardType": 0, "Health": 60, "Damage": 2, "StatusID": 7, "ExperienceGiven": 5},
            {"CardID": 200, "CardName": "Gear Chest", "CardType": 1, "CurrencyMin": 10, "CurrencyMax": 11,
             "CurrencyChance": 100, "LootGroupID": 1, "EquipmentMin": 1, "EquipmentMax": 1, "EquipmentChance": 100},
            {"CardID": 201, "CardName": "Empty Chest", "CardType": 1, "CurrencyMin": 10, "CurrencyMax": 11,
             "CurrencyChance": 0, "LootGroupID": 1, "EquipmentMin": 1, "EquipmentMax": 1, "EquipmentChance": 0},
            {"CardID": 202, "CardName": "Coin Chest", "CardType": 1, "CurrencyMin": 10, "CurrencyMax": 11,
             "CurrencyChance": 100, "LootGroupID": 1, "EquipmentMin": 1, "EquipmentMax": 1, "EquipmentChance": 0},
            {"CardID": 203, "CardName": "Twin Chest", "CardType": 1, "CurrencyMin": 10, "CurrencyMax": 11,
             "CurrencyChance": 100, "LootGroupID": 1, "EquipmentMin": 2, "EquipmentMax": 2, "EquipmentChance": 100},
            {"CardID": 300, "CardName": "Campfire", "CardType": 2, "HealthRecover": 25}
        ],
        "trinkets": [
            {"TrinketID": 0, "Name": "Empty Pocket", "TrinketType": 0},
            {"TrinketID": 1, "Name": "Owl Lens", "TrinketType": 3, "AddedAccuracyPercent": 10, "Rarity": 1,
             "Description": "An owl watches for you.", "FunctionalDescription": "+10 accuracy", "InGameImageKey": "owl_lens"},
            {"TrinketID": 2, "Name": "Lucky Tail", "TrinketType": 5, "AddedCritChance": 95},
            {"TrinketID": 3, "Name": "Ember Jar", "TrinketType": 4, "StatusResist": 0, "ResistPercent": 100},
            {"TrinketID": 4, "Name": "Fang", "TrinketType": 1, "DamageMultiplier": 1.5}
        ],
        "dungeons": [
            {"DungeonID": 1, "DungeonName": "Cellars", "DefaultUnlocked": true, "Zones": [
                {"ZoneID": 1, "NextZoneID": 2, "DeckID": 1, "BackgroundKey": "bg_cellar"},
                {"ZoneID": 2, "NextZoneID": 3, "DeckID": 2},
                {"ZoneID": 3, "NextZoneID": 4, "DeckID": 3},
                {"ZoneID": 4, "NextZoneID": 5, "DeckID": 4},
                {"ZoneID": 5, "NextZoneID": 6, "DeckID": 5},
                {"ZoneID": 6, "NextZoneID": 7, "DeckID": 6},
                {"ZoneID": 7, "NextZoneID": 8, "DeckID": 7},
                {"ZoneID": 8, "NextZoneID": 11, "DeckID": 8},
                {"ZoneID": 11, "NextZoneID": 11, "DeckID": 11}
            ]}
        ],
        "potions": [], "backgrounds": [], "cardBacks": [], "cardBases": [], "cardImages": [], "cardInserts": [],
        "levelups": [
            {"LevelUpID": 1, "Level": 1, "ExperienceRequired": 30},
            {"LevelUpID": 2, "Level": 2, "ExperienceRequired": 40},
            {"LevelUpID": 3, "Level": 3, "ExperienceRequired": 50},
            {"LevelUpID": 4, "Level": 4, "ExperienceRequired": 80},
            {"LevelUpID": 5, "Level": 5, "ExperienceRequired": 120},
            {"LevelUpID": 6, "Level": 6, "ExperienceRequired": 100},
            {"LevelUpID": 7, "Level": 7, "ExperienceRequired": 100},
            {"LevelUpID": 8, "Level": 8, "ExperienceRequired": 100},
            {"LevelUpID": 9, "Level": 9, "ExperienceRequired": 100},
            {"LevelUpID": 10, "Level": 10, "ExperienceRequired": 100},
            {"LevelUpID": 11, "Level": 11, "ExperienceRequired": 100}
        ],
        "cardInsertBackgrounds": [], "trinketBags": [], "gifts": [],
        "version": {"VersionNumID": 1, "VersionNum": "1.0"}
    })");
}

// Returned by value, so a test can change single fields and hand the record to SetUpPlayer without
// affecting other tests. The weapon, armour and trinket ids refer to entries in RunTestContent.
inline Player RunTestPlayer() {
    Player player;
    player.PlayerID = 9;
    player.PlayerName = "Tess";
    player.Level = 1;
    player.Experience = 0;
    player.Coins = 100;
    player.Gems = 10;
    player.WeaponID = 1;
    player.ArmorID = 2;
    player.TrinketID = 0;
    player.CardBackID = 0;
    player.PotionCounts = PlayerPotionCount{};
    // The same ids as the zones in RunTestContent, all unlocked, so a test can start any of them
    // without playing those before it. The progress entry gets its own id, 100 above the zone's:
    // zone 11 has entry 111.
    for (int zone : {1, 2, 3, 4, 5, 6, 7, 8, 11}) {
        player.PlayerZones.push_back(PlayerZone{100 + zone, zone, ZoneStatus::Unlocked});
    }
    player.PlayerQuest = PlayerQuest{};
    player.UnlockedTrinkets = "[0]";
    player.PurchasedCardBacks = "[0,1]";
    // The worn sword and vest count as already seen; other items, such as the Iron Axe with id 3,
    // are not in the list.
    player.SeenEquipment = "[1,2]";
    player.EnemiesList = "[]";
    player.ClaimedGiftsList = "[]";
    // Comes last, so that it works on a record whose fields above are already filled.
    player.FillInMissingKeys();
    return player;
}

// Base fixture for run tests. GoogleTest builds a new one for each test, so nothing held in it
// carries over from one test to the next. The references are shortcuts to objects reached through
// the sandbox, and the helpers below act on those same objects.
class RunTest : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, not of this list. random is
    // created first and then handed to the sandbox, and the references can be taken only once the
    // sandbox exists. Moving sandbox below one of them in the class would read it before it is
    // built.
    RunTest()
        : random(new ScriptedRandom(11)),
          sandbox(std::unique_ptr<Random>(random), sounds, exits, panels),
          world(sandbox.GetWorld()),
          catalogue(sandbox.Catalogue()),
          players(sandbox.Players()),
          gameflow(sandbox.Gameflow()),
          player(world.Get<InGamePlayerController>()),
          loot(world.Get<InGameLootController>()),
          events(world.Get<RunEvents>()),
          settings(sandbox.Settings()) {
        // An EXPECT, because GoogleTest's ASSERT macros contain a return and don't compile in a
        // constructor. If loading fails the test is marked as failed but still runs on.
        EXPECT_TRUE(catalogue.LoadDocument(RunTestContent()));
        // Only the address is passed. sender is declared before sandbox and so is destroyed after
        // it, which keeps the pointer valid for the sandbox's whole life.
        players.SetSender(&sender);
        // Tutorial keys as after the first runs: no first-time branch unless a test asks for it.
        for (const char* key : {"FIRST_TIME_DUNGEON_TUTORIAL", "FIRST_TIME_LOOT", "FIRST_TIME_REST", "FIRST_TIME_COMPLETE",
                                "FIRST_TIME_ENEMY", "FIRST_TIME_LOOT_SCREEN"}) {
            // Written at construction, so a test that wants a first-time branch can set its key
            // afterwards, before the step that reads it.
            settings.SetInt(key, 2);
        }
    }

    // Call this before anything that needs a player. The record is taken by value and moved on;
    // later changes must go through the returned reference or Current(), as a record the test kept
    // is a separate copy.
    Player& SetUpPlayer(Player record = RunTestPlayer()) {
        players.SetupPlayer(std::move(record), true);
        // Set-up may send by itself; clearing here lets tests count sends from a known zero.
        sender.sent.clear();
        return *players.GetCurrentPlayer();
    }
    // Dereferences without a check, so it needs a player from SetUpPlayer first.
    Player& Current() { return *players.GetCurrentPlayer(); }
    // The zone has to be one that the player has progress for; with the default record that means
    // 1 to 8 and 11.
    const PlayerZone& ZoneProgress(int zoneID) { return *players.GetPlayerZoneByZoneID(zoneID); }

    // Lays the zone out (a first pass) and deals; returns once the player may choose.
    void StartZone(int zoneID) {
        std::shared_ptr<const Zone> zone = catalogue.GetZoneByID(zoneID);
        // An ASSERT in a helper returns from the helper only. The calling test records the failure
        // and carries on with its next line, so the first message is the one to read.
        ASSERT_NE(zone, nullptr) << "no zone " << zoneID;
        // Reset, Setup and StartDungeon go in this order here and in StartDeck: the totals are
        // cleared before the new zone is laid out, and the zone is laid out before dealing starts.
        gameflow.ResetDungeonStats();
        ASSERT_TRUE(gameflow.Setup(*zone));
        gameflow.StartDungeon();
        // Dealing takes game time. Returning at the first choice means the caller finds the whole
        // deck in place and the buttons ready.
        ASSERT_TRUE(UntilChoice());
    }

    // A first pass with any deck, played as zone 1.
    void StartDeck(int deckID) {
        // Built by hand because no zone in the content uses decks 21 to 31. StartDeck(31) deals
        // three gear chests, while the run still counts as zone 1 leading to zone 2.
        Zone zone;
        zone.ZoneID = 1;
        zone.NextZoneID = 2;
        zone.DeckID = deckID;
        gameflow.ResetDungeonStats();
        ASSERT_TRUE(gameflow.Setup(zone));
        gameflow.StartDungeon();
        ASSERT_TRUE(UntilChoice());
    }

    // The limit is in seconds. Callers assert on the result, so a condition that never comes true
    // shows up as a failed test and not as a hang.
    bool RunUntil(const std::function<bool()>& done, double limit = 300.0) { return sandbox.RunUntil(done, limit); }
    // Until the controls are on again (state 4 or 6), the run ended in the town, or time runs out.
    bool UntilChoice(double limit = 300.0) {
        // Only active choice buttons end this wait. A player who dies gets no new choice, so use
        // PlayTopCard or a condition on the state where defeat is possible, or the wait lasts
        // until the limit.
        return RunUntil([&] { return gameflow.ChoiceButtonsActive(); }, limit);
    }
    bool UntilTown(double limit = 300.0) {
        // Compares with the count at the time of the call, so a return to town earlier in the same
        // test doesn't satisfy it. For the same reason, call it before the awaited return takes
        // place.
        const int before = gameflow.TownReturns();
        return RunUntil([&] { return gameflow.TownReturns() > before; }, limit);
    }
    // Game time, which moves only as the sandbox runs; take the difference of two readings to
    // measure a delay.
    double Now() { return sandbox.GetEngine().GameTime(); }
    void Advance(double seconds) { sandbox.RunFor(seconds); }

    // Flips the top card and plays it out until the next choice (or the end of the run).
    bool PlayTopCard() {
        // The wait below depends on this call switching the choice buttons off at once. If they
        // were still active, the condition would hold immediately and the card would count as
        // played before it had turned.
        gameflow.ContinueButton();
        return RunUntil([&] {
            // Defeat and the loot screen are ends of their own, where waiting for the buttons
            // would run into the limit. True therefore doesn't mean that the player survived;
            // check gameflow.state for that.
            return gameflow.ChoiceButtonsActive() || gameflow.state == RunState::Defeated ||
                   gameflow.state == RunState::LootScreen;
        });
    }

    // Needs a card left in the deck. The reference stays with the card it was taken from, so call
    // Top() again after a play to get the next one.
    EncounterCardController& Top() { return *gameflow.GetCurrentCard(); }

    // The recorders stand before sandbox because it is given them at construction, and members are
    // destroyed in reverse order, so they also outlive it.
    RecordingProfileSender sender;
    RecordingSoundCues sounds;
    RecordingRunExits exits;
    // Takes the sound recorder, so it has to be declared after it.
    RecordingRunPanels panels{sounds};
    // Not owned here: the sandbox holds it through a unique_ptr and deletes it. The raw pointer is
    // kept so that tests can script rolls, and it must not be deleted by hand.
    ScriptedRandom* random;
    RunSandbox sandbox;
    // This and the references below are bound to objects obtained from sandbox and are valid only
    // as long as it is.
    World& world;
    AssetStorage& catalogue;
    PlayerController& players;
    GameflowController& gameflow;
    InGamePlayerController& player;
    InGameLootController& loot;
    RunEvents& events;
    KeyValueStore& settings;
};

}  // namespace delvyn::test
