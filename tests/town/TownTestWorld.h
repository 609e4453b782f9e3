#pragma once
// A whole game world (shell, run, online services, town) with a small campaign catalogue, a
// player set up by hand and a manual clock the test fast-forwards. The landing screen's start-up
// is stopped, so nothing logs in behind the test's back; the town's hooks into features not in the
// game yet are recorded by the test where it needs them.
//
// Dungeons (zones in map order; unlock zone first):
//   1 Cellars   zones 1, 2, 3 (boss)      open from the start
//   2 Duvezor Mire  zones 4, 5               needs zone 3 complete or level 9; 300 coins or 25 gems
//   3 Peaks     zone 6                    needs zone 5 complete or level 16; 1,200 coins or 60 gems
//   4 Void      zone 7                    needs zone 99, which no player has
// Decks: 1 = rat, rat, coin chest, campfire; 2 = rat, coin chest; 3..7 = rat, rat.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "content/AssetStorage.h"
#include "online/NewLandingPageController.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/headless/ManualClock.h"
#include "profile/PlayerController.h"
#include "profile/RecordingProfileSender.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"
#include "town/DungeonPlateController.h"
#include "town/DungeonZoneSelectController.h"
#include "town/PortalController.h"
#include "town/PortalTransitionController.h"
#include "town/TownController.h"
#include "app/GameFlow.h"
#include "town/TownEvents.h"
#include "town/TownHooks.h"
#include "town/TownTutorialState.h"
#include "town/ZoneMapController.h"

