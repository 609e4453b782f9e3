/*
 * Turns a player record to and from JSON through one field table, and fills in what a record
 * lacks. The statistics live twice, as text in Stats and parsed in StatsDict: reading goes from
 * text to dictionary, and a change to the dictionary must be followed by UpdateStatsString, or the
 * next UpdateStatsDict overwrites it from the old text. The repair methods change the record in
 * memory only and leave saving to their caller.
 */
#include "profile/Player.h"

#include <cmath>
#include <limits>

#include "platform/Json.h"
#include "platform/json/JsonTextWriter.h"
#include "platform/json/ListString.h"
#include "profile/ListStrings.h"
#include "profile/PlayerStatistics.h"

namespace delvyn {

namespace {

bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// Takes a number that is whole and fits an int, however the JSON spells it: 5 and 5.0 both give 5,
// while 5.5, 3000000000 and the text "5" are refused. On false, out is untouched.
bool ReadWholeStat(const nlohmann::ordered_json& value, int& out) {
    constexpr long long LOW = std::numeric_limits<int>::min();
    constexpr long long HIGH = std::numeric_limits<int>::max();
    // Unsigned comes first because the library's is_number_integer is true for unsigned numbers as
    // well, and reading a very large one as a signed number would turn it negative:
    // 18446744073709551615 would pass as -1.
    if (value.is_number_unsigned()) {
        unsigned long long number = value.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(HIGH)) return false;
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        long long number = value.get<long long>();
        if (number < LOW || number > HIGH) return false;
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        // The range must be checked before the cast, which is undefined for a value outside int.
        if (!(number >= LOW && number <= HIGH) || number != std::floor(number)) return false;
        out = static_cast<int>(number);
        return true;
    }
    return false;
}

// Reading Stats also rebuilds StatsDict, so that the text is the one that counts.
bool ReadStatsField(const nlohmann::json& in, Player& out, JsonReadError& error) {
    if (in.is_null()) {
        out.Stats.reset();
        out.StatsDict.reset();
        return true;
    }
    if (!in.is_string()) {
        error.message = ExpectedButGot("text", in);
        return false;
    }
    out.Stats = in.get<std::string>();
    // Cleared before parsing so that a dictionary from an earlier read cannot outlive its text.
    // Empty text is valid and leaves the dictionary null.
    out.StatsDict.reset();
    if (out.Stats->empty()) return true;
    out.StatsDict = Player::ParseStats(*out.Stats);
    if (!out.StatsDict) {
        error.message = "expected the text of a JSON object of whole numbers";
        return false;
    }
    return true;
}

// A missing dictionary is written as null, not as an empty object. The ordered JSON type keeps the
// keys in the dictionary's own order.
nlohmann::ordered_json WriteStatsDict(const Player& player) {
    if (!player.StatsDict) return nullptr;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : *player.StatsDict) object[name] = value;
    return object;
}

}  // namespace

std::optional<StatsDictionary> Player::ParseStats(const std::string& text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line turns into nullopt.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    StatsDictionary stats;
    for (const auto& [name, value] : parsed.items()) {
        int whole = 0;
        // One unusable value refuses the whole object. Skipping it instead would lose that
        // statistic for good at the next rewrite of the text.
        if (!ReadWholeStat(value, whole)) return std::nullopt;
        stats[name] = whole;
    }
    return stats;
}

std::string Player::WriteStats(const StatsDictionary& stats) {
    // Rewritten after every statistic change, so written directly rather than through a tree.
    std::string text;
    // A first guess at the length, not a limit: three statistics reserve 98 characters, and the
    // text still grows if the names are longer.
    text.reserve(32 * stats.size() + 2);
    JsonTextWriter json(text);
    json.BeginObject();
    for (const auto& [name, value] : stats) {
        json.Key(name);
        json.Int(value);
    }
    json.EndObject();
    return text;
}

bool Player::UpdateStatsDict() {
    if (IsNullOrEmpty(Stats)) {
        StatsDict = StatsDictionary{};
        (*StatsDict)[std::string(PlayerStatistics::ENEMIES_DEFEATED)] = 0;
        UpdateStatsString();
        return true;
    }
    // Parsed into a local first, so that text that does not parse leaves the dictionary as it was.
    std::optional<StatsDictionary> parsed = ParseStats(*Stats);
    if (!parsed) return false;
    StatsDict = std::move(parsed);
    return true;
}

// Without a dictionary the text becomes that of an empty object, not null.
void Player::UpdateStatsString() { Stats = WriteStats(StatsDict ? *StatsDict : StatsDictionary{}); }

void Player::FillInMissingKeys() {
    // Unreadable statistics text is left alone here. Past this line StatsDict is set, so it can be
    // dereferenced below.
    if (!UpdateStatsDict()) return;
    // The check is on the number of keys, not their names: a record with an unknown name among
    // as many keys as the game knows gets nothing added.
    if (StatsDict->size() >= PlayerStatistics::ALL.size()) return;
    // Names already present keep their values. If ten names were known and the dictionary held
    // three of them, the other seven would be added at 0.
    for (std::string_view name : PlayerStatistics::ALL) {
        std::string key(name);
        if (StatsDict->contains(key)) continue;
        (*StatsDict)[key] = 0;
        UpdateStatsString();
    }
}

