#pragma once
// The profile the benchmarks save, load and read: a player late in a large campaign.
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/ListString.h"
#include "profile/Player.h"
#include "profile/PlayerStatistics.h"

namespace delvyn {

// A player late in the game: every zone of a large campaign played, most gear seen, the whole
// bestiary met, years of quests and gifts. `zones` makes the campaign larger still.
inline Player GrownPlayer(int zones = 120) {
    Player player;
    player.PlayerID = 123456;
    player.PlayerName = "Longtime Delver";
    player.Level = 80;
    player.Experience = 12345;
    player.Coins = 2'000'000;
    player.Gems = 40'000;
    player.Tickets = 900;
    player.WeaponID = 180;
    player.ArmorID = 181;
    player.DamageBoost = 3;
    player.HealthBoost = 3;
    player.GameCenterID = "G:1234567890";
    player.PlayGamesID = "g12345678901234567890";
    player.AppleUserID = "001234.abcdef0123456789abcdef0123456789.1234";
    player.FBID = "10223344556677889";
    player.Email = "delver@example.com";
    player.PotionCounts = PlayerPotionCount{1, 40, 40, 40, 40, 40, 40, 40};
    for (int zone = 1; zone <= zones; ++zone) {
        player.PlayerZones.push_back(PlayerZone{1000 + zone, zone, ZoneStatus::Complete, 40, 250'000, 90});
    }
    player.PlayerQuest = PlayerQuest{77, 10, 3, 20, 1, 30, 0};
    std::vector<int> completed, seen, enemies, trinkets;
    for (int i = 0; i < 1500; ++i) completed.push_back(1 + i % 90);
    for (int i = 1; i <= 200; ++i) seen.push_back(i);
    for (int i = 1; i <= 250; ++i) enemies.push_back(1000 + i);
    for (int i = 1; i <= 40; ++i) trinkets.push_back(i);
    player.PlayerQuest->CompletedQuestsList = CompactIntArray(completed);
    player.SeenEquipment = CompactIntArray(seen);
    player.EnemiesList = CompactIntArray(enemies);
    player.GoldenEnemiesList = CompactIntArray(enemies);
    player.UnlockedTrinkets = CompactIntArray(trinkets);
    player.PurchasedCardBacks = CompactIntArray({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    std::vector<std::string> gifts;
    gifts.reserve(60);
    for (int i = 0; i < 60; ++i) gifts.push_back("Seasonal Gift " + std::to_string(i));
    player.ClaimedGiftsList = CompactStringArray(gifts);
    player.FillInMissingKeys();
    for (std::string_view name : PlayerStatistics::ALL) (*player.StatsDict)[name] = 987'654;
    player.UpdateStatsString();
    return player;
}

}  // namespace delvyn
