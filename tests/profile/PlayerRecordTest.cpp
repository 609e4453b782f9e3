// The player record: its repairs, its JSON form and the statistics text.
#include <gtest/gtest.h>

#include "platform/Json.h"
#include "profile/Player.h"
#include "profile/PlayerStatistics.h"

namespace delvyn {
namespace {

// Reads the names back from the Stats text, not from StatsDict, so the tests see the order in
// which the text itself lists them. Both optionals are dereferenced unchecked: call it when Stats
// is set and holds a readable object, for example after FillInMissingKeys on a null or valid text.
std::vector<std::string> StatNamesInOrder(const Player& player) {
    std::vector<std::string> names;
    const std::optional<StatsDictionary> stats = Player::ParseStats(*player.Stats);
    for (const auto& [name, value] : *stats) names.push_back(name);
    return names;
}

// A new Player has null Stats. The repair must then write the text and build the dictionary in one
// call, with zero for the seventeen names.
TEST(ProfileRecordTest, FillInMissingKeysOnNullStatsAddsAllSeventeenWithEnemiesDefeatedFirst) {
    Player player;
    player.FillInMissingKeys();

    // Enemies Defeated is put in front by hand and skipped in the loop, so it appears once
    // wherever it stands in ALL. The other names keep the order of ALL.
    std::vector<std::string> expected{"Enemies Defeated"};
    for (std::string_view name : PlayerStatistics::ALL) {
        if (name != PlayerStatistics::ENEMIES_DEFEATED) expected.emplace_back(name);
    }
    EXPECT_EQ(StatNamesInOrder(player), expected);
    ASSERT_TRUE(player.StatsDict);
    EXPECT_EQ(player.StatsDict->size(), 17u);
    for (const auto& [name, value] : *player.StatsDict) EXPECT_EQ(value, 0) << name;
}

// Names already in the text keep their place and value, and the missing ones follow. Here two are
// present, so fifteen are appended: they take positions 2 to 16, starting with Enemies Defeated
// and ending with Tickets Earned.
TEST(ProfileRecordTest, FillInMissingKeysKeepsExistingValuesAndAppendsMissingInListOrder) {
    Player player;
    player.Stats = R"({"Gems Spent":7,"Quests Completed":3})";
    player.FillInMissingKeys();

    EXPECT_EQ(player.StatsDict->at("Gems Spent"), 7);
    EXPECT_EQ(player.StatsDict->at("Quests Completed"), 3);
    std::vector<std::string> names = StatNamesInOrder(player);
    ASSERT_EQ(names.size(), 17u);
    EXPECT_EQ(names[0], "Gems Spent");
    EXPECT_EQ(names[1], "Quests Completed");
    EXPECT_EQ(names[2], "Enemies Defeated");
    EXPECT_EQ(names[16], "Tickets Earned");
}

TEST(ProfileRecordTest, FillInMissingKeysCountsKeysNotNames) {
    // Seventeen keys, one the game does not know: nothing is added, so "Tickets Earned" stays missing.
    Player player;
    StatsDictionary stats;
    // The loop stops one short of the end, so sixteen of the seventeen names are set and the last,
    // Tickets Earned, is left out. The unknown name added below brings the count back to
    // seventeen.
    for (size_t i = 0; i + 1 < PlayerStatistics::ALL.size(); ++i) stats[std::string(PlayerStatistics::ALL[i])] = 1;
    stats["Dragons Petted"] = 4;
    player.Stats = Player::WriteStats(stats);
    // A copy of the text is needed because the repair works on the player in place; comparing
    // whole texts also catches a mere reordering.
    const std::string before = *player.Stats;

    player.FillInMissingKeys();

    EXPECT_EQ(*player.Stats, before);
    // StatsDict was not set by this test, so dereferencing it here relies on FillInMissingKeys
    // building it from Stats even when no name is added.
    EXPECT_FALSE(player.StatsDict->contains("Tickets Earned"));
}

// The text is valid JSON but a list, not an object of names and numbers. Both calls must leave it
// as it is: replacing it with zeros would lose what was stored.
TEST(ProfileRecordTest, UpdateStatsDictOnUnreadableStatsChangesNothing) {
    Player player;
    player.Stats = "[1,2]";
    EXPECT_FALSE(player.UpdateStatsDict());
    player.FillInMissingKeys();
    EXPECT_EQ(*player.Stats, "[1,2]");
    EXPECT_FALSE(player.StatsDict);
}

// One row: the SeenEquipment text before the repair, where nullopt stands for null, and the text
// expected after it.
struct SeenEquipmentCase {
    std::optional<std::string> before;
    std::string after;
};

class ProfileStartingEquipmentTest : public testing::TestWithParam<SeenEquipmentCase> {};

// Missing text and an empty list are different things here. Null and "" become "[1,2]", while "[]"
// is a list that happens to hold nothing and stays, as does a longer list such as "[1,2,9]".
TEST_P(ProfileStartingEquipmentTest, OnlyNullOrEmptyTextBecomesTheStartingGear) {
    Player player;
    player.SeenEquipment = GetParam().before;
    player.AddStartingEquipment();
    EXPECT_EQ(player.SeenEquipment, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileStartingEquipmentTest,
                         testing::Values(SeenEquipmentCase{std::nullopt, "[1,2]"}, SeenEquipmentCase{"", "[1,2]"},
                                         SeenEquipmentCase{"[]", "[]"}, SeenEquipmentCase{"[1,2,9]", "[1,2,9]"}));

// One row: the owned card backs and the worn one before the repair, then both after it. The two
// belong together because replacing the owned list also changes what is worn.
struct CardBackCase {
    std::optional<std::string> owned;
    int worn;
    std::string ownedAfter;
    int wornAfter;
};

class ProfileCardBacksTest : public testing::TestWithParam<CardBackCase> {};

// The choice depends on how many card backs the text lists, not on which ones. Below two, the list
// becomes "[0,1]" and the worn id goes to 0, since the old id may no longer be owned.
TEST_P(ProfileCardBacksTest, FewerThanTwoOwnedBecomesTheTwoFreeOnes) {
    Player player;
    player.PurchasedCardBacks = GetParam().owned;
    player.CardBackID = GetParam().worn;
    player.AddCardBacks();
    EXPECT_EQ(player.PurchasedCardBacks, GetParam().ownedAfter);
    EXPECT_EQ(player.CardBackID, GetParam().wornAfter);
}

// Null, empty text, "[]" and text that is no list count as owning none. "[3,9]" has two entries
// and is kept along with worn id 9, although neither free card back is in it.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileCardBacksTest,
                         testing::Values(CardBackCase{"[5]", 5, "[0,1]", 0},  // the single card back is dropped
                                         CardBackCase{std::nullopt, 3, "[0,1]", 0}, CardBackCase{"", 0, "[0,1]", 0},
                                         CardBackCase{"[]", 2, "[0,1]", 0}, CardBackCase{"not a list", 4, "[0,1]", 0},
                                         CardBackCase{"[0,1,7]", 7, "[0,1,7]", 7}, CardBackCase{"[3,9]", 9, "[3,9]", 9}));

// A record in mid-game for the round trip. Some fields, such as Email and GoldenEnemiesList, are
// left unset on purpose of coverage: null values have to survive writing and reading as well as
// filled ones.
Player GrownPlayer() {
    Player player;
    player.PlayerID = 42;
    player.PlayerName = "Ayla";
    player.Level = 12;
    player.Experience = 37;
    player.Coins = 1234;
    player.Gems = 56;
    player.WeaponID = 14;
    player.ArmorID = 22;
    // This is 10:00:00.250 on 9 March 2024. The quarter second makes the round trip fail if the
    // date text drops its milliseconds.
    player.LastSync = DateTime(std::chrono::sys_days{std::chrono::year{2024} / 3 / 9} + std::chrono::hours{10} +
                               std::chrono::milliseconds{250});
    player.FBID = "fb-1";
    player.PotionCounts = PlayerPotionCount{};
    player.PotionCounts->FortunePotionCount = 3;
    player.PlayerZones = {PlayerZone{7, 1, ZoneStatus::Complete, 4, 300, 2},
                          PlayerZone{8, 2, ZoneStatus::Unlocked, 1, 0, 0}};
    player.PlayerQuest = PlayerQuest{};
    player.PlayerQuest->Quest1ID = 9;
    player.PlayerQuest->CompletedQuestsList = "[4,4]";
    player.UnlockedTrinkets = "[1,3]";
    player.PurchasedCardBacks = "[0,1]";
    player.SeenEquipment = "[1,2,14,22]";
    // Sets Stats and StatsDict together. Reading rebuilds the dictionary from Stats, so the two
    // must agree here or the record read back would differ from this one.
    player.FillInMissingKeys();
    player.EnemiesList = "[100,101]";
    // The value is JSON text inside a JSON string, and its own quotes are already escaped, so
    // writing the record has to escape the backslashes and the quotes once more.
    player.ClaimedGiftsList = R"(["Launch \"Day\""])";
    player.EndlessHighScore = 9000;
    return player;
}