void Player::AddStartingEquipment() {
    // Only null or "" gets the starting gear; the text "[]" is not empty text and stays as it is.
    if (SeenEquipment.IsNullOrEmpty()) SeenEquipment = CompactIntArray({STARTING_WEAPON_ID, STARTING_ARMOR_ID});
    const std::optional<std::vector<int>> trinkets = UnlockedTrinkets.Ids();
    // Unlike the seen gear, a trinket list that parses to no ids ("[]") also gets the starting
    // trinket. A list that does not parse gives nullopt and is kept.
    if (UnlockedTrinkets.IsNullOrEmpty() || (trinkets && trinkets->empty())) {
        UnlockedTrinkets = CompactIntArray({STARTING_TRINKET_ID});
    }
}

void Player::AddCardBacks() {
    std::optional<std::vector<int>> owned = PurchasedCardBacks.Ids();
    // The list written below has two entries, so a record that went through here once returns at
    // this line next time and keeps the card back chosen since.
    if (owned && owned->size() > 1) return;
    CardBackID = 0;
    PurchasedCardBacks = CompactIntArray({0, 1});
}

// The pointer leads into the PlayerZones vector and is good only until that vector is changed or
// the record is replaced.
PlayerZone* Player::FindPlayerZone(int zoneID) {
    for (PlayerZone& zone : PlayerZones) {
        if (zone.ZoneID == zoneID) return &zone;
    }
    return nullptr;
}

// Casting const away is sound because the other overload only searches, and the result is const
// again.
const PlayerZone* Player::FindPlayerZone(int zoneID) const { return const_cast<Player*>(this)->FindPlayerZone(zoneID); }

const FieldTable<Player>& Player::Fields() {
    // Built once, on the first call, and shared by all later ones. The quoted names are the keys
    // of the stored JSON, so renaming one changes the form of saved records.
    static const FieldTable<Player> table =
        FieldTable<Player>("Player")
            .Add("PlayerID", &Player::PlayerID)
            .Add("PlayerName", &Player::PlayerName)
            .Add("Level", &Player::Level)
            .Add("Experience", &Player::Experience)
            .Add("ExperienceBoost", &Player::ExperienceBoost)
            .Add("BaseDamage", &Player::BaseDamage)
            .Add("DamageBoost", &Player::DamageBoost)
            .Add("BaseHealth", &Player::BaseHealth)
            .Add("HealthBoost", &Player::HealthBoost)
            .Add("Coins", &Player::Coins)
            .Add("CoinBoost", &Player::CoinBoost)
            .Add("Gems", &Player::Gems)
            .Add("Tickets", &Player::Tickets)
            .Add("WeaponID", &Player::WeaponID)
            .Add("ArmorID", &Player::ArmorID)
            .Add("TrinketID", &Player::TrinketID)
            .Add("CardBackID", &Player::CardBackID)
            .Add("CreationDate", &Player::CreationDate)
            .Add("LastSync", &Player::LastSync)
            .Add("LoginStreak", &Player::LoginStreak)
            .Add("LastLoginCollected", &Player::LastLoginCollected)
            .Add("WatchedRewardedAds", &Player::WatchedRewardedAds)
            .Add("GameCenterID", &Player::GameCenterID)
            .Add("PlayGamesID", &Player::PlayGamesID)
            .Add("AppleUserID", &Player::AppleUserID)
            .Add("FBID", &Player::FBID)
            .Add("PotionCounts", &Player::PotionCounts)
            .Add("PlayerZones", &Player::PlayerZones)
            .Add("PlayerQuest", &Player::PlayerQuest)
            .Add("UnlockedTrinkets", &Player::UnlockedTrinkets, IdList::Codec())
            .Add("PurchasedCardBacks", &Player::PurchasedCardBacks, IdList::Codec())
            .Add("SeenEquipment", &Player::SeenEquipment, IdList::Codec())
            .AddCustom("Stats", ReadStatsField, [](const Player& p) { return WriteValue(p.Stats); })
            // Rebuilt from Stats on every read; the text is the one that counts.
            .AddCustom(
                "StatsDict", [](const nlohmann::json&, Player&, JsonReadError&) { return true; }, WriteStatsDict)
            .Add("EnemiesList", &Player::EnemiesList, IdList::Codec())
            .Add("GoldenEnemiesList", &Player::GoldenEnemiesList, IdList::Codec())
            .Add("ClaimedGiftsList", &Player::ClaimedGiftsList)
            .Add("EndlessHighScore", &Player::EndlessHighScore)
            .Add("Email", &Player::Email);
    return table;
}

}  // namespace delvyn
