#pragma once
// A world with a small campaign catalogue, in-memory stores, a manual clock and a player service
// whose sends are recorded: enough to drive every profile rule.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/WorldBuilder.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "platform/Json.h"
#include "platform/World.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/MemorySecureStore.h"
#include "platform/headless/SeededRandom.h"
#include "profile/PlayerController.h"
#include "profile/RecordingAccountProblemNotice.h"
#include "profile/RecordingProfileSender.h"

namespace delvyn::test {

// Weapon 1 (damage 20) and armour 2 (health 20) are the starting gear; 14 and 22 are better ones.
// Zones 1 -> 2 -> 3, and 3 unlocks itself. Levels 1..5 require 30, 40, 50, 80, 120 experience.
// Trinkets: 1 without effect, 2 damage x1.25, 3 health x1.5. Three enemy cards and one chest.
inline Json ProfileTestContent() {
    // Each call parses a fresh document, so a test may add rows to its copy and load that without
    // affecting others. The zones name decks 1 to 3 while the deck list is empty, so a test that
    // needs deck contents must supply them.
    return Json::parse(R"({
        "loot": [
            {"LootID": 1, "Name": "Rusty Sword", "Rarity": 0, "Value": 5, "InGameImage": "icons/sword",
             "InGameImageKey": "sword", "LootType": 0, "WeaponType": 1, "Damage": 20, "Description": "Old",
             "StatusID": 3},
            {"LootID": 2, "Name": "Cloth Vest", "Rarity": 0, "Value": 5, "LootType": 1, "Health": 20},
            {"LootID": 14, "Name": "War Axe", "Rarity": 2, "Value": 90, "LootType": 0, "WeaponType": 3, "Damage": 35},
            {"LootID": 22, "Name": "Mail", "Rarity": 1, "Value": 70, "LootType": 1, "Health": 50}
        ],
        "lootGroups": [], "statuses": [], "decks": [], "quests": [],
        "cards": [
            {"CardID": 100, "CardType": 0, "Health": 10, "Damage": 2},
            {"CardID": 101, "CardType": 0, "Health": 12, "Damage": 3},
            {"CardID": 102, "CardType": 0, "Health": 30, "Damage": 6},
            {"CardID": 200, "CardType": 1}
        ],
        "trinkets": [
            {"TrinketID": 1, "Name": "Pebble", "TrinketType": 0},
            {"TrinketID": 2, "Name": "Fang", "Cost": 40, "TrinketType": 1, "DamageMultiplier": 1.25},
            {"TrinketID": 3, "Name": "Shell", "Cost": 60, "TrinketType": 2, "HealthMultiplier": 1.5}
        ],
        "dungeons": [
            {"DungeonID": 1, "DungeonName": "Crypt", "Zones": [
                {"ZoneID": 1, "NextZoneID": 2, "DeckID": 1},
                {"ZoneID": 2, "NextZoneID": 3, "DeckID": 2},
                {"ZoneID": 3, "NextZoneID": 3, "DeckID": 3}
            ]}
        ],
        "potions": [
            {"PotionID": 1, "PotionName": "Berserker", "PotionType": 0, "CurrentPrice": 5, "SalePrice": 5},
            {"PotionID": 7, "PotionName": "Fortune", "PotionType": 6, "CurrentPrice": 8, "SalePrice": 8}
        ],
        "backgrounds": [], "cardBacks": [], "cardBases": [], "cardImages": [], "cardInserts": [],
        "levelups": [
            {"LevelUpID": 1, "Level": 1, "ExperienceRequired": 30},
            {"LevelUpID": 2, "Level": 2, "ExperienceRequired": 40},
            {"LevelUpID": 3, "Level": 3, "ExperienceRequired": 50},
            {"LevelUpID": 4, "Level": 4, "ExperienceRequired": 80},
            {"LevelUpID": 5, "Level": 5, "ExperienceRequired": 120}
        ],
        "cardInsertBackgrounds": [], "trinketBags": [], "gifts": [],
        "version": {"VersionNumID": 1, "VersionNum": "1.0"}
    })");
}

