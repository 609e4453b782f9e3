// The saved text of the player record, written field by field: it must be exactly the text of the
// record's JSON tree, whatever the record holds.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>

#include "platform/Json.h"
#include "profile/PlayerRecordText.h"
#include "profile/PlayerStatistics.h"

namespace delvyn {
namespace {

// The lowest int has no positive counterpart in the same type, so code that writes digits by first
// flipping the sign would go wrong on exactly this value.
constexpr int LOWEST = std::numeric_limits<int>::min();
constexpr int HIGHEST = std::numeric_limits<int>::max();

// Builds a date from a calendar day and the milliseconds since its midnight, so 36'000'250 gives
// 10:00:00.250.
DateTime Moment(int year, unsigned month, unsigned day, long long milliseconds) {
    return DateTime(std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} +
                    std::chrono::milliseconds{milliseconds});
}

// Sets every field that the record writes, so the other cases can start from it and change just
// what they are about. Neighbouring number fields differ, which makes a value written under the
// next key show up. A field added to the record should be given a value here too.
Player Filled() {
    Player player;
    player.PlayerID = 42;
    player.PlayerName = "Ayla";
    player.Level = 12;
    player.Experience = 37;
    player.ExperienceBoost = 2;
    player.BaseDamage = 5;
    player.DamageBoost = 3;
    player.BaseHealth = 6;
    player.HealthBoost = 1;
    player.Coins = 1234;
    player.CoinBoost = 4;
    player.Gems = 56;
    player.Tickets = 7;
    player.WeaponID = 14;
    player.ArmorID = 22;
    player.TrinketID = 3;
    player.CardBackID = 1;
    // 86'399'999 is the last millisecond of the day, 23:59:59.999, so rounding up would change the
    // year as well.
    player.CreationDate = Moment(2023, 12, 31, 86'399'999);
    player.LastSync = Moment(2024, 3, 9, 36'000'250);
    player.LoginStreak = 9;
    player.LastLoginCollected = Moment(2024, 2, 29, 5);
    player.WatchedRewardedAds = 11;
    player.GameCenterID = "G:1";
    player.PlayGamesID = "g2";
    player.AppleUserID = "001.abc.1";
    player.FBID = "fb-1";
    // Eight different counts, so two that trade places are noticed.
    player.PotionCounts = PlayerPotionCount{1, 2, 3, 4, 5, 6, 7, 8};
    player.PlayerZones = {PlayerZone{7, 1, ZoneStatus::Complete, 4, 300, 2},
                          PlayerZone{8, 2, ZoneStatus::Unlocked, 1, 0, 0}, PlayerZone{9, 3, ZoneStatus::Locked}};
    // The quest list names the same id twice; the text must keep the duplicate.
    player.PlayerQuest = PlayerQuest{77, 10, 3, 20, 1, 30, 0, IdList{"[4,4]"}};
    player.UnlockedTrinkets = "[1,3]";
    player.PurchasedCardBacks = "[0,1]";
    player.SeenEquipment = "[1,2,14,22]";
    player.FillInMissingKeys();
    player.EnemiesList = "[100,101]";
    player.GoldenEnemiesList = "[100]";
    player.ClaimedGiftsList = R"(["Launch \"Day\""])";
    player.EndlessHighScore = 9000;
    player.Email = "ayla@example.com";
    return player;
}

// The case holds a function instead of a finished record, so the player is built when its test
// runs and not when the suite is registered.
struct TextCase {
    const char* name;
    std::function<Player()> make;
};

class ProfileRecordTextTest : public testing::TestWithParam<TextCase> {};

// The JSON tree's text is the reference, so the expected result is never spelled out here: a
// change to the tree writer must be matched in PlayerRecordText, down to the order of keys and the
// escaping.
TEST_P(ProfileRecordTextTest, IsTheTextOfTheRecordsTree) {
    const Player player = GetParam().make();
    EXPECT_EQ(PlayerRecordText::Write(player), WriteRecordText(player));
}

INSTANTIATE_TEST_SUITE_P(
    Records, ProfileRecordTextTest,
    testing::Values(TextCase{"Empty", [] { return Player{}; }}, TextCase{"Filled", Filled},
                    TextCase{"EmptyTextIsNotNull",
                             [] {
                                 // An empty string must come out as "" and not as null, which is
                                 // what an unset text gives.
                                 Player player = Filled();
                                 player.PlayerName = "";
                                 player.Stats = "";
                                 player.StatsDict.reset();
                                 player.Email = "";
                                 player.PlayerQuest->CompletedQuestsList.Reset();
                                 return player;
                             }},
                    TextCase{"EscapedAndUnicodeText",
                             [] {
                                 Player player = Filled();
                                 // Quotes, backslashes and control characters need escaping in
                                 // JSON, while the slash and 0x7f do not, and both writers must
                                 // treat them alike. The space after \x1f ends the escape; without
                                 // it the letters "de" would be read as more hex digits.
                                 player.PlayerName = "Quote\" back\\slash /slash \b\f\n\r\t \x01\x1f del\x7f";
                                 player.Email = "Äyla ✓ 🐉";
                                 // The bytes ff and fe do not occur in UTF-8, and c3 opens a
                                 // two-byte character whose second byte is missing. Both writers
                                 // have to turn such text into the same output.
                                 player.FBID = "bad \xff\xfe utf-8 \xc3";
                                 player.ClaimedGiftsList = R"(["Ünïcode","tab	x"])";
                                 (*player.StatsDict)["Dragons \"Petted\"\n"] = -3;
                                 (*player.StatsDict)["Ümlaut"] = 1;
                                 // The new names went into StatsDict alone, so it now differs from
                                 // Stats; dictionary keys need the same escaping as values.
                                 return player;
                             }},
                    TextCase{"ExtremeNumbersAndDates",
                             [] {
                                 Player player = Filled();
                                 player.PlayerID = LOWEST;
                                 player.Coins = HIGHEST;
                                 player.Gems = -1;
                                 player.PlayerZones[0].TotalCoinsGained = LOWEST;
                                 player.PlayerZones[1].PlayerZoneStatus = static_cast<ZoneStatus>(7);
                                 (*player.StatsDict)[PlayerStatistics::COINS_SPENT] = HIGHEST;
                                 // 400 days before the lowest date, and in the next line an hour
                                 // past the highest: the two writers must agree outside the range
                                 // as well.
                                 player.CreationDate = IsoDate::MIN_VALUE - std::chrono::hours{24 * 400};
                                 player.LastSync = IsoDate::MAX_VALUE + std::chrono::hours{1};
                                 player.LastLoginCollected = Moment(1970, 1, 1, 0);
                                 return player;
                             }},
                    TextCase{"NoSubRecords",
                             [] {
                                 Player player = Filled();
                                 player.PotionCounts.reset();
                                 player.PlayerQuest.reset();
                                 player.PlayerZones.clear();
                                 // The dictionary is present but empty, which differs from the
                                 // null one in the cases above.
                                 player.StatsDict = StatsDictionary{};
                                 return player;
                             }}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The buffer starts full of old characters. Appending to it, or leaving an old tail behind, would
// break the comparison and the reading that follows.
TEST(ProfileRecordTextBufferTest, AReusedBufferHoldsOnlyTheNewRecord) {
    std::string buffer(10'000, 'x');
    const Player player = Filled();
    PlayerRecordText::Write(player, buffer);
    EXPECT_EQ(buffer, WriteRecordText(player));

    Player read;
    std::string error;
    ASSERT_TRUE(ReadRecordText(buffer, read, &error)) << error;
    EXPECT_EQ(read, player);
}

}  // namespace
}  // namespace delvyn
