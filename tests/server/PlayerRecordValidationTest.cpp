// The backend's checks of the player records it is given, over loopback HTTP against SQLite and
// (when DELVYN_TEST_PG_URL is set) PostgreSQL: a wrong-typed or out-of-range field is refused with
// one sentence naming it, on registration and on sync, and nothing of the record is stored.
#include <gtest/gtest.h>

#include "server/support/TestDatabase.h"
#include "server/support/TestServer.h"

namespace delvyn::backend::test {
namespace {

using nlohmann::json;

// A record as a grown player's device saves it: every field set, sub-records filled in.
json GrownRecord(int playerID, const std::string& lastSync) {
    // A refusal test spoils one field of this record and expects the answer to name it, so every
    // other value has to pass the checks. The acceptance test also compares the whole object with
    // the copy read back, so it needs values the server hands back unaltered. In the brace lists,
    // a list of pairs that each start with a text becomes a JSON object, and a list of such
    // objects, as under PlayerZones, becomes an array.
    return json{
        {"PlayerID", playerID},
        {"PlayerName", "Rowan"},
        {"Level", 7},
        {"Experience", 120},
        {"ExperienceBoost", 2},
        {"BaseDamage", 0},
        {"DamageBoost", 3},
        {"BaseHealth", 0},
        {"HealthBoost", 1},
        {"Coins", 4210},
        {"CoinBoost", 1},
        {"Gems", 35},
        {"Tickets", 2},
        {"WeaponID", 14},
        {"ArmorID", 2},
        {"TrinketID", 3},
        {"CardBackID", 1},
        {"CreationDate", "2024-01-01T12:00:00.000Z"},
        {"LastSync", lastSync},
        {"LoginStreak", 4},
        {"LastLoginCollected", "2024-05-31T08:00:00.000Z"},
        {"WatchedRewardedAds", 1},
        {"GameCenterID", nullptr},
        {"PlayGamesID", nullptr},
        {"AppleUserID", nullptr},
        {"FBID", nullptr},
        {"PotionCounts",
         {{"PlayerPotionCountID", 0},
          {"BerserkerPotionCount", 2},
          {"EndurancePotionCount", 0},
          {"BarrierPotionCount", 1},
          {"ClairvoyancePotionCount", 0},
          {"SwiftnessPotionCount", 0},
          {"RecoveryPotionCount", 5},
          {"FortunePotionCount", 0}}},
        {"PlayerZones",
         {{{"PlayerZoneID", 1},
           {"ZoneID", 11},
           {"PlayerZoneStatus", 2},
           {"Attempts", 6},
           {"TotalCoinsGained", 900},
           {"TotalLootGained", 3}},
          {{"PlayerZoneID", 2},
           {"ZoneID", 12},
           {"PlayerZoneStatus", 1},
           {"Attempts", 1},
           {"TotalCoinsGained", 40},
           {"TotalLootGained", 0}},
          {{"PlayerZoneID", 3},
           {"ZoneID", 21},
           {"PlayerZoneStatus", 0},
           {"Attempts", 0},
           {"TotalCoinsGained", 0},
           {"TotalLootGained", 0}}}},
        {"PlayerQuest",
         {{"PlayerQuestID", 0},
          {"Quest1ID", 4},
          {"Quest1Progression", 12},
          {"Quest2ID", 9},
          {"Quest2Progression", 0},
          {"Quest3ID", 2},
          {"Quest3Progression", 1},
          {"CompletedQuestsList", "[1,3,3]"}}},
        {"UnlockedTrinkets", "[3]"},
        {"PurchasedCardBacks", "[0,1]"},
        {"SeenEquipment", "[1,2,14]"},
        {"Stats", R"({"Enemies Defeated":41,"Quests Completed":3,"Coins Spent":800})"},
        {"StatsDict", {{"Enemies Defeated", 41}, {"Quests Completed", 3}, {"Coins Spent", 800}}},
        {"EnemiesList", "[101,102]"},
        {"GoldenEnemiesList", nullptr},
        {"ClaimedGiftsList", R"(["Welcome"])"},
        {"EndlessHighScore", 5300},
        {"Email", nullptr},
    };
}

// GoogleTest builds a new fixture object for each test and store kind, so the account made in
// SetUp, its credential and the state of the server's clock do not carry over from one test to the
// next.
class PlayerRecordValidationTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        database = TestDatabase::Create(GetParam());
        // GTEST_SKIP returns from SetUp and GoogleTest then leaves out the test body, so neither
        // the lines below nor a test meets a null database or server.
        if (!database) GTEST_SKIP() << POSTGRES_SKIP_MESSAGE;
        server = std::make_unique<TestServer>(database->Url());
        auto answer = server->Register();
        // A failed ASSERT in SetUp also keeps the test body from running, which matters because
        // the tests go on with the credential and ID taken from this answer.
        ASSERT_EQ(answer.status, 200) << answer.body;
        record = answer.Json();
        credential = answer.credential;
        playerID = record["PlayerID"].get<int>();
    }

