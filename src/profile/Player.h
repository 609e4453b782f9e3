#pragma once
// The whole of a player's progress, in the one JSON form used in memory, in the device copy and on
// the backend. Owned by the player service; everything else changes it only through that service.
//
// Strings that the backend may leave out are nullable (null and "" differ). Stats is the
// statistics' authoritative text; StatsDict is the same object kept parsed beside it, rebuilt
// from Stats whenever a record is read and written next to it on every save.
// The lists of ids (trinkets, card backs, seen gear, enemies) are held parsed (IdList) and stored
// as list-string text.
#include <optional>
#include <string>
#include <vector>

#include "common/IsoDate.h"
#include "platform/JsonFwd.h"
#include "profile/IdList.h"
#include "profile/PlayerPotionCount.h"
#include "profile/PlayerQuest.h"
#include "profile/PlayerZone.h"
#include "profile/StatsDictionary.h"

namespace delvyn {

struct Player {
    int PlayerID = 0;
    std::optional<std::string> PlayerName;
    int Level = 0;
    int Experience = 0;
    int ExperienceBoost = 0;
    int BaseDamage = 0;
    int DamageBoost = 0;
    int BaseHealth = 0;
    int HealthBoost = 0;
    int Coins = 0;
    int CoinBoost = 0;
    int Gems = 0;
    int Tickets = 0;
    int WeaponID = 0;
    int ArmorID = 0;
    int TrinketID = 0;
    int CardBackID = 0;
    DateTime CreationDate = IsoDate::MIN_VALUE;
    DateTime LastSync = IsoDate::MIN_VALUE;
    int LoginStreak = 0;
    DateTime LastLoginCollected = IsoDate::MIN_VALUE;
    int WatchedRewardedAds = 0;
    std::optional<std::string> GameCenterID;
    std::optional<std::string> PlayGamesID;
    std::optional<std::string> AppleUserID;
    std::optional<std::string> FBID;
    std::optional<PlayerPotionCount> PotionCounts;
    std::vector<PlayerZone> PlayerZones;
    std::optional<::delvyn::PlayerQuest> PlayerQuest;
    IdList UnlockedTrinkets;
    IdList PurchasedCardBacks;
    IdList SeenEquipment;
    std::optional<std::string> Stats;
    std::optional<StatsDictionary> StatsDict;
    IdList EnemiesList;
    IdList GoldenEnemiesList;
    std::optional<std::string> ClaimedGiftsList;
    int EndlessHighScore = 0;
    std::optional<std::string> Email;

    static constexpr int STARTING_WEAPON_ID = 1;
    static constexpr int STARTING_ARMOR_ID = 2;
    static constexpr int STARTING_TRINKET_ID = 0;

    // With no Stats text: a dictionary holding only "Enemies Defeated" = 0, and Stats rewritten
    // from it. Otherwise StatsDict is parsed from Stats; false (nothing changed) when it does not parse.
    bool UpdateStatsDict();
    void UpdateStatsString();
    // Adds every known statistic that is missing, unless the dictionary already has as many keys.
    void FillInMissingKeys();
    // The starting weapon and armour are seen, and the empty pocket (trinket 0, worn by a new
    // player) is owned, so that the trinket shop shows it as owned instead of a closed bag.
    void AddStartingEquipment();
    // Unless more than one card back is owned, the two free ones become the only ones, worn: 0.
    void AddCardBacks();

    // The first zone entry with that id, or nullptr.
    PlayerZone* FindPlayerZone(int zoneID);
    const PlayerZone* FindPlayerZone(int zoneID) const;

    // Stats text to a dictionary in the text's key order; nullopt unless it is an object of
    // whole numbers.
    static std::optional<StatsDictionary> ParseStats(const std::string& text);
    static std::string WriteStats(const StatsDictionary& stats);

    static const FieldTable<Player>& Fields();

    bool operator==(const Player&) const = default;
};

}  // namespace delvyn