// An empty player is enough, because null fields are written with their key too. Comparing the
// full list in order catches a key that is missing, added, renamed or moved; a new field in the
// record needs a new entry at its place here.
TEST(ProfileRecordTest, WritesEveryFieldInRecordOrder) {
    OrderedJson json = WriteRecord(Player{});
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    const std::vector<std::string> expected{"PlayerID",
                                            "PlayerName",
                                            "Level",
                                            "Experience",
                                            "ExperienceBoost",
                                            "BaseDamage",
                                            "DamageBoost",
                                            "BaseHealth",
                                            "HealthBoost",
                                            "Coins",
                                            "CoinBoost",
                                            "Gems",
                                            "Tickets",
                                            "WeaponID",
                                            "ArmorID",
                                            "TrinketID",
                                            "CardBackID",
                                            "CreationDate",
                                            "LastSync",
                                            "LoginStreak",
                                            "LastLoginCollected",
                                            "WatchedRewardedAds",
                                            "GameCenterID",
                                            "PlayGamesID",
                                            "AppleUserID",
                                            "FBID",
                                            "PotionCounts",
                                            "PlayerZones",
                                            "PlayerQuest",
                                            "UnlockedTrinkets",
                                            "PurchasedCardBacks",
                                            "SeenEquipment",
                                            "Stats",
                                            "StatsDict",
                                            "EnemiesList",
                                            "GoldenEnemiesList",
                                            "ClaimedGiftsList",
                                            "EndlessHighScore",
                                            "Email"};
    EXPECT_EQ(keys, expected);
}