    // The account's stored copy, read back through a login.
    json StoredCopy() {
        // Each call is a real login and counts towards the login limits, so a loop that calls this
        // has to move the clock on. The status check is an EXPECT because ASSERT compiles only in
        // functions returning void; after a failed login the body is therefore still parsed, and a
        // second error may follow the first.
        auto answer = server->Post("players/login", TestServer::Envelope({{"PlayerID", playerID}}),
                                   TestServer::Bearer(credential));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return answer.Json()["player"];
    }

    // Times are taken from the server's own clock rather than the machine's, so a distance such as
    // 600 seconds ahead is measured against the same time the server compares with. The offset may
    // have a fraction, which is cut to whole milliseconds; a negative one gives a time in the
    // past.
    std::string Now(double secondsFromNow = 0) {
        return IsoDate::Format(server->clock.UtcNow() +
                               std::chrono::milliseconds(static_cast<int64_t>(secondsFromNow * 1000)));
    }

    // Declared before the server because members are destroyed in reverse order: the server goes
    // first, while the database it was opened on still exists.
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<TestServer> server;
    // The record as the registration answered it. The last test compares the stored copy with it
    // to show that refused syncs left no trace.
    json record;
    std::string credential;
    int playerID = 0;
};

// The key is also the name posted, so its spelling counts: the last case uses a lower-case key on
// purpose.
struct BadField {
    const char* key;
    json value;
    // The whole answer when the sentence is pinned down; otherwise the start it must have.
    std::string sentence;
    // When true the answer must equal the sentence to the last character; when false it only has
    // to begin with it, which leaves the rest of a long explanation free to change.
    bool whole = false;
};

