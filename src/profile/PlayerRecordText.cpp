#include "profile/PlayerRecordText.h"

#include "platform/json/JsonTextWriter.h"

namespace delvyn {

namespace {

void WritePotionCounts(JsonTextWriter& json, const std::optional<PlayerPotionCount>& counts) {
    if (!counts) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.PlainKey("PlayerPotionCountID");
    json.Int(counts->PlayerPotionCountID);
    json.PlainKey("BerserkerPotionCount");
    json.Int(counts->BerserkerPotionCount);
    json.PlainKey("EndurancePotionCount");
    json.Int(counts->EndurancePotionCount);
    json.PlainKey("BarrierPotionCount");
    json.Int(counts->BarrierPotionCount);
    json.PlainKey("ClairvoyancePotionCount");
    json.Int(counts->ClairvoyancePotionCount);
    json.PlainKey("SwiftnessPotionCount");
    json.Int(counts->SwiftnessPotionCount);
    json.PlainKey("RecoveryPotionCount");
    json.Int(counts->RecoveryPotionCount);
    json.PlainKey("FortunePotionCount");
    json.Int(counts->FortunePotionCount);
    json.EndObject();
}

void WriteZones(JsonTextWriter& json, const std::vector<PlayerZone>& zones) {
    json.BeginArray();
    for (const PlayerZone& zone : zones) {
        json.BeginObject();
        json.PlainKey("PlayerZoneID");
        json.Int(zone.PlayerZoneID);
        json.PlainKey("ZoneID");
        json.Int(zone.ZoneID);
        json.PlainKey("PlayerZoneStatus");
        json.Int(static_cast<int>(zone.PlayerZoneStatus));
        json.PlainKey("Attempts");
        json.Int(zone.Attempts);
        json.PlainKey("TotalCoinsGained");
        json.Int(zone.TotalCoinsGained);
        json.PlainKey("TotalLootGained");
        json.Int(zone.TotalLootGained);
        json.EndObject();
    }
    json.EndArray();
}

void WriteQuest(JsonTextWriter& json, const std::optional<PlayerQuest>& quest) {
    if (!quest) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.PlainKey("PlayerQuestID");
    json.Int(quest->PlayerQuestID);
    json.PlainKey("Quest1ID");
    json.Int(quest->Quest1ID);
    json.PlainKey("Quest1Progression");
    json.Int(quest->Quest1Progression);
    json.PlainKey("Quest2ID");
    json.Int(quest->Quest2ID);
    json.PlainKey("Quest2Progression");
    json.Int(quest->Quest2Progression);
    json.PlainKey("Quest3ID");
    json.Int(quest->Quest3ID);
    json.PlainKey("Quest3Progression");
    json.Int(quest->Quest3Progression);
    json.PlainKey("CompletedQuestsList");
    json.String(quest->CompletedQuestsList.Stored());
    json.EndObject();
}

void WriteStatsDict(JsonTextWriter& json, const std::optional<StatsDictionary>& stats) {
    if (!stats) {
        json.Null();
        return;
    }
    json.BeginObject();
    for (const auto& [name, value] : *stats) {
        json.Key(name);
        json.Int(value);
    }
    json.EndObject();
}

}  // namespace

void PlayerRecordText::Write(const Player& player, std::string& out) {
    out.clear();
    JsonTextWriter json(out);
    json.BeginObject();
    json.PlainKey("PlayerID");
    json.Int(player.PlayerID);
    json.PlainKey("PlayerName");
    json.String(player.PlayerName);
    json.PlainKey("Level");
    json.Int(player.Level);
    json.PlainKey("Experience");
    json.Int(player.Experience);
    json.PlainKey("ExperienceBoost");
    json.Int(player.ExperienceBoost);
    json.PlainKey("BaseDamage");
    json.Int(player.BaseDamage);
    json.PlainKey("DamageBoost");
    json.Int(player.DamageBoost);
    json.PlainKey("BaseHealth");
    json.Int(player.BaseHealth);
    json.PlainKey("HealthBoost");
    json.Int(player.HealthBoost);
    json.PlainKey("Coins");
    json.Int(player.Coins);
    json.PlainKey("CoinBoost");
    json.Int(player.CoinBoost);
    json.PlainKey("Gems");
    json.Int(player.Gems);
    json.PlainKey("Tickets");
    json.Int(player.Tickets);
    json.PlainKey("WeaponID");
    json.Int(player.WeaponID);
    json.PlainKey("ArmorID");
    json.Int(player.ArmorID);
    json.PlainKey("TrinketID");
    json.Int(player.TrinketID);
    json.PlainKey("CardBackID");
    json.Int(player.CardBackID);
    json.PlainKey("CreationDate");
    json.Date(player.CreationDate);
    json.PlainKey("LastSync");
    json.Date(player.LastSync);
    json.PlainKey("LoginStreak");
    json.Int(player.LoginStreak);
    json.PlainKey("LastLoginCollected");
    json.Date(player.LastLoginCollected);
    json.PlainKey("WatchedRewardedAds");
    json.Int(player.WatchedRewardedAds);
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
    json.String(player.UnlockedTrinkets.Stored());
    json.PlainKey("PurchasedCardBacks");
    json.String(player.PurchasedCardBacks.Stored());
    json.PlainKey("SeenEquipment");
    json.String(player.SeenEquipment.Stored());
    json.PlainKey("Stats");
    json.String(player.Stats);
    json.PlainKey("StatsDict");
    WriteStatsDict(json, player.StatsDict);
    json.PlainKey("EnemiesList");
    json.String(player.EnemiesList.Stored());
    json.PlainKey("GoldenEnemiesList");
    json.String(player.GoldenEnemiesList.Stored());
    json.PlainKey("ClaimedGiftsList");
    json.String(player.ClaimedGiftsList);
    json.PlainKey("EndlessHighScore");
    json.Int(player.EndlessHighScore);
    json.PlainKey("Email");
    json.String(player.Email);
    json.EndObject();
}

std::string PlayerRecordText::Write(const Player& player) {
    std::string out;
    out.reserve(4096);
    Write(player, out);
    return out;
}

}  // namespace delvyn
