#pragma once
// The single owner of the current player record. It merges the device copy with the backend's at
// login, saves the record to the encrypted store after every change and sends it to the backend
// after the changes that matter, and offers every operation by which the rest of the game reads or
// changes the profile. A World service: PlayerController::Instance().
//
// Save (UpdateLocalPlayer): the daily checks run, LastSync is stamped, the JSON goes to the device
// copy (the encrypted store keeps the save before it as a second generation). Load: the latest
// save, else the one before it when the latest is damaged; a field that does not read goes back
// to its starting value (PlayerRecordReader). Send (UpdateServerPlayer): the device copy is read back and posted; an answer that forces
// the backend's record replaces the current player, which is then saved.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/LootType.h"
#include "content/PotionType.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "profile/AccountProblemNotice.h"
#include "profile/Player.h"
#include "profile/PlayerHooks.h"
#include "profile/ProfileSetupReport.h"
#include "profile/ProfileSender.h"
#include "profile/ScoreLeaderboard.h"

namespace delvyn {

class AssetStorage;
struct Loot;
struct Potion;
struct Trinket;

class PlayerController {
public:
    static constexpr const char* LOCAL_PLAYER = "LOCAL_PLAYER";
    static constexpr const char* PLAYER_ID = "playerID";
    static constexpr const char* NO_ACCOUNT_TEXT = "An error has occured retrieving your account. Please contact";
    static constexpr const char* NEWER_ON_SERVER_LINE = "NEWER VERSION ON SERVER!";

    // The notice shows NO_ACCOUNT_TEXT when the current player is asked for before one is set up.
    PlayerController(SecureStore& secureStore, KeyValueStore& settings, Clock& clock, const AssetStorage& catalogue,
                     AccountProblemNotice& accountProblems);
    ~PlayerController();
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    static PlayerController& Instance();

    PlayerHooks hooks;
    // Null: nothing is sent (no backend client yet).
    void SetSender(ProfileSender* profileSender) { sender = profileSender; }
    // Shown after NO_ACCOUNT_TEXT on the account problem notice.
    void SetSupportEmail(std::string email) { supportEmail = std::move(email); }
    const std::string& SupportEmail() const { return supportEmail; }

    // Start-up and persistence.
    void SetupPlayer(std::optional<Player> backendPlayer, bool forceUpdate);
    std::optional<Player> LoadLocalPlayer() const;
    // What the last SetupPlayer found and took.
    const ProfileSetupReport& LastSetup() const { return lastSetup; }
    void UpdateLocalPlayer();
    void UpdateServerPlayer();
    // The current player; null (after the account problem notice) before one is set up.
    Player* GetCurrentPlayer();
    bool HasCurrentPlayer() const { return currentPlayer.has_value(); }
    // The current player or null, without the notice: for readers that have a fallback.
    const Player* PeekPlayer() const { return currentPlayer ? &*currentPlayer : nullptr; }

    // Currencies and progress.
    void AddCoinsToPlayer(int coinsAmount);
    void RemoveCoinsFromPlayer(int coinsAmount);
    void AddGemsToPlayer(int gemsAmount);
    void AddTicketsToPlayer(int ticketsAmount);
    void AddExperienceToPlayer(int experience);
    void UpdateHighScore(int score);
    ScoreLeaderboard GetScoreboardEntry() const;
    // Refreshes the town's quest markers, saves, and sends when hitServer is set.
    void UpdateQuests(bool hitServer);
    // Pays the catalogue quest's reward (coins, gems or potions, each saved and sent), records
    // its completion and counts "Quests Completed". False, with nothing paid, for an id the
    // catalogue does not hold or without a player.
    bool CompleteQuestOnPlayer(int questID);
    // Asks the town's quest markers to follow the board: a quest to claim, the day's first look.
    void CheckExclaimationPoints();

    // Zones. A zone id without an entry is not counted, finished or unlocked.
    PlayerZone* GetPlayerZoneByZoneID(int zoneID);
    int AddAttemptToPlayerZone(int zoneID);
    void AddCoinsToPlayerZone(int coinsAmount, int zoneID);
    void AddLootToPlayerZone(int lootAmount, int zoneID);
    void FinishPlayerZone(int zoneID);
    // Does not save: the caller does.
    void UnlockZone(int zoneID);

    // Statistics.
    void AddToStat(std::string_view statKey, int addAmount);
    void SetStat(std::string_view statKey, int setAmount);
    const std::optional<StatsDictionary>& GetStats() const;
    int GetStatByName(std::string_view name);