// Each case is one field changed in an otherwise good record.
std::vector<BadField> BadFields() {
    // The shared ending for fields that run from 0 to the largest 32-bit signed number. Fields
    // with another range, such as Level from 1 or the boosts up to 3 or 100, spell out their own
    // sentence.
    const std::string count = " must be a whole number from 0 to 2147483647.";
    // Several values sit one step outside a range: 2147483648 is one above the largest 32-bit
    // number, and 4 is one above the limit of DamageBoost. Experience 2.0 is refused although its
    // value is whole, because it is written as a fraction. Faults inside sub-records are named by
    // path with indexes from 0, so a bad second zone reads PlayerZones[1].ZoneID.
    return {
        {"Coins", "lots", "Coins" + count, true},
        {"Coins", -1, "Coins" + count, true},
        {"Coins", 2147483648LL, "Coins" + count, true},
        {"Level", 2147483648LL, "Level must be a whole number from 1 to 2147483647.", true},
        {"Experience", 1.5, "Experience" + count, true},
        {"Experience", 2.0, "Experience" + count, true},
        {"Gems", nullptr, "Gems" + count, true},
        {"Tickets", true, "Tickets" + count, true},
        {"EndlessHighScore", -5, "EndlessHighScore" + count, true},
        {"WeaponID", -1, "WeaponID" + count, true},
        {"BaseDamage", 1LL << 40, "BaseDamage must be a whole number from -2147483648 to 2147483647.", true},
        {"DamageBoost", 4, "DamageBoost must be a whole number from 0 to 3.", true},
        {"HealthBoost", -1, "HealthBoost must be a whole number from 0 to 3.", true},
        {"ExperienceBoost", 101, "ExperienceBoost must be a whole number from 0 to 100.", true},
        {"CoinBoost", "1", "CoinBoost must be a whole number from 0 to 100.", true},
        {"PlayerName", 7, "PlayerName must be a text or null.", true},
        {"Email", json::array(), "Email must be a text or null.", true},
        {"GameCenterID", json::object(), "GameCenterID must be a text or null.", true},
        {"CreationDate", 123, "CreationDate must be a date and time in ISO 8601 form", false},
        {"CreationDate", nullptr, "CreationDate must be a date and time", false},
        {"LastLoginCollected", "yesterday", "LastLoginCollected must be a date and time", false},
        {"LastSync", "2024-13-01T00:00:00Z", "LastSync must be a date and time", false},
        {"PlayerZones", "x", "PlayerZones must be null or a JSON array of objects.", true},
        {"PlayerZones", json::object(), "PlayerZones must be null or a JSON array of objects.", true},
        {"PlayerZones", json::array({5}), "PlayerZones[0] must be a JSON object.", true},
        {"PlayerZones", json::array({{{"ZoneID", 11}}, {{"ZoneID", "12"}}}), "PlayerZones[1].ZoneID" + count, true},
        {"PlayerZones", json::array({{{"PlayerZoneStatus", 3}}}),
         "PlayerZones[0].PlayerZoneStatus must be a whole number from 0 to 2.", true},
        {"PlayerZones", json::array({{{"Attempts", -1}}}), "PlayerZones[0].Attempts" + count, true},
        {"PlayerZones", json::array({{{"ZoneID", 11}, {"zoneid", 12}}}), "PlayerZones[0] holds the key ZoneID twice.",
         true},
        {"PotionCounts", json::array(), "PotionCounts must be null or a JSON object.", true},
        {"PotionCounts", {{"FortunePotionCount", -2}}, "PotionCounts.FortunePotionCount" + count, true},
        {"PlayerQuest", 0, "PlayerQuest must be null or a JSON object.", true},
        {"PlayerQuest", {{"Quest2Progression", 0.5}}, "PlayerQuest.Quest2Progression" + count, true},
        {"PlayerQuest",
         {{"CompletedQuestsList", "[1,"}},
         "PlayerQuest.CompletedQuestsList must be null or the text",
         false},
        {"UnlockedTrinkets", "[1,\"a\"]", "UnlockedTrinkets must be null or the text of a JSON array of whole numbers",
         false},
        {"SeenEquipment", "1,2", "SeenEquipment must be null or the text of a JSON array", false},
        {"PurchasedCardBacks", json::array({0, 1}), "PurchasedCardBacks must be null or the text", false},
        {"EnemiesList", "[-1]", "EnemiesList must be null or the text of a JSON array of whole numbers from 0", false},
        {"GoldenEnemiesList", "[2147483648]", "GoldenEnemiesList must be null or the text", false},
        {"GoldenEnemiesList", "{}", "GoldenEnemiesList must be null or the text", false},
        {"ClaimedGiftsList", "[1]", "ClaimedGiftsList must be null or the text of a JSON array of texts.", true},
        {"Stats", "[1]", "Stats must be null or the text of a JSON object of whole numbers from 0 to 2147483647.", true},
        {"Stats", R"({"Enemies Defeated":-1})", "Stats must be null or the text of a JSON object", false},
        {"Stats", 17, "Stats must be null or the text of a JSON object", false},
        {"StatsDict", "{}", "StatsDict must be null or a JSON object of whole numbers from 0 to 2147483647.", true},
        {"StatsDict", {{"Enemies Defeated", "many"}}, "StatsDict must be null or a JSON object", false},
        // Keys match without regard to case, and the sentence names the field as the table spells it.
        {"coins", -1, "Coins" + count, true},
    };
}

// Posts each bad field twice, once as a sync of the existing account and once as a new
// registration, and expects the same refusal from both. Whether anything was stored is checked
// once, after the loop, so a failure there does not tell which case caused it.
TEST_P(PlayerRecordValidationTest, WrongTypedAndOutOfRangeFieldsAreRefusedNamingTheFieldAndStoreNothing) {
    json before = StoredCopy();
    int minute = 0;
    for (const BadField& bad : BadFields()) {
        // The remainder is taken before the addition, so the minutes run from 10 to 59 and always
        // have two digits: case 0 is stamped 10:10, case 49 is 10:59, and case 50 would start
        // again at 10:10. A one-digit minute would make LastSync itself a bad date and hide the
        // field under test.
        json posted = GrownRecord(playerID, "2024-05-31T10:" + std::to_string(10 + minute++ % 50) + ":00.000Z");
        // For the lower-case key the good Coins has to be removed by its own spelling. Left in,
        // the record would hold the same key twice in different cases, which is a fault of its own
        // with a different sentence.
        posted.erase(bad.key == std::string("coins") ? "Coins" : bad.key);
        posted[bad.key] = bad.value;
        std::string what = std::string(bad.key) + " = " + bad.value.dump();

        auto sync = server->Sync(posted, credential);
        EXPECT_EQ(sync.status, 400) << what << ": " << sync.body;
        if (bad.whole) {
            EXPECT_EQ(sync.body, bad.sentence) << what;
        } else {
            // Searching backwards from position 0 can match only at the very start, so the result
            // is 0 when the body begins with the sentence and npos otherwise.
            EXPECT_EQ(sync.body.rfind(bad.sentence, 0), 0u) << what << ": " << sync.body;
        }

        server->clock.Advance(60);  // within the registration limit
        // A new account has no ID yet, so the record is posted without one and the bad field stays
        // its only fault.
        posted.erase("PlayerID");
        auto registration = server->Post("players/register", TestServer::Envelope(posted));
        EXPECT_EQ(registration.status, 400) << what << ": " << registration.body;
        // Comparing with the sync's answer also ties down the open-ended sentences: whatever
        // follows the checked beginning must be the same on both routes.
        EXPECT_EQ(registration.body, sync.body) << what;
        EXPECT_TRUE(registration.credential.empty()) << what;
    }
    EXPECT_EQ(StoredCopy(), before) << "no refused sync changed the stored copy";
    server->clock.Advance(60);
    // SetUp made the only account so far, so the next one must get the following number. A refused
    // registration that had used up a number would show here as a gap, even if it had left no row
    // behind.
    auto next = server->Register();
    ASSERT_EQ(next.status, 200) << next.body;
    EXPECT_EQ(next.Json()["PlayerID"], playerID + 1) << "no refused registration created an account";
}

