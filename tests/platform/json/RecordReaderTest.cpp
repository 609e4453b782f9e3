/*
 * These tests pin down the contract between JSON and records in both directions. Reading starts
 * from a parsed tree or raw text, fills an existing object through its field table, and returns
 * false with a message that gives the path to the bad value. Writing produces an ordered tree or
 * text from the same table, and the round-trip tests feed that output back to the reader. The
 * exact error strings and key order are part of what is checked, so changing either in the reader,
 * the writer or the fixtures shows up here.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Json.h"
#include "platform/json/RecordFixtures.h"

namespace delvyn::testing {
namespace {

Json Parse(const char* text) { return Json::parse(text); }

TEST(RecordReader, MatchesKeysIgnoringCase) {
    for (const char* text : {R"({"CardID": 7})", R"({"cardID": 7})", R"({"cardid": 7})", R"({"CARDID": 7})"}) {
        // A fresh card for each spelling, so that a 7 left over from an earlier pass cannot hide a
        // key that was not matched.
        Card card;
        std::string error;
        ASSERT_TRUE(ReadRecord(Parse(text), card, &error)) << text << ": " << error;
        EXPECT_EQ(card.CardID, 7) << text;
    }
}

TEST(RecordReader, AbsentKeysLeaveMembersAsTheyAre) {
    Profile profile;
    // Note and Ratio get values other than their defaults, so the test can tell a member left
    // alone from one reset to its default.
    profile.Note = "kept";
    profile.Ratio = 2.5f;
    ASSERT_TRUE(ReadRecord(Parse(R"({"PlayerID": 3})"), profile));
    EXPECT_EQ(profile.PlayerID, 3);
    EXPECT_EQ(profile.Note, "kept");
    EXPECT_EQ(profile.Ratio, 2.5f);
    EXPECT_EQ(profile.LastSync, IsoDate::MIN_VALUE);
    EXPECT_FALSE(profile.PlayerName.has_value());
}

TEST(RecordReader, IgnoresUnknownKeys) {
    Card card;
    // Unknown keys are skipped whatever they hold, here a nested object with a mixed array and a
    // string, and reading goes on to the known key between them.
    ASSERT_TRUE(ReadRecord(Parse(R"({"Unknown": {"deep": [1, "x"]}, "CardName": "Rat", "Other": "7"})"), card));
    EXPECT_EQ(card.CardName, "Rat");
}

// One failing input with the exact message it must give. Both pointers refer to string literals,
// which live for the whole program, so the cases can be copied freely.
struct WrongType {
    const char* json;
    const char* error;
};

class RecordReaderWrongType : public ::testing::TestWithParam<WrongType> {};

// Runs once per case with a fresh Profile. The message is compared as a std::string against the
// literal, so the text itself is compared and not the pointers.
TEST_P(RecordReaderWrongType, FailsNamingRecordAndKey) {
    Profile profile;
    std::string error;
    EXPECT_FALSE(ReadRecord(Parse(GetParam().json), profile, &error));
    EXPECT_EQ(error, GetParam().error);
}

// The messages use the key as the table spells it, so "playerid" in the input is reported as
// PlayerID. Nested values extend the path with a dot or a zero-based index: the second zone's bad
// type is Profile.Zones[1].ZoneType. The range cases sit just outside what a 32-bit int holds,
// -2147483649 being one below the minimum, or far beyond, such as 1e300 for a float whose largest
// value is about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordReaderWrongType,
    ::testing::Values(WrongType{R"({"PlayerID": "7"})", "Profile.PlayerID: expected a number, got string"},
                      WrongType{R"({"playerid": null})", "Profile.PlayerID: expected a number, got null"},
                      WrongType{R"({"PlayerID": 3.5})", "Profile.PlayerID: expected a whole number, got 3.5"},
                      WrongType{R"({"PlayerID": 3000000000})", "Profile.PlayerID: number 3000000000 out of range"},
                      WrongType{R"({"PlayerID": -2147483649})", "Profile.PlayerID: number -2147483649 out of range"},
                      WrongType{R"({"Big": 1e30})", "Profile.Big: number 1e+30 out of range"},
                      WrongType{R"({"Ratio": "0.5"})", "Profile.Ratio: expected a number, got string"},
                      WrongType{R"({"Ratio": 1e300})", "Profile.Ratio: number 1e+300 out of range"},
                      WrongType{R"({"Flag": 1})", "Profile.Flag: expected true or false, got number"},
                      WrongType{R"({"Note": 5})", "Profile.Note: expected a string, got number"},
                      WrongType{R"({"PlayerName": false})", "Profile.PlayerName: expected a string, got boolean"},
                      WrongType{R"({"LastSync": "yesterday"})", "Profile.LastSync: not an ISO 8601 date: \"yesterday\""},
                      WrongType{R"({"LastSync": null})", "Profile.LastSync: expected a date string, got null"},
                      WrongType{R"({"Home": [1]})", "Profile.Home: expected an object, got array"},
                      WrongType{R"({"Home": {"ZoneID": "1"}})", "Profile.Home.ZoneID: expected a number, got string"},
                      WrongType{R"({"Zones": [{"ZoneID": 1}, {"ZoneType": "x"}]})",
                                "Profile.Zones[1].ZoneType: expected a number, got string"},
                      WrongType{R"({"Zones": {"ZoneID": 1}})", "Profile.Zones: expected an array, got object"},
                      WrongType{R"({"Ids": [1, 2.5]})", "Profile.Ids[1]: expected a whole number, got 2.5"}));

// A number's value decides whether it fits, not how it is spelled: 3.0 is whole and goes into an
// int, while 3.5 is refused in the cases above. The value for Big is -(2^53 + 1), which a double
// cannot represent, so a reader that passed integers through double would come back with
// -9007199254740992 and fail.
TEST(RecordReader, AcceptsWholeFloatsForIntegersAndIntegersForFloats) {
    Profile profile;
    ASSERT_TRUE(ReadRecord(Parse(R"({"PlayerID": 3.0, "Big": -9007199254740993, "Ratio": 2, "Precise": 7})"), profile));
    EXPECT_EQ(profile.PlayerID, 3);
    EXPECT_EQ(profile.Big, -9007199254740993LL);
    EXPECT_EQ(profile.Ratio, 2.0f);
    EXPECT_EQ(profile.Precise, 7.0);
}

TEST(RecordReader, RecordNameDefaultsToTableAndCanBeGiven) {
    Zone zone;
    std::string error;
    // The given name replaces the table's name as the start of the path, which lets a caller say
    // which element of its own list was bad. Without it, as in the second call, the path starts
    // with "Zone".
    EXPECT_FALSE(ReadRecord(Parse(R"({"ZoneID": "x"})"), zone, &error, "zones[4]"));
    EXPECT_EQ(error, "zones[4].ZoneID: expected a number, got string");
    EXPECT_FALSE(ReadRecord(Parse("[]"), zone, &error));
    EXPECT_EQ(error, "Zone: expected an object, got array");
}

// Checks both directions for each state: an empty string stays a present value and is written as
// "", while null clears the optional and is written as null. The steps share one profile, so null
// must actively remove the "" set before it.
TEST(RecordReader, NullableStringsKeepNullAndEmptyApart) {
    Profile profile;
    ASSERT_TRUE(ReadRecord(Parse(R"({"PlayerName": ""})"), profile));
    ASSERT_TRUE(profile.PlayerName.has_value());
    EXPECT_EQ(*profile.PlayerName, "");
    EXPECT_EQ(WriteRecord(profile)["PlayerName"], "");

    ASSERT_TRUE(ReadRecord(Parse(R"({"PlayerName": null})"), profile));
    EXPECT_FALSE(profile.PlayerName.has_value());
    EXPECT_TRUE(WriteRecord(profile)["PlayerName"].is_null());

    ASSERT_TRUE(ReadRecord(Parse(R"({"PlayerName": "Ada"})"), profile));
    EXPECT_EQ(profile.PlayerName, "Ada");
}

// A plain string has no null state, so null overwrites "old" with an empty string, and writing
// then gives "" instead of null. Null is not treated like an absent key, which would have kept
// "old".
TEST(RecordReader, NullForPlainStringReadsAsEmpty) {
    Profile profile;
    profile.Note = "old";
    ASSERT_TRUE(ReadRecord(Parse(R"({"Note": null})"), profile));
    EXPECT_EQ(profile.Note, "");
    EXPECT_EQ(WriteRecord(profile)["Note"], "");
}

// Null resets each member to its own empty form: a plain record to its default values, an optional
// record to no value, and a list to zero elements. All three are filled beforehand so that the
// reset is visible.
TEST(RecordReader, NullForRecordsAndListsResetsThem) {
    Profile profile;
    profile.Home.ZoneID = 4;
    profile.Spare = Zone{5, "b", Plain::One};
    profile.Zones = {Zone{1, "a", Plain::Zero}};
    ASSERT_TRUE(ReadRecord(Parse(R"({"Home": null, "Spare": null, "Zones": null})"), profile));
    EXPECT_EQ(profile.Home, Zone{});
    EXPECT_FALSE(profile.Spare.has_value());
    EXPECT_TRUE(profile.Zones.empty());
    EXPECT_TRUE(WriteRecord(profile)["Spare"].is_null());
}

// Offsets are converted to UTC: 12:20:30.5 at +02:00 becomes 10:20:30.500Z. A date without a time
// reads as midnight UTC, and null clears the optional date, whereas the plain LastSync refuses
// null.
TEST(RecordReader, ReadsDatesInAnyCommonForm) {
    Profile profile;
    ASSERT_TRUE(ReadRecord(Parse(R"({"LastSync": "2024-05-01T12:20:30.5+02:00", "Expires": "2024-06-01"})"), profile));
    EXPECT_EQ(IsoDate::Format(profile.LastSync), "2024-05-01T10:20:30.500Z");
    ASSERT_TRUE(profile.Expires.has_value());
    EXPECT_EQ(IsoDate::Format(*profile.Expires), "2024-06-01T00:00:00.000Z");
    ASSERT_TRUE(ReadRecord(Parse(R"({"Expires": null})"), profile));
    EXPECT_FALSE(profile.Expires.has_value());
}

TEST(RecordReader, EnumsReadNumbersAndRegisteredNames) {
    Card card;
    ASSERT_TRUE(ReadRecord(Parse(R"({"CardType": 2})"), card));
    EXPECT_EQ(card.CardType, Kind::Bonfire);
    // Names match without regard to case, as keys do: "treasure" finds the registered "Treasure".
    ASSERT_TRUE(ReadRecord(Parse(R"({"CardType": "treasure"})"), card));
    EXPECT_EQ(card.CardType, Kind::Treasure);
    // A value outside the members is kept: readers of kinds decide what it means.
    ASSERT_TRUE(ReadRecord(Parse(R"({"CardType": 9})"), card));
    EXPECT_EQ(static_cast<int>(card.CardType), 9);

    std::string error;
    EXPECT_FALSE(ReadRecord(Parse(R"({"CardType": "Dragon"})"), card, &error));
    EXPECT_EQ(error, "Card.CardType: unknown name \"Dragon\"");

    // Plain registers no names, so text is refused as a wrong type instead of an unknown name,
    // even though "One" spells one of its members.
    Zone zone;
    EXPECT_FALSE(ReadRecord(Parse(R"({"ZoneType": "One"})"), zone, &error));
    EXPECT_EQ(error, "Zone.ZoneType: expected a number, got string");
}

// Shows the order for reading a record whose concrete type depends on its own content: look up the
// kind in the raw JSON, make the matching object, read into it while its static type is still
// Enemy, and only then hand it to the base pointer. Read through Card, the object would be filled
// from Card's table, which has no Health or Damage.
TEST(RecordReader, DerivedRecordReadsBaseKeysIntoObjectMadeForItsKind) {
    Json json = Parse(R"({"cardType": 0, "CardID": 12, "cardName": "Bat", "health": 30, "Damage": 1.5})");
    std::unique_ptr<Card> card;
    // The result points into json, so json has to outlive its use, and null means that no spelling
    // of the key was found.
    const Json* type = FindKeyIgnoreCase(json, "CardType");
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(*type, 0);
    auto enemy = std::make_unique<Enemy>();
    std::string error;
    ASSERT_TRUE(ReadRecord(json, *enemy, &error)) << error;
    card = std::move(enemy);

    EXPECT_EQ(card->CardID, 12);
    EXPECT_EQ(card->CardName, "Bat");
    // A cast to a reference throws if the object is not an Enemy, so a wrong type fails the test
    // instead of giving a null pointer.
    const auto& read = dynamic_cast<const Enemy&>(*card);
    EXPECT_EQ(read.Health, 30);
    EXPECT_EQ(read.Damage, 1.5f);

    // The temporary Enemy lives until the end of the full expression, long enough for the read.
    // The message says Enemy although CardID belongs to the base, because the path takes its name
    // from the table being read.
    EXPECT_FALSE(ReadRecord(Parse(R"({"CardID": "12"})"), *std::make_unique<Enemy>(), &error));
    EXPECT_EQ(error, "Enemy.CardID: expected a number, got string");
}

// The first element reads and the second fails, yet zones still holds the old entry with ID 9: a
// failed read leaves no partial list behind. When no name is passed, the error path starts with
// the element type's name, "Zone".
TEST(RecordReader, ListOfRecordsIsReplacedOnlyWhenEveryElementReads) {
    std::vector<Zone> zones{Zone{9, "old", Plain::Zero}};
    std::string error;
    EXPECT_FALSE(ReadRecordList(Parse(R"([{"ZoneID": 1}, {"ZoneID": true}])"), zones, &error, "zones"));
    EXPECT_EQ(error, "zones[1].ZoneID: expected a number, got boolean");
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0].ZoneID, 9);

    EXPECT_FALSE(ReadRecordList(Parse(R"({"ZoneID": 1})"), zones, &error));
    EXPECT_EQ(error, "Zone: expected an array, got object");

    ASSERT_TRUE(ReadRecordList(Parse(R"([{"zoneid": 1}, {"ZoneID": 2, "backgroundKey": "cave"}])"), zones, &error));
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[1], (Zone{2, "cave", Plain::Zero}));
}

// The one deck passes through all the reads, so each step also checks what the last one left. The
// failed read of "[1,x]" keeps {12, 40}, and DeckID is still 4 because the later inputs carry no
// deckID. The final text shows that a list read from a real array is still written as text,
// without spaces.
TEST(RecordReader, IntListReadsArrayOrArrayText) {
    Deck deck;
    ASSERT_TRUE(ReadRecord(Parse(R"({"deckID": 4, "cardsListString": "[3,3, 3]"})"), deck));
    EXPECT_EQ(deck.DeckID, 4);
    EXPECT_EQ(deck.CardsList, (std::vector<int>{3, 3, 3}));
    ASSERT_TRUE(ReadRecord(Parse(R"({"CardsListString": [12, 40]})"), deck));
    EXPECT_EQ(deck.CardsList, (std::vector<int>{12, 40}));

    std::string error;
    EXPECT_FALSE(ReadRecord(Parse(R"({"cardsListString": "[1,x]"})"), deck, &error));
    EXPECT_EQ(error, "Deck.cardsListString: not an array of integers: \"[1,x]\"");
    EXPECT_EQ(WriteRecord(deck).dump(), R"({"deckID":4,"cardsListString":"[12,40]"})");
}

TEST(RecordReader, KeepsGenericTreesAsTheyAre) {
    Profile profile;
    ASSERT_TRUE(ReadRecord(Parse(R"({"StatsDict": {"Enemies Defeated": 4, "Chests Opened": 1}})"), profile));
    EXPECT_EQ(profile.StatsDict["Enemies Defeated"], 4);
    EXPECT_EQ(profile.StatsDict["Chests Opened"], 1);
}

TEST(RecordReader, TextThatIsNotJsonIsAnError) {
    Zone zone;
    std::string error;
    // The text stops after the colon, so there is no value to point at: the message carries only
    // the record name and no key.
    EXPECT_FALSE(ReadRecordText("{\"ZoneID\": ", zone, &error));
    EXPECT_EQ(error, "Zone: not well-formed JSON");
    ASSERT_TRUE(ReadRecordText(R"({"ZoneID": 8})", zone, &error));
    EXPECT_EQ(zone.ZoneID, 8);
}

TEST(RecordWriter, EmitsFieldsInTableOrderWithBaseFieldsFirst) {
    Enemy enemy;
    enemy.CardID = 3;
    enemy.CardName = "Rat";
    enemy.CardType = Kind::Enemy;
    enemy.Health = 10;
    // The float must come out as 0.1. Widened to double and printed in full it would read
    // 0.10000000149011612.
    enemy.Damage = 0.1f;
    EXPECT_EQ(WriteRecordText(enemy), R"({"CardID":3,"CardName":"Rat","CardType":0,"Health":10,"Damage":0.1})");
}

TEST(RecordWriter, WritesEveryKindOfMember) {
    Profile profile;
    profile.PlayerID = 5;
    // 2^40 is 1099511627776, too large for 32 bits, so truncation on the way out would show.
    profile.Big = 1LL << 40;
    profile.Precise = 0.25;
    profile.Flag = true;
    profile.Ratio = 1.1f;
    profile.LastSync = *IsoDate::Parse("2024-05-01T10:20:30.123Z");
    profile.Home = Zone{1, "town", Plain::One};
    profile.Zones = {Zone{2, "", Plain::Zero}};
    profile.Ids = {4, 5};
    profile.StatsDict = OrderedJson::object();
    // "b" is inserted before "a" on purpose: the expected text keeps insertion order, where a
    // sorted tree would swap them.
    profile.StatsDict["b"] = 1;
    profile.StatsDict["a"] = 2;
    EXPECT_EQ(WriteRecordText(profile),
              R"({"PlayerID":5,"PlayerName":null,"Big":1099511627776,"Precise":0.25,"Flag":true,"Ratio":1.1,)"
              R"("LastSync":"2024-05-01T10:20:30.123Z","Expires":null,"Note":"",)"
              R"("Home":{"ZoneID":1,"BackgroundKey":"town","ZoneType":1},"Spare":null,)"
              R"("Zones":[{"ZoneID":2,"BackgroundKey":"","ZoneType":0}],"Ids":[4,5],"StatsDict":{"b":1,"a":2}})");
}

TEST(RecordWriter, RoundTripsThroughText) {
    // The values are picked to break a lossy writer: quotes and a non-ASCII letter in the name, a
    // third that needs full double precision, the last millisecond of a year, and an Expires that
    // holds the minimum date, which must not come back as no date.
    Profile profile;
    profile.PlayerID = -1;
    profile.PlayerName = std::string("Zoë \"Z\"");
    profile.Ratio = 0.3f;
    profile.Precise = 1.0 / 3.0;
    profile.LastSync = *IsoDate::Parse("2023-12-31T23:59:59.999Z");
    profile.Expires = IsoDate::MIN_VALUE;
    profile.Spare = Zone{7, "x", Plain::One};
    profile.Zones = {Zone{1, "a", Plain::Zero}, Zone{2, "b", Plain::One}};
    profile.Ids = {1, -2, 3};
    profile.StatsDict = OrderedJson{{"Quests Completed", 2}};

    Profile copy;
    std::string error;
    ASSERT_TRUE(ReadRecordText(WriteRecordText(profile), copy, &error)) << error;
    EXPECT_EQ(copy, profile);

    Dungeon dungeon{3, {Zone{1, "a", Plain::Zero}, Zone{2, "b", Plain::One}}};
    Dungeon dungeonCopy;
    // The writer returns an ordered tree and the reader is given a Json, hence the conversion. Key
    // order may change on the way without harm, since fields are found by name.
    ASSERT_TRUE(ReadRecord(Json(WriteRecord(dungeon)), dungeonCopy, &error)) << error;
    EXPECT_EQ(dungeonCopy, dungeon);

    std::vector<Zone> zones;
    ASSERT_TRUE(ReadRecordList(Json(WriteRecordList(dungeon.Zones)), zones, &error)) << error;
    EXPECT_EQ(zones, dungeon.Zones);
}

// JSON has no notation for infinity or NaN. Zero keeps the member a number, so the record can be
// read back, though not with its original value; a null there would be refused, as null for a
// number is.
TEST(RecordWriter, NonFiniteNumbersAreWrittenAsZeroSoTheCopyStillReads) {
    Profile profile;
    profile.Ratio = std::numeric_limits<float>::infinity();
    profile.Precise = std::numeric_limits<double>::quiet_NaN();
    OrderedJson out = WriteRecord(profile);
    EXPECT_EQ(out["Ratio"], 0.0);
    EXPECT_EQ(out["Precise"], 0.0);
    Profile copy;
    EXPECT_TRUE(ReadRecordText(ToJsonText(out), copy));
}

}  // namespace
}  // namespace delvyn::testing