// Unset texts and sub-records become null, but a list of zones without entries becomes an empty
// array, and an unset date becomes the first moment of year 1 instead of null.
TEST(ProfileRecordTest, EmptyRecordWritesNullsAndTheZeroDate) {
    OrderedJson json = WriteRecord(Player{});
    EXPECT_TRUE(json["PlayerName"].is_null());
    EXPECT_TRUE(json["PotionCounts"].is_null());
    EXPECT_TRUE(json["PlayerQuest"].is_null());
    EXPECT_TRUE(json["Stats"].is_null());
    EXPECT_TRUE(json["StatsDict"].is_null());
    EXPECT_TRUE(json["GoldenEnemiesList"].is_null());
    EXPECT_EQ(json["LastSync"], "0001-01-01T00:00:00.000Z");
    EXPECT_EQ(json["PlayerZones"], OrderedJson::array());
}

// Equality is checked twice: the record read back must equal the original, and writing it again
// must give the same text, which also covers key order and number format.
TEST(ProfileRecordTest, RoundTripsThroughTextAndWritesStatsDictBesideStats) {
    const Player player = GrownPlayer();
    const std::string text = WriteRecordText(player);

    Player read;
    std::string error;
    ASSERT_TRUE(ReadRecordText(text, read, &error)) << error;
    EXPECT_EQ(read, player);
    EXPECT_EQ(WriteRecordText(read), text);

    OrderedJson json = WriteRecord(player);
    EXPECT_EQ(json["StatsDict"]["Enemies Defeated"], 0);
    EXPECT_EQ(json["StatsDict"].size(), 17u);
    // The status goes out as its number, not its name: Complete on the first zone is written as 2.
    EXPECT_EQ(json["PlayerZones"][0]["PlayerZoneStatus"], 2);
}