// First the full record has to come back equal in every field, then each boundary value is tried
// alone. The order of keys plays no part, since this json type keeps objects sorted by key.
TEST_P(PlayerRecordValidationTest, AGrownRecordAndBoundaryValuesAreAcceptedAndStored) {
    json grown = GrownRecord(playerID, "2024-05-31T09:00:00.000Z");
    auto answer = server->Sync(grown, credential);
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(StoredCopy(), grown);

    int second = 0;
    // The counterpart of BadFields: values on the inner side of each limit, the forms of empty
    // that are allowed (null, an empty text, an empty array), and unknown keys. Do not add a
    // LastSync case here, because the loop overwrites that field after setting the case's key.
    const std::pair<const char*, json> boundaries[] = {
        {"Coins", 2147483647},
        {"Coins", 0},
        {"Level", 1},
        {"Level", 2147483647},
        {"DamageBoost", 0},
        {"ExperienceBoost", 100},
        {"BaseDamage", -2147483648LL},  // carried, read by no rule
        {"BaseHealth", -3},
        {"PlayerName", nullptr},
        {"CreationDate", "2024-01-01"},
        {"LastLoginCollected", "0001-01-01T00:00:00.000Z"},  // never collected
        {"PlayerZones", nullptr},
        {"PlayerZones", json::array()},
        {"PlayerZones", json::array({{{"PlayerZoneStatus", 2}, {"ZoneID", 2147483647}, {"Unknown", "kept"}}})},
        {"PotionCounts", nullptr},
        {"PlayerQuest", nullptr},
        {"PlayerQuest", {{"CompletedQuestsList", nullptr}}},
        {"PlayerQuest", {{"CompletedQuestsList", ""}}},
        {"UnlockedTrinkets", "[]"},
        {"EnemiesList", "[ 101 , 102 ]"},
        {"SeenEquipment", ""},
        {"GoldenEnemiesList", nullptr},
        {"PurchasedCardBacks", "[0,2147483647]"},
        {"ClaimedGiftsList", R"(["Welcome","Spring \"26\""])"},
        {"Stats", nullptr},
        {"Stats", ""},
        {"Stats", R"({"A stat the game does not know":2147483647})"},
        {"StatsDict", nullptr},
        {"Extra", {{"any", "thing"}}},  // keys that name no field are kept as they came
    };
    for (const auto& [key, value] : boundaries) {
        server->clock.Advance(60);  // within the login and sync limits
        // Every round starts again from the full record, so a null or an odd value from one case
        // is not carried into the next.
        json posted = grown;
        posted[key] = value;
        // Each round is one second later than the one before, from 10:00:10 on, and all are later
        // than the 09:00 of the first sync. The seconds keep two valid digits for up to 50 cases;
        // a 51st would be written as 60.
        posted["LastSync"] = "2024-05-31T10:00:" + std::to_string(10 + second++) + ".000Z";
        auto sync = server->Sync(posted, credential);
        ASSERT_EQ(sync.status, 200) << key << " = " << value.dump() << ": " << sync.body;
        // The posted record is newer than the stored one, so the server must take it and not tell
        // the game to load the stored copy instead.
        EXPECT_EQ(sync.Json()["forceUpdate"], false) << key;
        // The value must come back as it was posted and not in a tidied form: the date without a
        // time stays "2024-01-01" and the list text keeps its spaces.
        EXPECT_EQ(StoredCopy()[key], value) << key;
    }
}

