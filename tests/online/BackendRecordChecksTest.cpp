// The backend checks the records the game sends against the same fields the game reads and
// writes: every key of the game's field tables has a rule there, and the records the game itself
// writes (a new player's default, a grown profile) all pass.
#include <gtest/gtest.h>

#include "PlayerRecordValidator.h"
#include "RequestError.h"
#include "platform/Json.h"
#include "profile/GearUpgradeMath.h"
#include "profile/ListStrings.h"
#include "profile/Player.h"
#include "profile/PlayerRecordText.h"
#include "profile/PlayerStatistics.h"

namespace delvyn {
namespace {

using backend::PlayerRecordValidator;
using Origin = PlayerRecordValidator::Origin;

// Copies the keys in the order of the field table. The callers compare the result as a vector, so
// a rule that is missing, extra, repeated or out of order on the backend fails the comparison.
template <class T>
std::vector<std::string> GameKeys() {
    std::vector<std::string> keys;
    for (const auto& field : T::Fields().Entries()) keys.push_back(field.key);
    return keys;
}

// Empty when the backend takes the text; otherwise its refusal.
std::string Refusal(const std::string& recordText, Origin origin) {
    try {
        // CheckShape reports a bad record by throwing. Only RequestError is caught below, so text
        // that is not JSON at all throws a parse error out of this helper and fails the test
        // instead of passing for a refusal.
        PlayerRecordValidator::CheckShape(nlohmann::ordered_json::parse(recordText), origin);
    } catch (const backend::RequestError& refusal) {
        return refusal.what();
    }
    return "";
}

// A record with nested objects, lists and dates filled in, so that optional parts are checked as
// well as plain numbers. Nothing here creates StatsDict before it is dereferenced, so the set-up
// calls must come first, and UpdateStatsString must come after the statistic is written.
Player GrownPlayer() {
    Player player;
    player.PlayerID = 42;
    player.PlayerName = "Rowan";
    player.Level = 12;
    player.Experience = 340;
    player.ExperienceBoost = 3;
    // The highest upgrade level still has to pass, which puts this field at the edge of the range.
    player.DamageBoost = GearUpgradeMath::MAX_LEVEL;
    player.HealthBoost = 2;
    player.Coins = 123456;
    player.CoinBoost = 1;
    player.Gems = 80;
    player.Tickets = 4;
    player.WeaponID = 17;
    player.ArmorID = 9;
    player.TrinketID = 3;
    player.CardBackID = 1;
    player.CreationDate = *IsoDate::Parse("2024-01-01T12:00:00Z");
    // Carries milliseconds, unlike the other dates, so both forms go through the writer.
    player.LastSync = *IsoDate::Parse("2024-02-03T04:05:06.789Z");
    player.LoginStreak = 6;
    player.LastLoginCollected = *IsoDate::Parse("2024-02-03T00:00:00Z");
    player.WatchedRewardedAds = 2;
    player.FBID = "fb-1";
    player.Email = "rowan@example.com";
    // The potion counts have to exist before CountByType is reached through them; the first and
    // the last type are then filled.
    player.PotionCounts = PlayerPotionCount{};
    *player.PotionCounts->CountByType(0) = 2;
    *player.PotionCounts->CountByType(PlayerPotionCount::TYPE_COUNT - 1) = 5;
    // Gives zones 1, 2 and 3 with second values 11, 12 and 13 and fourth values 3, 2 and 1; only
    // the first is Complete.
    for (int i = 0; i < 3; ++i) {
        player.PlayerZones.push_back(
            PlayerZone{i + 1, 11 + i, i == 0 ? ZoneStatus::Complete : ZoneStatus::Unlocked, 3 - i, 500, 2});
    }
    player.PlayerQuest = PlayerQuest{};
    player.PlayerQuest->Quest1ID = 4;
    player.PlayerQuest->Quest1Progression = 99;
    player.PlayerQuest->CompletedQuestsList.Append(2, false);
    player.UnlockedTrinkets.Append(3, false);
    player.EnemiesList.Append(101, true);
    player.GoldenEnemiesList.Append(101, true);
    // The quotes check that a string inside a list that is itself stored as text is escaped
    // properly.
    player.ClaimedGiftsList.Append("Welcome \"back\"");
    player.FillInMissingKeys();
    player.AddStartingEquipment();
    player.AddCardBacks();
    (*player.StatsDict)[std::string(PlayerStatistics::ALL[0])] = 7;
    player.UpdateStatsString();
    return player;
}

TEST(BackendRecordChecksTest, EveryFieldTheGameReadsHasARuleOnTheBackend) {
    EXPECT_EQ(PlayerRecordValidator::Keys("Player"), GameKeys<Player>());
    EXPECT_EQ(PlayerRecordValidator::Keys("PlayerZone"), GameKeys<PlayerZone>());
    EXPECT_EQ(PlayerRecordValidator::Keys("PlayerQuest"), GameKeys<PlayerQuest>());
    EXPECT_EQ(PlayerRecordValidator::Keys("PlayerPotionCount"), GameKeys<PlayerPotionCount>());
    // The limit is defined on both sides, so raising it in the game alone fails here.
    EXPECT_EQ(PlayerRecordValidator::MAX_GEAR_UPGRADE, GearUpgradeMath::MAX_LEVEL);
}

TEST(BackendRecordChecksTest, TheRecordsTheGameWritesPass) {
    // What registration posts: the default record.
    EXPECT_EQ(Refusal(PlayerRecordText::Write(Player{}), Origin::Registration), "");
    // The same default record passes as a registration and fails as a save, so the origin alone
    // decides.
    EXPECT_NE(Refusal(PlayerRecordText::Write(Player{}), Origin::Save), "") << "a saved record has a level";

    Player grown = GrownPlayer();
    EXPECT_EQ(Refusal(PlayerRecordText::Write(grown), Origin::Save), "");
    // The second writer must give a record the backend takes too.
    EXPECT_EQ(Refusal(WriteRecordText(grown), Origin::Save), "");

    // A new player's record as set up on the device (Level from the backend, nothing else yet).
    Player fresh;
    fresh.Level = 1;
    fresh.FillInMissingKeys();
    fresh.AddStartingEquipment();
    fresh.AddCardBacks();
    EXPECT_EQ(Refusal(PlayerRecordText::Write(fresh), Origin::Save), "");
}

// Each case starts from a new GrownPlayer with one field spoiled, so the refusal can only be about
// that field.
TEST(BackendRecordChecksTest, ARecordTheGameCouldNotUseIsRefused) {
    Player grown = GrownPlayer();
    grown.Coins = -1;
    EXPECT_EQ(Refusal(PlayerRecordText::Write(grown), Origin::Save), "Coins must be a whole number from 0 to 2147483647.");
    grown = GrownPlayer();
    // One above the highest accepted status, 2. The index in the expected message counts from
    // zero, so it names the second zone.
    grown.PlayerZones[1].PlayerZoneStatus = static_cast<ZoneStatus>(3);
    EXPECT_EQ(Refusal(PlayerRecordText::Write(grown), Origin::Save),
              "PlayerZones[1].PlayerZoneStatus must be a whole number from 0 to 2.");
    grown = GrownPlayer();
    // A list without its closing bracket. Only the field's name is looked for, which leaves the
    // wording of the refusal free.
    grown.SeenEquipment = "[1,2";
    EXPECT_NE(Refusal(PlayerRecordText::Write(grown), Origin::Save).find("SeenEquipment"), std::string::npos);
}

}  // namespace
}  // namespace delvyn