namespace delvyn::test {

inline Json TownTestContent() {
    return Json::parse(R"({
        "loot": [
            {"LootID": 1, "Name": "Rusty Sword", "Rarity": 0, "Value": 5, "LootType": 0, "WeaponType": 1, "Damage": 10},
            {"LootID": 2, "Name": "Cloth Vest", "Rarity": 0, "Value": 5, "LootType": 1, "Health": 40}
        ],
        "lootGroups": [], "statuses": [], "quests": [],
        "decks": [
            {"deckID": 1, "cardsListString": "[100,100,200,300]"},
            {"deckID": 2, "cardsListString": "[100,200]"},
            {"deckID": 3, "cardsListString": "[100,100]"},
            {"deckID": 4, "cardsListString": "[100,100]"},
            {"deckID": 5, "cardsListString": "[100,100]"},
            {"deckID": 6, "cardsListString": "[100,100]"},
            {"deckID": 7, "cardsListString": "[100,100]"}
        ],
        "cards": [
            {"CardID": 100, "CardName": "Rat", "CardType": 0, "Health": 10, "Damage": 3, "ExperienceGiven": 4},
            {"CardID": 200, "CardName": "Coin Chest", "CardType": 1, "CurrencyMin": 10, "CurrencyMax": 11,
             "CurrencyChance": 100, "EquipmentChance": 0},
            {"CardID": 300, "CardName": "Campfire", "CardType": 2, "HealthRecover": 25}
        ],
        "trinkets": [{"TrinketID": 0, "Name": "Empty Pocket", "TrinketType": 0}],
        "dungeons": [
            {"DungeonID": 1, "DungeonName": "Cellars", "DefaultUnlocked": true, "PlayerLevelRequired": 1,
             "ZoneRequired": 1, "UnlockZone": 1, "SongList": "[\"cellar_roots\",\"cellar_drips\"]", "Zones": [
                {"ZoneID": 1, "NextZoneID": 2, "DeckID": 1},
                {"ZoneID": 2, "NextZoneID": 3, "DeckID": 2},
                {"ZoneID": 3, "NextZoneID": 3, "DeckID": 3, "ZoneType": 1}
            ]},
            {"DungeonID": 2, "DungeonName": "Duvezor Mire", "PlayerLevelRequired": 9, "ZoneRequired": 3, "UnlockZone": 4,
             "CoinsRequired": 300, "GemsRequired": 25, "Zones": [
                {"ZoneID": 4, "NextZoneID": 5, "DeckID": 4},
                {"ZoneID": 5, "NextZoneID": 5, "DeckID": 5, "ZoneType": 1}
            ]},
            {"DungeonID": 3, "DungeonName": "Peaks", "PlayerLevelRequired": 16, "ZoneRequired": 5, "UnlockZone": 6,
             "CoinsRequired": 1200, "GemsRequired": 60, "Zones": [
                {"ZoneID": 6, "NextZoneID": 6, "DeckID": 6, "ZoneType": 1}
            ]},
            {"DungeonID": 4, "DungeonName": "Void", "PlayerLevelRequired": 1, "ZoneRequired": 99, "UnlockZone": 7,
             "CoinsRequired": 10, "GemsRequired": 1, "Zones": [
                {"ZoneID": 7, "NextZoneID": 7, "DeckID": 7, "ZoneType": 1}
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

// Level 5 with dungeon 1's first zone complete and its second open; everything else locked.
inline Player TownTestPlayer() {
    Player player;
    player.PlayerID = 21;
    player.PlayerName = "Orla";
    player.Level = 5;
    player.Coins = 300;
    player.Gems = 10;
    player.WeaponID = 1;
    player.ArmorID = 2;
    player.PotionCounts = PlayerPotionCount{};
    player.PlayerZones = {PlayerZone{101, 1, ZoneStatus::Complete, 3}, PlayerZone{102, 2, ZoneStatus::Unlocked, 0},
                          PlayerZone{103, 3, ZoneStatus::Locked},      PlayerZone{104, 4, ZoneStatus::Locked},
                          PlayerZone{105, 5, ZoneStatus::Locked},      PlayerZone{106, 6, ZoneStatus::Locked},
                          PlayerZone{107, 7, ZoneStatus::Locked}};
    player.PlayerQuest = PlayerQuest{};
    player.UnlockedTrinkets = "[0]";
    player.PurchasedCardBacks = "[0,1]";
    player.SeenEquipment = "[1,2]";
    player.EnemiesList = "[]";
    player.ClaimedGiftsList = "[]";
    // Already counted today (the manual clock's day): no calendar on arrival unless a test says so.
    player.LoginStreak = 3;
    player.LastLoginCollected = DateTime(ManualClock::DEFAULT_DAY);
    player.FillInMissingKeys();
    return player;
}

class TownTest : public testing::Test {
protected:
    TownTest()
        : app(MakeMemoryPlatform(17), AppOptions{}),
          world(app.GetWorld()),
          catalogue(world.Get<AssetStorage>()),
          players(world.Get<PlayerController>()),
          settings(world.Get<KeyValueStore>()),
          clock(dynamic_cast<ManualClock&>(world.Get<Clock>())),
          hooks(world.Get<TownHooks>()),
          events(world.Get<TownEvents>()),
          flow(world.Get<GameFlow>()),
          town(world.Get<TownController>()),
          select(world.Get<DungeonZoneSelectController>()),
          portal(select.GetPortal()),
          confirm(world.Get<PotionConfirmMenuController>()) {
        if (auto* landing = world.TryGet<NewLandingPageController>()) {
            landing->StopAllSequences();
            landing->GetNode()->SetActive(false);
        }
        // The backend's content arrives first; the test's own replaces it.
        EXPECT_TRUE(RunUntil([&] { return catalogue.IsDBReady(); }, 10.0));
        EXPECT_TRUE(catalogue.LoadDocument(TownTestContent()));
        players.SetSender(&sender);
        // Past the first visit unless a test says otherwise.
        settings.SetInt(TownTutorialState::FIRST_TIME_IN_TOWN_TUTORIAL, 2);
        settings.SetInt(TownTutorialState::FIRST_TIME_BACK_TUTORIAL, 1);
    }

    Player& SetUpPlayer(Player record = TownTestPlayer()) {
        players.SetupPlayer(std::move(record), true);
        sender.sent.clear();
        return *players.GetCurrentPlayer();
    }
    Player& Current() { return *players.GetCurrentPlayer(); }

    void Advance(double seconds) { app.RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& done, double limit = 60.0) {
        return app.GetEngine().RunUntil(done, limit, app.GetPlatform().advanceClock);
    }

    // Opens the dungeon selection from the town's portal and lets the panel land.
    void OpenDungeonSelect() {
        town.ShowDungeonSelect();
        Advance(1.0);
        ASSERT_TRUE(select.Root().ActiveInHierarchy());
    }
    DungeonPlateController* Plate(int dungeonID) const {
        for (const auto& plate : select.Plates()) {
            if (plate->GetDungeon().DungeonID == dungeonID) return plate.get();
        }
        return nullptr;
    }
    // Chooses an open dungeon's plate and waits for its zone map.
    void ChooseDungeon(int dungeonID) {
        DungeonPlateController* plate = Plate(dungeonID);
        ASSERT_NE(plate, nullptr);
        ASSERT_EQ(plate->GetState(), DungeonPlateController::State::Open);
        plate->ChooseDungeon();
        ASSERT_TRUE(RunUntil([&] { return select.IsOnZoneMap(); }, 10.0));
    }
    ZoneButtonController& ZoneButton(int dungeonID, int zoneID) const {
        return *select.GetZoneMap(dungeonID)->ButtonForZone(zoneID);
    }

    RecordingProfileSender sender;
    GameApp app;
    World& world;
    AssetStorage& catalogue;
    PlayerController& players;
    KeyValueStore& settings;
    ManualClock& clock;
    TownHooks& hooks;
    TownEvents& events;
    GameFlow& flow;
    TownController& town;
    DungeonZoneSelectController& select;
    PortalController& portal;
    PotionConfirmMenuController& confirm;
};

}  // namespace delvyn::test
