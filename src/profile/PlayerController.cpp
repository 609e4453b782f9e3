/*
 * Holds the current player record and carries every change made through it to the device and the
 * backend. SetupPlayer chooses between the device copy and the backend's record, repairs the
 * winner, saves it and sends it. After that a method changes the record in memory, calls
 * UpdateLocalPlayer to save it and, for some changes, UpdateServerPlayer. That order matters,
 * because a send reads back the saved device copy, not the record in memory. Without a record the
 * changing methods do nothing.
 */
#include "profile/PlayerController.h"

#include <algorithm>
#include <limits>

#include "common/DebugLog.h"
#include "common/GameMath.h"
#include "platform/EmptyHook.h"
#include "content/AssetStorage.h"
#include "content/Loot.h"
#include "content/Potion.h"
#include "content/Quest.h"
#include "content/Trinket.h"
#include "platform/Json.h"
#include "platform/World.h"
#include "profile/BoostMath.h"
#include "profile/GearUpgradeMath.h"
#include "profile/ListStrings.h"
#include "profile/PlayerRecordReader.h"
#include "profile/PlayerRecordText.h"
#include "profile/PlayerStatistics.h"
#include "profile/PotionController.h"
#include "profile/TrinketController.h"

namespace delvyn {

namespace {

// Sums that could leave the int range stop at its ends instead of wrapping.
int ClampedSum(long long a, long long b) {
    // Added as long long so that the sum itself cannot wrap before it is clamped: 2147483647 plus
    // 1 gives 2147483648 here and 2147483647 on return.
    long long sum = a + b;
    sum = std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return static_cast<int>(sum);
}

// Called with negative amounts to get the sum spent: -50 gives 50. The lowest int has no positive
// twin, so -2147483648 gives 2147483647.
int Magnitude(int value) { return ClampedSum(0, -static_cast<long long>(value)); }

}  // namespace

// The alive member is a shared pointer to this controller's address. UpdateServerPlayer hands out
// weak copies of it, which is how a late answer can tell whether the controller still exists.
PlayerController::PlayerController(SecureStore& secure, KeyValueStore& plainSettings, Clock& gameClock,
                                   const AssetStorage& content, AccountProblemNotice& notice)
    : secureStore(secure),
      settings(plainSettings),
      clock(gameClock),
      catalogue(content),
      accountProblems(notice),
      alive(std::make_shared<PlayerController*>(this)) {}

PlayerController::~PlayerController() = default;

PlayerController& PlayerController::Instance() { return delvyn::Instance<PlayerController>(); }

// ---- Start-up and persistence ----

void PlayerController::SetupPlayer(std::optional<Player> backendPlayer, bool forceUpdate) {
    lastSetup = ProfileSetupReport{};
    std::optional<Player> local = ReadDeviceCopy(lastSetup.deviceCopy);
    std::optional<Player> chosen = local;
    bool takeBackend = false;
    if (backendPlayer) {
        const bool newer = local && backendPlayer->LastSync > local->LastSync;
        if (newer) AddToLog(NEWER_ON_SERVER_LINE);
        // The backend's record wins if there is no device copy, if it was stamped later, if the
        // caller forces it, or if it belongs to another player. With equal stamps and the same id
        // the device copy stays: 10:00 from the backend loses to 10:05 on the device, and 10:00 to
        // 10:00 as well.
        takeBackend = !local || newer || forceUpdate || backendPlayer->PlayerID != local->PlayerID;
    }
    if (takeBackend) chosen = std::move(backendPlayer);
    lastSetup.tookBackend = takeBackend;
    currentPlayer = std::move(chosen);
    // Neither source gave a record, so nothing is repaired, saved or sent, and the quest hooks do
    // not run.
    if (!currentPlayer) return;

    settings.SetInt(PLAYER_ID, currentPlayer->PlayerID);
    // Repaired before the first save, so that the device copy and the send that follows already
    // hold the filled-in fields.
    Repair(*currentPlayer);
    UpdateLocalPlayer();
    UpdateServerPlayer();
    if (hooks.loadPlayerQuests) hooks.loadPlayerQuests();
    else ReportEmptyHook("PlayerHooks::loadPlayerQuests");
    if (hooks.refreshQuestMarkers) hooks.refreshQuestMarkers();
    else ReportEmptyHook("PlayerHooks::refreshQuestMarkers");
}

// Reads the copy afresh and leaves currentPlayer alone; how the copy was found is dropped here,
// while SetupPlayer keeps it in its report.
std::optional<Player> PlayerController::LoadLocalPlayer() const {
    ProfileSetupReport::DeviceCopy state = ProfileSetupReport::DeviceCopy::None;
    return ReadDeviceCopy(state);
}

// Tries the latest sealed save, then the one before it, and turns to the plain settings only if
// there is no latest sealed save at all. The state argument tells the caller which case applied.
std::optional<Player> PlayerController::ReadDeviceCopy(ProfileSetupReport::DeviceCopy& state) const {
    using DeviceCopy = ProfileSetupReport::DeviceCopy;
    bool damaged = false;
    for (SecureStore::Generation generation : {SecureStore::Generation::Current, SecureStore::Generation::Previous}) {
        const bool latest = generation == SecureStore::Generation::Current;
        SealedValue sealed = secureStore.Open(LOCAL_PLAYER, generation);
        if (sealed.outcome == StoredOutcome::Absent) {
            // Without a latest save there is no older one worth more than the other copies.
            if (latest) break;
            continue;
        }
        // A value that does not open and one that opens but is refused by the record reader end
        // alike: both fall through to the damaged mark, and the loop goes on to the older save.
        if (sealed.Opened()) {
            std::optional<Player> player = PlayerRecordReader::Read(sealed.value, "LOCAL PLAYER");
            if (player) {
                state = latest ? DeviceCopy::Current : DeviceCopy::Previous;
                if (!latest) AddToLog("LOCAL PLAYER DAMAGED: CARRYING ON FROM THE SAVE BEFORE IT");
                return player;
            }
        }
        damaged = true;
    }
    // A damaged save stops here and does not fall back to the plain settings. The state is
    // Damaged, not None, so the caller can tell a lost record from a device that never had one.
    if (damaged) {
        AddToLog("LOCAL PLAYER DAMAGED: NO GENERATION OF IT READS");
        state = DeviceCopy::Damaged;
        return std::nullopt;
    }
    // Earlier versions of the game kept the record in the plain settings.
    state = DeviceCopy::None;
    if (!settings.HasKey(LOCAL_PLAYER)) return std::nullopt;
    std::optional<Player> player = PlayerRecordReader::Read(settings.GetString(LOCAL_PLAYER), "LOCAL PLAYER");
    // A plain copy that reads counts as Current. One that does not read leaves the state at None.
    if (player) state = DeviceCopy::Current;
    return player;
}

void PlayerController::UpdateLocalPlayer() {
    // A daily check that changes the profile through this service saves inside this save; the
    // outer save writes its change anyway.
    if (!currentPlayer || saving) return;
    saving = true;
    if (hooks.loginStreakCheck) hooks.loginStreakCheck(*currentPlayer);
    else ReportEmptyHook("PlayerHooks::loginStreakCheck");
    if (hooks.dailyRewardsCheck) hooks.dailyRewardsCheck(*currentPlayer);
    else ReportEmptyHook("PlayerHooks::dailyRewardsCheck");
    // Cleared before the postponed send below, which would otherwise only be postponed again.
    saving = false;
    WriteDeviceCopy();
    // A send asked for by a daily check goes out once its change is on the device.
    if (sendAfterSave) {
        // Cleared before the call, because an answer that comes back during the send can save
        // again and would find the flag still set.
        sendAfterSave = false;
        UpdateServerPlayer();
    }
}

// The caller must have made sure that there is a current record. The stamp is set first so that it
// is part of the text written.
void PlayerController::WriteDeviceCopy() {
    currentPlayer->LastSync = NextSyncStamp(currentPlayer->LastSync);
    PlayerRecordText::Write(*currentPlayer, saveText);
    // On failure the plain copy below is not deleted, since it may be the only one that can still
    // be read.
    if (!secureStore.Set(LOCAL_PLAYER, saveText)) {
        AddToLog("UNABLE TO SAVE LOCAL PLAYER");
        return;
    }
    // Once the encrypted copy is written, an old plain copy is only a stale duplicate.
    if (settings.HasKey(LOCAL_PLAYER)) settings.DeleteKey(LOCAL_PLAYER);
}

DateTime PlayerController::NextSyncStamp(DateTime previous) const {
    // The later LastSync wins a merge, so every save must stamp a later one than the save before,
    // even within one millisecond or when the record came stamped by a clock ahead of ours (the
    // backend stamps a new account with its own clock).
    const DateTime now = clock.UtcNow();
    // At the top of the date range there is no later stamp to give, and adding a millisecond would
    // leave the range.
    if (previous >= IsoDate::MAX_VALUE) return IsoDate::MAX_VALUE;
    // If the last save was stamped 12:00:00.500 and the clock still says .500, or has fallen back
    // to 11:59, the result is 12:00:00.501. With the clock at 12:00:02 it is 12:00:02.
    return std::max(now, previous + std::chrono::milliseconds{1});
}

void PlayerController::UpdateServerPlayer() {
    if (!sender) return;
    // Inside a save the device copy is still the old one, so the request is only noted and
    // UpdateLocalPlayer sends once it has written.
    if (saving) {
        sendAfterSave = true;
        return;
    }
    // The device copy as it was last saved: a change saved after this goes with the next send.
    std::optional<Player> saved = LoadLocalPlayer();
    if (!saved) return;
    // The answer may come after this controller is gone. The callback therefore holds only a weak
    // token, and an answer whose token no longer locks is dropped.
    std::weak_ptr<PlayerController*> token = alive;
    sender->SendPlayer(*saved, [token](const Player& backendPlayer, bool forceUpdate) {
        if (std::shared_ptr<PlayerController*> self = token.lock()) (*self)->OnSyncAnswer(backendPlayer, forceUpdate);
    });
}

void PlayerController::OnSyncAnswer(const Player& backendPlayer, bool forceUpdate) {
    AddToLog(std::string("PLAYER SYNCED, FORCE UPDATE: ") + (forceUpdate ? "TRUE" : "FALSE"));
    // An ordinary answer changes nothing; the record in memory may have moved on since the send.
    // Only a forced one replaces it.
    if (!forceUpdate) return;
    currentPlayer = backendPlayer;
    settings.SetInt(PLAYER_ID, currentPlayer->PlayerID);
    Repair(*currentPlayer);
    // Saved but not sent from here, so that a forced answer does not itself start the next round
    // of send and answer.
    UpdateLocalPlayer();
}

// Asking for the record shows the account problem if there is none, so a null result has already
// been reported to the player. The pointer leads to the live record: a change made through it
// needs its own save.
Player* PlayerController::GetCurrentPlayer() {
    if (currentPlayer) return &*currentPlayer;
    accountProblems.ShowAccountProblem(std::string(NO_ACCOUNT_TEXT) + " " + supportEmail);
    return nullptr;
}

// Used on a record that has just become the current one, before it is saved. Each step fills only
// what is absent, so repairing a complete record again changes nothing.
void PlayerController::Repair(Player& player) {
    player.FillInMissingKeys();
    player.AddStartingEquipment();
    player.AddCardBacks();
}

// ---- Currencies and progress ----

void PlayerController::AddCoinsToPlayer(int coinsAmount) {
    if (!currentPlayer) return;
    // A negative amount is a purchase: -50 raises the coins-spent statistic by 50 and then lowers
    // Coins by 50. A positive amount touches only the balance.
    if (coinsAmount < 0) AddToStat(PlayerStatistics::COINS_SPENT, Magnitude(coinsAmount));
    currentPlayer->Coins = ClampedSum(currentPlayer->Coins, coinsAmount);
    UpdateLocalPlayer();
    UpdateServerPlayer();
}

// Takes a positive amount to remove. Unlike a negative AddCoinsToPlayer it does not count the
// coins as spent and does not send; the new balance goes out with a later send.
void PlayerController::RemoveCoinsFromPlayer(int coinsAmount) {
    if (!currentPlayer) return;
    currentPlayer->Coins = ClampedSum(currentPlayer->Coins, -static_cast<long long>(coinsAmount));
    UpdateLocalPlayer();
}

void PlayerController::AddGemsToPlayer(int gemsAmount) {
    if (!currentPlayer) return;
    // Gems follow the same rule as coins: only a negative amount counts as spending, and it is
    // counted as a positive number.
    if (gemsAmount < 0) AddToStat(PlayerStatistics::GEMS_SPENT, Magnitude(gemsAmount));
    currentPlayer->Gems = ClampedSum(currentPlayer->Gems, gemsAmount);
    UpdateLocalPlayer();
    UpdateServerPlayer();
}

void PlayerController::AddTicketsToPlayer(int ticketsAmount) {
    if (!currentPlayer) return;
    currentPlayer->Tickets = ClampedSum(currentPlayer->Tickets, ticketsAmount);
    UpdateLocalPlayer();
    UpdateServerPlayer();
}

void PlayerController::AddExperienceToPlayer(int experience) {
    if (!currentPlayer) return;
    const long long current = currentPlayer->Experience;
    // A level the table lacks requires the largest int, so the recursion always ends.
    const long long required = catalogue.GetExpRequiredByLevel(currentPlayer->Level);
    // With 80 experience, 100 required and 50 gained, the sum 130 reaches the mark: the level
    // rises by one, Experience restarts at 0 and the remaining 30 goes through this method again
    // against the next level's requirement. Exactly 100 also levels up, with 0 left over.
    if (experience + current < required) {
        currentPlayer->Experience = ClampedSum(current, experience);
    } else {
        currentPlayer->Experience = 0;
        currentPlayer->Level += 1;
        AddExperienceToPlayer(ClampedSum(experience + current, -required));
    }
    UpdateLocalPlayer();
}

void PlayerController::UpdateHighScore(int score) {
    // An equal score is not a new record, so it causes no save.
    if (!currentPlayer || score <= currentPlayer->EndlessHighScore) return;
    currentPlayer->EndlessHighScore = score;
    UpdateLocalPlayer();
}

ScoreLeaderboard PlayerController::GetScoreboardEntry() const {
    if (!currentPlayer) return {};
    // The name may be null in the record, but an entry needs a text, so null becomes "".
    return ScoreLeaderboard{currentPlayer->PlayerID, currentPlayer->PlayerName.value_or(""),
                            currentPlayer->EndlessHighScore, currentPlayer->CardBackID};
}

void PlayerController::UpdateQuests(bool hitServer) {
    CheckExclaimationPoints();
    // The save comes before the optional send, which would otherwise carry the quests as they were
    // before this change.
    UpdateLocalPlayer();
    if (hitServer) UpdateServerPlayer();
}

void PlayerController::CheckExclaimationPoints() {
    if (hooks.refreshQuestMarkers) hooks.refreshQuestMarkers();
    else ReportEmptyHook("PlayerHooks::refreshQuestMarkers");
}

// Pays the reward first, then lists the quest as completed and counts it. False means there was no
// record or the catalogue lacks the quest, and in both cases nothing was paid. If the completed
// list cannot be read, that is logged, while the reward and the statistic stand.
bool PlayerController::CompleteQuestOnPlayer(int questID) {
    if (!currentPlayer) return false;
    const auto& quests = catalogue.GetQuestsList();
    auto found = std::find_if(quests.begin(), quests.end(), [questID](const auto& q) { return q->QuestID == questID; });
    if (found == quests.end()) {
        AddToLog("QUEST " + std::to_string(questID) + " IS NOT IN THE CATALOGUE: NOTHING PAID");
        return false;
    }
    const Quest& quest = **found;
    switch (quest.RewardType) {
        case QuestRewardType::Coins: AddCoinsToPlayer(quest.Amount); break;
        case QuestRewardType::Gems: AddGemsToPlayer(quest.Amount); break;
        case QuestRewardType::Potions: AddPotionsToPlayer(quest.RewardPotionType, quest.Amount); break;
    }
    if (!currentPlayer->PlayerQuest) currentPlayer->PlayerQuest = PlayerQuest{};
    // Appended without the set rule, so a quest completed twice is listed twice.
    if (currentPlayer->PlayerQuest->CompletedQuestsList.Append(questID, false) == ListStrings::Edit::Unreadable) {
        LogUnreadableList("CompletedQuestsList");
    }
    AddToStat(PlayerStatistics::QUESTS_COMPLETED, 1);
    UpdateLocalPlayer();
    return true;
}

// ---- Zones ----

PlayerZone* PlayerController::GetPlayerZoneByZoneID(int zoneID) {
    // The pointer leads into the record's own zone list, so look the zone up again after anything
    // that may replace the record or change that list.
    return currentPlayer ? currentPlayer->FindPlayerZone(zoneID) : nullptr;
}

// Without an entry for the zone the result is 0 and the attempt is not counted in the overall
// statistic either.
int PlayerController::AddAttemptToPlayerZone(int zoneID) {
    PlayerZone* zone = GetPlayerZoneByZoneID(zoneID);
    if (!zone) return 0;
    AddToStat(PlayerStatistics::ZONE_ATTEMPTS, 1);
    // Found again: the statistic's save ran the daily hooks, which may touch the record.
    zone = GetPlayerZoneByZoneID(zoneID);
    if (!zone) return 0;
    zone->Attempts += 1;
    UpdateLocalPlayer();
    return zone->Attempts;
}

void PlayerController::AddCoinsToPlayerZone(int coinsAmount, int zoneID) {
    if (!currentPlayer) return;
    // The coins are banked even if the zone has no entry to count them in.
    if (PlayerZone* zone = GetPlayerZoneByZoneID(zoneID)) {
        // Counts the coins per zone besides the balance: 30 coins raise both TotalCoinsGained and
        // Coins by 30.
        zone->TotalCoinsGained = ClampedSum(zone->TotalCoinsGained, coinsAmount);
    }
    currentPlayer->Coins = ClampedSum(currentPlayer->Coins, coinsAmount);
    UpdateLocalPlayer();
}

void PlayerController::AddLootToPlayerZone(int lootAmount, int zoneID) {
    PlayerZone* zone = GetPlayerZoneByZoneID(zoneID);
    if (!zone) return;
    zone->TotalLootGained = ClampedSum(zone->TotalLootGained, lootAmount);
    UpdateLocalPlayer();
}

void PlayerController::FinishPlayerZone(int zoneID) {
    if (!currentPlayer) return;
    PlayerZone* zone = GetPlayerZoneByZoneID(zoneID);
    // The next zone is unlocked only the first time a zone is finished. A repeat changes no
    // status, though it still saves and sends.
    if (zone && zone->PlayerZoneStatus != ZoneStatus::Complete) {
        zone->PlayerZoneStatus = ZoneStatus::Complete;
        std::shared_ptr<const Zone> content = catalogue.GetZoneByID(zoneID);
        // A zone that names itself as the next one has nothing further to unlock. A next zone
        // already complete must not drop back to Unlocked.
        if (content && content->NextZoneID != zoneID) {
            PlayerZone* next = GetPlayerZoneByZoneID(content->NextZoneID);
            if (next && next->PlayerZoneStatus != ZoneStatus::Complete) next->PlayerZoneStatus = ZoneStatus::Unlocked;
        }
    }
    UpdateLocalPlayer();
    UpdateServerPlayer();
}

// Changes the status in memory only; the next save carries it to the device. A complete zone is
// never lowered to Unlocked.
void PlayerController::UnlockZone(int zoneID) {
    PlayerZone* zone = GetPlayerZoneByZoneID(zoneID);
    if (zone && zone->PlayerZoneStatus != ZoneStatus::Complete) zone->PlayerZoneStatus = ZoneStatus::Unlocked;
}

// ---- Statistics ----

void PlayerController::AddToStat(std::string_view statKey, int addAmount) {
    if (!currentPlayer) return;
    if (!currentPlayer->StatsDict) {
        currentPlayer->FillInMissingKeys();
        return;
    }
    auto found = currentPlayer->StatsDict->find(std::string(statKey));
    // A name the dictionary lacks is ignored, not added, so a misspelt key counts nowhere.
    if (found == currentPlayer->StatsDict->end()) return;
    found->second = ClampedSum(found->second, addAmount);
    // The text must follow the dictionary before the save, because reading a record rebuilds the
    // dictionary from the text.
    currentPlayer->UpdateStatsString();
    UpdateLocalPlayer();
}

// Replaces the value, where AddToStat adds to it. Here too the key must already exist.
void PlayerController::SetStat(std::string_view statKey, int setAmount) {
    if (!currentPlayer || !currentPlayer->StatsDict) return;
    auto found = currentPlayer->StatsDict->find(std::string(statKey));
    if (found == currentPlayer->StatsDict->end()) return;
    found->second = setAmount;
    currentPlayer->UpdateStatsString();
    UpdateLocalPlayer();
}

const std::optional<StatsDictionary>& PlayerController::GetStats() const {
    // The method returns a reference, so the empty result needs an object that outlives the call.
    static const std::optional<StatsDictionary> none;
    return currentPlayer ? currentPlayer->StatsDict : none;
}

int PlayerController::GetStatByName(std::string_view name) {
    if (!currentPlayer) return 0;
    if (currentPlayer->StatsDict) {
        auto found = currentPlayer->StatsDict->find(std::string(name));
        if (found != currentPlayer->StatsDict->end()) return found->second;
    }
    // Reached when the name is not in the dictionary. The missing known names are added at 0, in
    // memory and without a save, which matches the 0 returned.
    currentPlayer->FillInMissingKeys();
    return 0;
}

// ---- Gear ----

std::shared_ptr<const Loot> PlayerController::EquippedLoot(LootType lootType) const {
    if (!currentPlayer) return nullptr;
    switch (lootType) {
        case LootType::Weapon: return catalogue.GetLootByID(currentPlayer->WeaponID);
        case LootType::Armor: return catalogue.GetLootByID(currentPlayer->ArmorID);
        // Only weapon and armour are looked up as loot; for other types, trinkets included, the
        // callers get null.
        default: return nullptr;
    }
}

// Builds a copy of the worn item with its upgrade worked into Damage or Health, so the shared
// catalogue entry stays unchanged. A currentBoost of 0 means the level in the record, and any
// other value previews that level. With nothing found the result is a default Loot.
Loot PlayerController::GetPlayerLootByType(LootType lootType, int currentBoost) const {
    std::shared_ptr<const Loot> equipped = EquippedLoot(lootType);
    if (!equipped) return Loot{};
    Loot copy;
    copy.LootID = equipped->LootID;
    copy.Name = equipped->Name;
    copy.Rarity = equipped->Rarity;
    copy.Value = equipped->Value;
    copy.InGameImage = equipped->InGameImage;
    copy.InGameImageKey = equipped->InGameImageKey;
    copy.LootType = equipped->LootType;
    copy.WeaponType = equipped->WeaponType;
    copy.Description = equipped->Description;
    if (lootType == LootType::Weapon) {
        copy.StatusID = equipped->StatusID;
        // The record can be dereferenced here, because EquippedLoot returns an item only when
        // there is one.
        copy.Damage = GetPlayerDamageWithBoost(currentBoost != 0 ? currentBoost : currentPlayer->DamageBoost);
    } else {
        copy.Health = GetPlayerHealthWithBoost(currentBoost != 0 ? currentBoost : currentPlayer->HealthBoost);
    }
    return copy;
}

int PlayerController::GetPlayerDamageWithoutBoost() const {
    std::shared_ptr<const Loot> weapon = EquippedLoot(LootType::Weapon);
    return weapon ? weapon->Damage : 0;
}

int PlayerController::GetPlayerHealthWithoutBoost() const {
    std::shared_ptr<const Loot> armor = EquippedLoot(LootType::Armor);
    return armor ? armor->Health : 0;
}

// The bonus is worked out from the unboosted damage of the worn weapon. The level is passed on as
// given, so 0 means level 0 here and not the recorded level.
int PlayerController::GetDamageBoost(int boost) const {
    return GearUpgradeMath::DamageBonus(GetPlayerDamageWithoutBoost(), boost);
}

int PlayerController::GetHealthBoost(int boost) const {
    return GearUpgradeMath::HealthBonus(GetPlayerHealthWithoutBoost(), boost);
}

int PlayerController::GetPlayerDamageWithBoost(int currentBoost) const {
    // Base plus bonus: a weapon of 20 damage whose bonus at this level is 5 gives 25.
    return GetPlayerDamageWithoutBoost() + GetDamageBoost(currentBoost);
}

int PlayerController::GetPlayerHealthWithBoost(int currentBoost) const {
    return GetPlayerHealthWithoutBoost() + GetHealthBoost(currentBoost);
}

int PlayerController::GetPlayerBaseDamage() const {
    // The 0 asks for the recorded upgrade level. The trinket's share is added afterwards, so the
    // weapon's bonus is not worked out from it.
    return GetPlayerLootByType(LootType::Weapon, 0).Damage + TrinketController::Instance().GetTrinketDamageBoost();
}

int PlayerController::GetPlayerBaseHealth() const {
    return GetPlayerLootByType(LootType::Armor, 0).Health + TrinketController::Instance().GetTrinketHealthBoost();
}

// An lType of 0 is the weapon and any other value the armour, as in SetPlayerBoost. The price
// depends on the unboosted value of the worn item and on the level given.
int PlayerController::GetUpgradeCost(int lType, int boost) const {
    if (lType == 0) return GearUpgradeMath::WeaponUpgradeCost(GetPlayerDamageWithoutBoost(), boost);
    return GearUpgradeMath::ArmorUpgradeCost(GetPlayerHealthWithoutBoost(), boost);
}

void PlayerController::SetPlayerBoost(int lType, int boost) {
    if (!currentPlayer) return;
    if (lType == 0) {
        currentPlayer->DamageBoost = boost;
    } else {
        currentPlayer->HealthBoost = boost;
    }
    UpdateLocalPlayer();
}

void PlayerController::UpdatePlayerLoot(const Loot& loot) {
    if (!currentPlayer) return;
    // An upgrade level belongs to the worn slot: a newly equipped item starts at level 0.
    switch (loot.LootType) {
        case LootType::Weapon:
            currentPlayer->WeaponID = loot.LootID;
            currentPlayer->DamageBoost = 0;
            break;
        case LootType::Armor:
            currentPlayer->ArmorID = loot.LootID;
            currentPlayer->HealthBoost = 0;
            break;
        // The record keeps no upgrade level for a trinket, so there is none to reset.
        case LootType::Trinket: currentPlayer->TrinketID = loot.LootID; break;
    }
    UpdateLocalPlayer();
}

void PlayerController::SeeEquipmentByID(int id) {
    if (!currentPlayer) return;
    // Added as a set, so seeing an item again leaves the list as it is. There is no save here; the
    // id reaches the device with the next one.
    if (currentPlayer->SeenEquipment.Append(id, true) == ListStrings::Edit::Unreadable) {
        LogUnreadableList("SeenEquipment");
    }
}

std::vector<int> PlayerController::GetSeenEquipment() const {
    // No record and an unreadable list both give an empty vector, so the caller cannot tell them
    // from a list with no ids.
    return currentPlayer ? currentPlayer->SeenEquipment.Ids().value_or(std::vector<int>{}) : std::vector<int>{};
}

bool PlayerController::HasSeenEquipByID(int id) const {
    return currentPlayer && currentPlayer->SeenEquipment.Contains(id);
}

// ---- Potions ----

PlayerPotionCount& PlayerController::PotionCounts() {
    if (!currentPlayer->PotionCounts) currentPlayer->PotionCounts = PlayerPotionCount{};
    return *currentPlayer->PotionCounts;
}

int PlayerController::GetPlayerPotionCountByType(PotionType potType) const {
    // Being const, this does not create missing counts as PotionCounts does; they simply read as
    // 0.
    if (!currentPlayer || !currentPlayer->PotionCounts) return 0;
    const int* count = currentPlayer->PotionCounts->CountByType(static_cast<int>(potType));
    return count ? *count : 0;
}

void PlayerController::UsePotionByType(PotionType potType) {
    if (!currentPlayer) return;
    int* count = PotionCounts().CountByType(static_cast<int>(potType));
    // Null means the counts hold no entry for that type, and then nothing changes and nothing is
    // saved.
    if (!count) return;
    *count = ClampedSum(*count, -1);
    UpdateLocalPlayer();
}

void PlayerController::AddPotionsToPlayer(PotionType pType, int amount) {
    if (!currentPlayer) return;
    int* count = PotionCounts().CountByType(static_cast<int>(pType));
    if (!count) return;
    *count = ClampedSum(*count, amount);
    UpdateLocalPlayer();
    UpdateServerPlayer();
}

// Pays first, then adds the potions. The gem price is fixed per potion, while the coin price
// depends on the player's level.
void PlayerController::BuyPotionByType(const Potion& potion, int amount, bool withGems) {
    if (!currentPlayer) return;
    if (withGems) {
        // Multiplied as long long and clamped before the sign is turned: 3 potions at 50 gems pass
        // -150, which also counts 150 gems as spent. A product above the int range stops at
        // 2147483647, whose negative still fits an int.
        AddGemsToPlayer(-ClampedSum(0, static_cast<long long>(potion.SalePrice) * amount));
    } else {
        const int price = PotionController::CoinCostAtLevel(potion, currentPlayer->Level);
        AddCoinsToPlayer(-ClampedSum(0, static_cast<long long>(price) * amount));
    }
    AddPotionsToPlayer(potion.PotionType, amount);
}

// ---- Boosts ----

int PlayerController::GetCurrentExpBoost() const { return currentPlayer ? currentPlayer->ExperienceBoost : 0; }

float PlayerController::GetCurrentExpBoostMultiplier() const { return BoostMath::Multiplier(GetCurrentExpBoost()); }

float PlayerController::GetCurrentExpBoostPercent(int boost) const {
    // A boost of 0 stands for the player's current level, so a caller can show either that or a
    // level being offered.
    return static_cast<float>(boost != 0 ? boost : GetCurrentExpBoost()) * BoostMath::PERCENT_PER_LEVEL;
}

int PlayerController::GetExpBoostCost(int boost) const { return BoostMath::CoinPrice(boost); }

int PlayerController::GetExpBoostCostGems(int boost) const { return BoostMath::GemPrice(boost); }

void PlayerController::SetPlayerExpBoost(int boostAmount) {
    if (!currentPlayer) return;
    // Held between 0 and MAX_LEVEL, whatever the caller asks for: -1 becomes 0.
    currentPlayer->ExperienceBoost = std::clamp(boostAmount, 0, BoostMath::MAX_LEVEL);
    UpdateLocalPlayer();
    UpdateServerPlayer();
}

int PlayerController::GetCurrentCoinBoost() const { return currentPlayer ? currentPlayer->CoinBoost : 0; }

float PlayerController::GetCurrentCoinBoostMultiplier() const { return BoostMath::Multiplier(GetCurrentCoinBoost()); }

float PlayerController::GetCurrentCoinBoostPercent(int boost) const {
    // As with the experience boost, 0 means the current level and another value is taken as it is.
    return static_cast<float>(boost != 0 ? boost : GetCurrentCoinBoost()) * BoostMath::PERCENT_PER_LEVEL;
}

int PlayerController::GetCoinBoostCost(int boost) const { return BoostMath::CoinPrice(boost); }

int PlayerController::GetCoinBoostCostGems(int boost) const { return BoostMath::GemPrice(boost); }

void PlayerController::SetPlayerCoinBoost(int boostAmount) {
    if (!currentPlayer) return;
    currentPlayer->CoinBoost = std::clamp(boostAmount, 0, BoostMath::MAX_LEVEL);
    UpdateLocalPlayer();
    UpdateServerPlayer();
}

// ---- Trinkets, enemies, gifts ----

void PlayerController::BuyTrinketByID(const Trinket& trinket) {
    if (!currentPlayer) return;
    // Checked before paying, so that gems are never taken for a trinket that cannot be recorded.
    if (!currentPlayer->UnlockedTrinkets.Ids()) {
        LogUnreadableList("UnlockedTrinkets");
        return;
    }
    // Recorded before paying, so that the one save and send carry both: no copy ever holds the
    // gems taken without the trinket.
    currentPlayer->UnlockedTrinkets.Append(trinket.TrinketID, false);
    AddGemsToPlayer(-trinket.Cost);
}

// Gives the ids of the trinkets owned; the one being worn is TrinketID in the record.
std::vector<int> PlayerController::GetEquippedTrinketIDs() const {
    return currentPlayer ? currentPlayer->UnlockedTrinkets.Ids().value_or(std::vector<int>{}) : std::vector<int>{};
}

void PlayerController::EquipTrinketByID(int id) {
    if (!currentPlayer) return;
    currentPlayer->TrinketID = id;
    UpdateLocalPlayer();
}

void PlayerController::AddSeenEnemyByID(int enemyID) {
    if (!currentPlayer) return;
    ListStrings::Edit edit = currentPlayer->EnemiesList.Append(enemyID, true);
    if (edit == ListStrings::Edit::Unreadable) LogUnreadableList("EnemiesList");
    // An enemy already listed changes nothing, so meeting it again costs no save.
    if (edit == ListStrings::Edit::Added) UpdateLocalPlayer();
}

bool PlayerController::SeenEnemy(int enemyID) const {
    return currentPlayer && currentPlayer->EnemiesList.Contains(enemyID);
}

bool PlayerController::SeenGoldenEnemy(int enemyID) const {
    return currentPlayer && currentPlayer->GoldenEnemiesList.Contains(enemyID);
}

void PlayerController::AddDefeatedGoldenEnemyByID(int enemyID) {
    if (!currentPlayer) return;
    // Kept as a set, so that beating the same golden enemy twice does not raise the total in
    // GetTotalGoldenEnemies.
    ListStrings::Edit edit = currentPlayer->GoldenEnemiesList.Append(enemyID, true);
    if (edit == ListStrings::Edit::Unreadable) LogUnreadableList("GoldenEnemiesList");
    if (edit == ListStrings::Edit::Added) UpdateLocalPlayer();
}

int PlayerController::GetTotalGoldenEnemies() const {
    if (!currentPlayer) return 0;
    std::vector<int> golden = currentPlayer->GoldenEnemiesList.Ids().value_or(std::vector<int>{});
    // Older records may hold a 0 placeholder; it names no enemy.
    auto zero = std::find(golden.begin(), golden.end(), 0);
    // Works on a copy, so the record keeps its placeholder: a list of 0, 7 and 9 counts as 2 and
    // is stored unchanged.
    if (zero != golden.end()) golden.erase(zero);
    return static_cast<int>(golden.size());
}

// True only when the count matches the catalogue's number exactly.
bool PlayerController::IsLastGolden() const { return GetTotalGoldenEnemies() == catalogue.GetAllEnemyCards(); }

void PlayerController::AddGiftToPlayer(const std::string& giftName) {
    if (!currentPlayer) return;
    if (currentPlayer->ClaimedGiftsList.Append(giftName) == ListStrings::Edit::Unreadable) {
        LogUnreadableList("ClaimedGiftsList");
        return;
    }
    UpdateLocalPlayer();
}

bool PlayerController::HasGiftByGiftName(const std::string& giftName) const {
    return currentPlayer && currentPlayer->ClaimedGiftsList.Contains(giftName);
}

std::vector<int> PlayerController::GetOwnedCardBacks() const {
    if (!currentPlayer) return {};
    return currentPlayer->PurchasedCardBacks.Ids().value_or(std::vector<int>{});
}

void PlayerController::AddCardBackToPlayer(int newID) {
    if (!currentPlayer) return;
    // Only a card back that was really added goes on to the save and the send; the other two
    // results leave the record unchanged and return.
    switch (currentPlayer->PurchasedCardBacks.Append(newID, true)) {
        case ListStrings::Edit::Unreadable: LogUnreadableList("PurchasedCardBacks"); return;
        case ListStrings::Edit::AlreadyThere: return;
        case ListStrings::Edit::Added: break;
    }
    UpdateLocalPlayer();
    UpdateServerPlayer();
}

void PlayerController::ChangeCardBack(int id) {
    if (!currentPlayer) return;
    currentPlayer->CardBackID = id;
    UpdateLocalPlayer();
    UpdateServerPlayer();
}

void PlayerController::LogUnreadableList(const char* field) const {
    AddToLog(std::string("PLAYER LIST NOT READABLE: ") + field);
}

}  // namespace delvyn