TEST_P(PlayerRecordValidationTest, ALastSyncAheadOfTheServersClockIsRefusedBeyondTheAllowance) {
    // The fixture's settings leave the allowance at its default of ten minutes.
    json atTheLimit = GrownRecord(playerID, Now(600));
    // Exactly 600 seconds ahead still passes, so the bound itself belongs to the accepted range.
    auto accepted = server->Sync(atTheLimit, credential);
    ASSERT_EQ(accepted.status, 200) << accepted.body;
    EXPECT_EQ(StoredCopy()["LastSync"], atTheLimit["LastSync"]);

    // The first step lies just past the bound, the others an hour and a year ahead.
    for (double ahead : {600.001, 3600.0, 365 * 86400.0}) {
        json posted = GrownRecord(playerID, Now(ahead));
        // The accepted record has 4210 coins, so a refused record that was stored after all would
        // differ in more than its date.
        posted["Coins"] = 1;
        auto refused = server->Sync(posted, credential);
        EXPECT_EQ(refused.status, 400) << ahead;
        EXPECT_EQ(refused.body, "LastSync is more than 10 minutes ahead of the server's clock.") << ahead;
    }
    EXPECT_EQ(StoredCopy(), atTheLimit) << "a record saved \"next year\" does not win every later merge";

    // A time with an offset is compared in universal time.
    json withOffset = GrownRecord(playerID, IsoDate::Format(server->clock.UtcNow()).substr(0, 19) + "+02:00");
    // The first 19 characters are the date and time up to the seconds, without the fraction and
    // the Z. Labelled +02:00, the present hour means two hours ago; with the sign read the wrong
    // way round it would be two hours ahead and refused. Only the status is checked, since this
    // record is older than the stored one.
    EXPECT_EQ(server->Sync(withOffset, credential).status, 200) << "two hours behind in universal time";

    // The stored record was stamped 10 minutes ahead of the old time. After an hour the present is
    // 50 minutes later than that stamp, so the next record is both within the bound and newer than
    // the stored one.
    server->clock.Advance(3600);
    json anHourLater = GrownRecord(playerID, Now(0));
    EXPECT_EQ(server->Sync(anHourLater, credential).status, 200) << "the bound moves with the server's clock";
    EXPECT_EQ(StoredCopy(), anHourLater);
}

// Shows that the two routes differ on Level: registration accepts 0 and answers with 1, while a
// sync with 0 is refused.
TEST_P(PlayerRecordValidationTest, RegistrationTakesTheDefaultRecordButNotABadOne) {
    // The game posts its default record: Level 0 and never-set dates, which the starting values replace.
    json posted = {{"PlayerID", 0},
                   {"Level", 0},
                   {"Coins", 0},
                   {"CreationDate", "0001-01-01T00:00:00.000Z"},
                   {"LastSync", "0001-01-01T00:00:00.000Z"},
                   {"PlayerZones", json::array()},
                   {"PotionCounts", nullptr},
                   {"PlayerQuest", nullptr},
                   {"Stats", nullptr}};
    server->clock.Advance(60);
    auto registered = server->Post("players/register", TestServer::Envelope(posted));
    ASSERT_EQ(registered.status, 200) << registered.body;
    EXPECT_EQ(registered.Json()["Level"], 1);

    // A saved record may not drop below the first level.
    json levelZero = record;
    levelZero["Level"] = 0;
    // A current time keeps the date check out of the way, so Level is the only thing left to
    // refuse.
    levelZero["LastSync"] = Now();
    auto sync = server->Sync(levelZero, credential);
    EXPECT_EQ(sync.status, 400);
    EXPECT_EQ(sync.body, "Level must be a whole number from 1 to 2147483647.");
    levelZero.erase("Level");
    EXPECT_EQ(server->Sync(levelZero, credential).body, sync.body) << "an absent Level reads as 0";
    // Neither refused sync changed the first account, and the second registration above did not
    // touch it either.
    EXPECT_EQ(StoredCopy(), record);

    server->clock.Advance(60);
    // The ID is the only field posted, so the answer can name nothing else. The 0 in the default
    // record above was accepted, which makes 0 the lowest valid value here.
    auto negative = server->Post("players/register", TestServer::Envelope({{"PlayerID", -4}}));
    EXPECT_EQ(negative.status, 400);
    EXPECT_EQ(negative.body, "PlayerID must be a whole number from 0 to 2147483647.");
}

// Both kinds are always listed, so runs without PostgreSQL are reported as skipped and do not
// silently disappear.
INSTANTIATE_TEST_SUITE_P(Stores, PlayerRecordValidationTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreKindNamer());

}  // namespace
}  // namespace delvyn::backend::test
