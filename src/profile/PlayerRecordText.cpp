/*
 * Writes a player record as JSON text, field by field, through a JsonTextWriter that appends to
 * the caller's string. The public Write emits the top-level fields in a fixed order and calls the
 * helpers for the nested parts, each of which must write exactly one value after the key its
 * caller has just written. Optional parts that are absent become null, so their keys still appear.
 * The names are spelled out here rather than taken from the field tables, so a renamed or added
 * field has to be changed in both places.
 */
#include "profile/PlayerRecordText.h"

#include "platform/json/JsonTextWriter.h"

namespace delvyn {

namespace {

// Absent counts are written as null, which stays distinct from an object whose counts are all 0.
// The names and their order match PlayerPotionCount::Fields(); a count added there but not here
// would be missing from the text.
void WritePotionCounts(JsonTextWriter& json, const std::optional<PlayerPotionCount>& counts) {
    if (!counts) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.PlainKeyInt("PlayerPotionCountID", counts->PlayerPotionCountID);
    json.PlainKeyInt("BerserkerPotionCount", counts->BerserkerPotionCount);
    json.PlainKeyInt("EndurancePotionCount", counts->EndurancePotionCount);
    json.PlainKeyInt("BarrierPotionCount", counts->BarrierPotionCount);
    json.PlainKeyInt("ClairvoyancePotionCount", counts->ClairvoyancePotionCount);
    json.PlainKeyInt("SwiftnessPotionCount", counts->SwiftnessPotionCount);
    json.PlainKeyInt("RecoveryPotionCount", counts->RecoveryPotionCount);
    json.PlainKeyInt("FortunePotionCount", counts->FortunePotionCount);
    json.EndObject();
}

// A player without zones gets an empty array, not null. Entries keep the order of the vector.
void WriteZones(JsonTextWriter& json, const std::vector<PlayerZone>& zones) {
    json.BeginArray();
    for (const PlayerZone& zone : zones) {
        json.BeginObject();
        json.PlainKeyInt("PlayerZoneID", zone.PlayerZoneID);
        json.PlainKeyInt("ZoneID", zone.ZoneID);
        // The status goes out as its enum number, so renumbering the enum would change the meaning
        // of records already written.
        json.PlainKeyInt("PlayerZoneStatus", static_cast<int>(zone.PlayerZoneStatus));
        json.PlainKeyInt("Attempts", zone.Attempts);
        json.PlainKeyInt("TotalCoinsGained", zone.TotalCoinsGained);
        json.PlainKeyInt("TotalLootGained", zone.TotalLootGained);
        json.EndObject();
    }
    json.EndArray();
}

// Follows the names and order of PlayerQuest::Fields(), with null for a player who has no quest
// record.
void WriteQuest(JsonTextWriter& json, const std::optional<PlayerQuest>& quest) {
    if (!quest) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.PlainKeyInt("PlayerQuestID", quest->PlayerQuestID);
    json.PlainKeyInt("Quest1ID", quest->Quest1ID);
    json.PlainKeyInt("Quest1Progression", quest->Quest1Progression);
    json.PlainKeyInt("Quest2ID", quest->Quest2ID);
    json.PlainKeyInt("Quest2Progression", quest->Quest2Progression);
    json.PlainKeyInt("Quest3ID", quest->Quest3ID);
    json.PlainKeyInt("Quest3Progression", quest->Quest3Progression);
    json.PlainKey("CompletedQuestsList");
    // The completed quests are written as one string, the list's stored text, not as a JSON array
    // of ids.
    json.String(quest->CompletedQuestsList.Stored());
    json.EndObject();
}

// Null means there is no dictionary at all; an empty dictionary gives an empty object.
void WriteStatsDict(JsonTextWriter& json, const std::optional<StatsDictionary>& stats) {
    if (!stats) {
        json.Null();
        return;
    }
    json.BeginObject();
    for (const auto& [name, value] : *stats) {
        // Stat names are data rather than names fixed in this code, so they go through Key instead
        // of PlainKey.
        json.Key(name);
        json.Int(value);
    }
    json.EndObject();
}

}  // namespace

// Replaces whatever out held with the record's text. A caller that saves often can pass the same
// string each time to reuse its memory. out must not be one of the player's own strings, because
// it is cleared before the player is read.
void PlayerRecordText::Write(const Player& player, std::string& out) {
    out.clear();
    // The writer works on out itself, so the text is complete only after the closing EndObject.
    JsonTextWriter json(out);
    json.BeginObject();
    json.PlainKeyInt("PlayerID", player.PlayerID);
    json.PlainKey("PlayerName");
    json.String(player.PlayerName);
    json.PlainKeyInt("Level", player.Level);
    json.PlainKeyInt("Experience", player.Experience);
    json.PlainKeyInt("ExperienceBoost", player.ExperienceBoost);
    json.PlainKeyInt("BaseDamage", player.BaseDamage);
    json.PlainKeyInt("DamageBoost", player.DamageBoost);
    json.PlainKeyInt("BaseHealth", player.BaseHealth);
    json.PlainKeyInt("HealthBoost", player.HealthBoost);
    json.PlainKeyInt("Coins", player.Coins);
    json.PlainKeyInt("CoinBoost", player.CoinBoost);
    json.PlainKeyInt("Gems", player.Gems);
    json.PlainKeyInt("Tickets", player.Tickets);
    json.PlainKeyInt("WeaponID", player.WeaponID);
    json.PlainKeyInt("ArmorID", player.ArmorID);
    json.PlainKeyInt("TrinketID", player.TrinketID);
    json.PlainKeyInt("CardBackID", player.CardBackID);
    json.PlainKey("CreationDate");
    json.Date(player.CreationDate);
    json.PlainKey("LastSync");
    json.Date(player.LastSync);
    json.PlainKeyInt("LoginStreak", player.LoginStreak);
    json.PlainKey("LastLoginCollected");
    json.Date(player.LastLoginCollected);
    json.PlainKeyInt("WatchedRewardedAds", player.WatchedRewardedAds);
    json.PlainKey("GameCenterID");
    json.String(player.GameCenterID);
    json.PlainKey("PlayGamesID");
    json.String(player.PlayGamesID);
    json.PlainKey("AppleUserID");
    json.String(player.AppleUserID);
    json.PlainKey("FBID");
    json.String(player.FBID);
    json.PlainKey("PotionCounts");
    WritePotionCounts(json, player.PotionCounts);
    json.PlainKey("PlayerZones");
    WriteZones(json, player.PlayerZones);
    json.PlainKey("PlayerQuest");
    WriteQuest(json, player.PlayerQuest);
    json.PlainKey("UnlockedTrinkets");
    // Like the other id lists below, this is written as the list's stored text inside a JSON
    // string.
    json.String(player.UnlockedTrinkets.Stored());
    json.PlainKey("PurchasedCardBacks");
    json.String(player.PurchasedCardBacks.Stored());
    json.PlainKey("SeenEquipment");
    json.String(player.SeenEquipment.Stored());
    json.PlainKey("Stats");
    // Stats and StatsDict are separate members and both are written; neither is derived from the
    // other here.
    json.String(player.Stats);
    json.PlainKey("StatsDict");
    WriteStatsDict(json, player.StatsDict);
    json.PlainKey("EnemiesList");
    json.String(player.EnemiesList.Stored());
    json.PlainKey("GoldenEnemiesList");
    json.String(player.GoldenEnemiesList.Stored());
    json.PlainKey("ClaimedGiftsList");
    json.String(player.ClaimedGiftsList);
    json.PlainKeyInt("EndlessHighScore", player.EndlessHighScore);
    json.PlainKey("Email");
    json.String(player.Email);
    json.EndObject();
}

std::string PlayerRecordText::Write(const Player& player) {
    std::string out;
    // Room reserved up front to avoid repeated growth while writing. It is not a limit: a longer
    // record simply makes the string grow.
    out.reserve(4096);
    Write(player, out);
    return out;
}

}  // namespace delvyn