// The text gives Times Fled as 2 in stats and 99 in StatsDict. The result is 2, because the
// dictionary is derived from Stats and the written one is ignored. Unknown keys are skipped, and
// fields absent from the text keep their starting value: Level 0, Email null.
TEST(ProfileRecordTest, ReadMatchesKeysIgnoringCaseAndRebuildsStatsDictFromStats) {
    Player read;
    std::string error;
    ASSERT_TRUE(ReadRecordText(R"({"playerid":5,"COINS":10,"stats":"{\"Times Fled\":2}",
                                   "StatsDict":{"Times Fled":99},"unknownKey":true})",
                               read, &error))
        << error;
    EXPECT_EQ(read.PlayerID, 5);
    EXPECT_EQ(read.Coins, 10);
    ASSERT_TRUE(read.StatsDict);
    EXPECT_EQ(read.StatsDict->at("Times Fled"), 2);
    EXPECT_EQ(read.Level, 0);
    EXPECT_FALSE(read.Email);
}

// With null or empty Stats there is nothing to derive from, so the StatsDict in the text is not
// used as a substitute.
TEST(ProfileRecordTest, ReadWithoutStatsLeavesNoDictionary) {
    Player read;
    ASSERT_TRUE(ReadRecordText(R"({"Stats":null,"StatsDict":{"Times Fled":3}})", read));
    EXPECT_FALSE(read.StatsDict);
    ASSERT_TRUE(ReadRecordText(R"({"Stats":""})", read));
    EXPECT_FALSE(read.StatsDict);
}

// Strict reading: one bad value refuses the whole record. The message must begin with the path of
// the value, down to the list index, as in Player.PlayerZones[0].ZoneID. For Stats this covers a
// list, a text value, a fraction and a value that is not text.
TEST(ProfileRecordTest, RefusesRecordsWithUnreadableValues) {
    struct Case {
        const char* text;
        const char* errorStart;
    };
    for (const Case& c :
         {Case{R"({"Stats":"[1]"})", "Player.Stats:"}, Case{R"({"Stats":"{\"Times Fled\":\"two\"}"})", "Player.Stats:"},
          Case{R"({"Stats":"{\"Times Fled\":1.5}"})", "Player.Stats:"}, Case{R"({"Stats":7})", "Player.Stats:"},
          Case{R"({"Coins":"many"})", "Player.Coins:"}, Case{R"({"LastSync":"yesterday"})", "Player.LastSync:"},
          Case{R"({"PlayerZones":[{"ZoneID":"x"}]})", "Player.PlayerZones[0].ZoneID:"}}) {
        Player read;
        std::string error;
        EXPECT_FALSE(ReadRecordText(c.text, read, &error)) << c.text;
        // rfind with position 0 can match at the very start and nowhere else, so this is a
        // starts-with check; the wording after the path is left free.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
    }
}

// The id searched for is the ZoneID, the second value of each entry, not the PlayerZoneID. Both
// entries have ZoneID 4, so the one with PlayerZoneID 1 is found; an id without an entry gives a
// null pointer that callers must check.
TEST(ProfileRecordTest, FindPlayerZoneTakesTheFirstEntryWithTheId) {
    Player player;
    player.PlayerZones = {PlayerZone{1, 4, ZoneStatus::Locked}, PlayerZone{2, 4, ZoneStatus::Complete}};
    ASSERT_NE(player.FindPlayerZone(4), nullptr);
    EXPECT_EQ(player.FindPlayerZone(4)->PlayerZoneID, 1);
    EXPECT_EQ(player.FindPlayerZone(5), nullptr);
}

}  // namespace
}  // namespace delvyn