    // Gear. lType 0 is the weapon, any other value the armour.
    Loot GetPlayerLootByType(LootType lootType, int currentBoost) const;
    int GetPlayerDamageWithoutBoost() const;
    int GetPlayerHealthWithoutBoost() const;
    int GetDamageBoost(int boost) const;
    int GetHealthBoost(int boost) const;
    int GetPlayerDamageWithBoost(int currentBoost) const;
    int GetPlayerHealthWithBoost(int currentBoost) const;
    // The worn gear's catalogue value plus the worn trinket's bonus (TrinketController).
    int GetPlayerBaseDamage() const;
    int GetPlayerBaseHealth() const;
    int GetUpgradeCost(int lType, int boost) const;
    void SetPlayerBoost(int lType, int boost);
    void UpdatePlayerLoot(const Loot& loot);
    // Not saved until the next save.
    void SeeEquipmentByID(int id);
    std::vector<int> GetSeenEquipment() const;
    bool HasSeenEquipByID(int id) const;

    // Potions.
    int GetPlayerPotionCountByType(PotionType potType) const;
    void UsePotionByType(PotionType potType);
    void AddPotionsToPlayer(PotionType pType, int amount);
    void BuyPotionByType(const Potion& potion, int amount, bool withGems);

    // The permanent boosts (levels 0..100, +10 % each): experience won and coins found.
    int GetCurrentExpBoost() const;
    float GetCurrentExpBoostMultiplier() const;
    // boost x 10; the owned level x 10 when boost is 0.
    float GetCurrentExpBoostPercent(int boost) const;
    int GetExpBoostCost(int boost) const;
    int GetExpBoostCostGems(int boost) const;
    // Stores the level (clamped to 0..100), saves and sends.
    void SetPlayerExpBoost(int boostAmount);
    int GetCurrentCoinBoost() const;
    float GetCurrentCoinBoostMultiplier() const;
    float GetCurrentCoinBoostPercent(int boost) const;
    int GetCoinBoostCost(int boost) const;
    int GetCoinBoostCostGems(int boost) const;
    void SetPlayerCoinBoost(int boostAmount);

    // Trinkets, enemies, gifts.
    void BuyTrinketByID(const Trinket& trinket);
    std::vector<int> GetEquippedTrinketIDs() const;
    void EquipTrinketByID(int id);
    void AddSeenEnemyByID(int enemyID);
    bool SeenEnemy(int enemyID) const;
    bool SeenGoldenEnemy(int enemyID) const;
    void AddDefeatedGoldenEnemyByID(int enemyID);
    int GetTotalGoldenEnemies() const;
    bool IsLastGolden() const;
    void AddGiftToPlayer(const std::string& giftName);
    bool HasGiftByGiftName(const std::string& giftName) const;

    // Card backs: the owned ids (empty before a player is set up or when the list is unreadable);
    // adding one already owned changes nothing; each change is saved and sent.
    std::vector<int> GetOwnedCardBacks() const;
    void AddCardBackToPlayer(int newID);
    void ChangeCardBack(int id);

private:
    static void Repair(Player& player);
    // The device copy and how it read (see ProfileSetupReport::DeviceCopy).
    std::optional<Player> ReadDeviceCopy(ProfileSetupReport::DeviceCopy& state) const;
    // The LastSync of a save: now, or just after the previous stamp when now is not later.
    DateTime NextSyncStamp(DateTime previous) const;
    // Stamps LastSync and writes the record's text to the encrypted store.
    void WriteDeviceCopy();
    void OnSyncAnswer(const Player& backendPlayer, bool forceUpdate);
    std::shared_ptr<const Loot> EquippedLoot(LootType lootType) const;
    PlayerPotionCount& PotionCounts();
    void LogUnreadableList(const char* field) const;

    SecureStore& secureStore;
    KeyValueStore& settings;
    Clock& clock;
    const AssetStorage& catalogue;
    AccountProblemNotice& accountProblems;
    ProfileSender* sender = nullptr;
    std::string supportEmail;

    std::optional<Player> currentPlayer;
    ProfileSetupReport lastSetup;
    // Set while a save runs the daily checks; a send they ask for waits for the write.
    bool saving = false;
    bool sendAfterSave = false;
    // The saved text, kept between saves so that its capacity is reused.
    std::string saveText;
    // Lets a sync answer that arrives after this service is gone do nothing.
    std::shared_ptr<PlayerController*> alive;
};

}  // namespace delvyn