// Days fall in March 2024. The hour is added as a duration, so 24 or more runs into the next day:
// At(9, 30) is 06:00 on the 10th.
inline DateTime At(int day, int hour) {
    return DateTime(std::chrono::sys_days{std::chrono::year{2024} / 3 / day} + std::chrono::hours{hour});
}

// A grown player as the backend would hand it over: repaired statistics, zone 1 open.
inline Player SamplePlayer(int playerID = 7) {
    Player player;
    player.PlayerID = playerID;
    player.PlayerName = "Ayla";
    player.Level = 3;
    player.Experience = 40;
    player.Coins = 500;
    player.Gems = 100;
    player.Tickets = 3;
    player.WeaponID = 1;
    player.ArmorID = 2;
    player.TrinketID = 1;
    player.CardBackID = 1;
    // Three hours before the fixture's clock, which starts at At(9, 12).
    player.LastSync = At(9, 9);
    player.PotionCounts = PlayerPotionCount{};
    // The second number in each entry matches a ZoneID in the catalogue above.
    player.PlayerZones = {PlayerZone{11, 1, ZoneStatus::Unlocked}, PlayerZone{12, 2, ZoneStatus::Locked},
                          PlayerZone{13, 3, ZoneStatus::Locked}};
    player.PlayerQuest = PlayerQuest{};
    player.UnlockedTrinkets = "[1]";
    player.PurchasedCardBacks = "[0,1]";
    player.SeenEquipment = "[1,2]";
    player.EnemiesList = "[100]";
    player.ClaimedGiftsList = "[]";
    // Called last, so that it works on the finished record and fills only what the assignments
    // above left out.
    player.FillInMissingKeys();
    return player;
}

class ProfileTest : public testing::Test {
protected:
    // Members are initialised in declaration order, whatever the order of this list. The catalogue
    // service is added before the player service, and both exist before the body runs.
    ProfileTest()
        : clock(At(9, 12)),
          build(world, {clock, random, settings, &secure}),
          log(world.Get<DebugLog>()),
          catalogue(build.WithCatalogue("1.0.0").Catalogue()),
          controller(build.WithPlayers(accountProblems).Players()) {
        // ASSERT macros cannot be used in a constructor because they return from the function, so
        // a failed load is recorded and the test still goes on.
        EXPECT_TRUE(catalogue.LoadDocument(ProfileTestContent()));
        controller.SetSender(&sender);
        controller.SetSupportEmail("help@delvyn.test");
    }

    // Installs a player as a first login would, then forgets what that set-up saved and sent.
    Player& SetUpPlayer(Player player = SamplePlayer()) {
        controller.SetupPlayer(std::move(player), false);
        sender.sent.clear();
        // The store's write count is not reset, so the current total is kept as a baseline. It
        // must be taken after SetupPlayer, or the set-up's own writes would count as the test's.
        writesBefore = secure.WriteCount();
        return *controller.GetCurrentPlayer();
    }

    // Counts writes to the secure store under any key. Without a SetUpPlayer call the baseline is
    // 0 and the result covers everything since construction.
    int SavesSinceSetUp() const { return secure.WriteCount() - writesBefore; }

    // Reads the stored text itself rather than asking the controller, so it shows what was really
    // saved. Empty means nothing is stored under the key; unreadable text fails the test with the
    // reader's message.
    std::optional<Player> DeviceCopy() const {
        std::optional<std::string> text = secure.Get(PlayerController::LOCAL_PLAYER);
        if (!text) return std::nullopt;
        Player player;
        std::string error;
        EXPECT_TRUE(ReadRecordText(*text, player, &error)) << error;
        return player;
    }

    // The stores outlive the world, whose services hold on to them.
    ManualClock clock;
    MemorySecureStore secure;
    MemoryKeyValueStore settings;
    SeededRandom random{1};
    RecordingProfileSender sender;
    RecordingAccountProblemNotice accountProblems;
    // Members are destroyed in reverse order, so the world must stay below the stores, the sender
    // and the notice it uses.
    World world;
    WorldBuilder build;  // the profile's services alone: no frame loop
    // These references are bound through world and build and must stay declared after them.
    DebugLog& log;
    AssetStorage& catalogue;
    PlayerController& controller;
    int writesBefore = 0;
};

}  // namespace delvyn::test
