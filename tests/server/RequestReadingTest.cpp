// Reading request bodies and records: the limits, and the game's key rules (any case, wrong types refused).
#include <gtest/gtest.h>

#include "JsonBodyParser.h"
#include "JsonRecord.h"
#include "PlayerEnvelope.h"
#include "RequestError.h"

namespace delvyn::backend {
namespace {

// A depth of 2 gives "[[]]". The depth must not be negative, because the cast to size_t would turn
// it into a huge length.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST(RequestReadingTest, TheParserEnforcesItsLimitsBeforeParsing) {
    // The limits are 100 bytes for a body, 3 levels of nesting and 10 characters for a text.
    JsonBodyParser parser(JsonLimits{100, 3, 10});
    // The enclosing object counts as a level, so two arrays inside it reach depth 3. In the last
    // case 18 characters are fixed or quoted text (6 before the x's, the 10 x's, the closing quote
    // and the brace), and 82 spaces fill it up to 100.
    const std::pair<const char*, std::string> accepted[] = {
        {"depth 3", "{\"a\":" + Nested(2) + "}"},
        {"brackets inside a text do not nest", R"({"a":"[[[[{{{{"})"},
        {"escaped quotes stay inside the text", R"({"a":"\"[[[[\""})"},
        {"a text of exactly the limit", R"({"a":"0123456789"})"},
        {"a body of exactly the limit", "{\"a\":\"" + std::string(10, 'x') + "\"" + std::string(100 - 18, ' ') + "}"},
    };
    for (const auto& [what, body] : accepted) {
        EXPECT_NO_THROW(parser.ParseObject(body)) << what;
    }
    // The oversized body is valid JSON followed by spaces, 107 characters in all, so only its
    // length can be the reason. In the invalid text, C3 announces a two-byte character but 28
    // cannot be its second byte. The array and the number are valid JSON but not objects.
    const std::pair<const char*, std::string> refused[] = {
        {"depth 4", "{\"a\":" + Nested(3) + "}"},
        {"a text over the limit", R"({"a":"01234567890"})"},
        {"a key over the limit", R"({"01234567890":1})"},
        {"an unterminated long text", R"({"a":"01234567890)"},
        {"a body over the limit", "{\"a\":1}" + std::string(100, ' ')},
        {"not JSON", "{\"a\":}"},
        {"invalid UTF-8", "{\"a\":\"\xC3\x28\"}"},
        {"an array", "[1]"},
        {"a number", "7"},
        {"empty", ""},
    };
    for (const auto& [what, body] : refused) {
        EXPECT_THROW(parser.ParseObject(body), RequestError) << what;
    }
}

TEST(RequestReadingTest, RecordsMatchKeysInAnyCaseAndRefuseWrongTypes) {
    JsonRecord record(nlohmann::ordered_json::parse(
                          R"({"playerid": 12, "LASTSYNC": "2024-05-01T10:00:00+02:00", "Name": null, "Big": 3000000000,
                              "Low": -2147483648, "Frac": 2.5, "Text": "abc"})"),
                      "player record");
    EXPECT_EQ(record.Int("PlayerID"), 12);
    EXPECT_EQ(record.Int("Missing", 4), 4);
    EXPECT_EQ(record.Int("Low"), std::numeric_limits<int32_t>::min());
    // 3000000000 is valid JSON but does not fit into 32 bits, and it must be refused and not
    // wrapped round.
    EXPECT_THROW(record.Int("Big"), RequestError);
    EXPECT_THROW(record.Int("Frac"), RequestError);
    EXPECT_THROW(record.Int("Text"), RequestError);
    EXPECT_THROW(record.Int("Name"), RequestError) << "null is not a number";
    // Null reads as no value for a text, whereas Int refuses it.
    EXPECT_EQ(record.String("Name"), std::nullopt);
    EXPECT_EQ(record.String("TEXT"), "abc");
    EXPECT_THROW(record.String("Text", 2), RequestError);
    EXPECT_THROW(record.String("PlayerID"), RequestError);
    // 10:00 at two hours ahead of universal time is 08:00 UTC, which is 1714550400 seconds after
    // the start of 1970.
    EXPECT_EQ(record.Instant("LastSync").time_since_epoch(), std::chrono::milliseconds(1714550400000));
    EXPECT_THROW(record.Instant("Text"), RequestError);

    record.Set("PLAYERID", 13);
    EXPECT_EQ(record.Object()["playerid"], 13) << "a set keeps the key as the record spells it";
    EXPECT_FALSE(record.Object().contains("PLAYERID"));

    // A try block is used because the sentence and the status are checked as well as the type; the
    // sentence names the second spelling.
    try {
        JsonRecord twice(nlohmann::ordered_json::parse(R"({"Coins": 1, "coins": 2})"), "player record");
        FAIL() << "a key twice in different cases was accepted";
    } catch (const RequestError& error) {
        EXPECT_EQ(std::string(error.what()), "The player record holds the key coins twice.");
        EXPECT_EQ(error.Status(), 400);
    }
}

TEST(RequestReadingTest, AnEnvelopeKeepsThePlayerTextAsPostedAndItsTopLevelFields) {
    JsonLimits limits;
    // The odd spacing would be lost if the text were parsed and written out again, and the Note
    // holds brackets and an escaped quote that would mislead a search for the closing brace.
    std::string player = R"({ "PlayerID" : 7, "Stats": "{\"a\":1}", "PlayerZones": [{"ZoneID": 1}],
        "PotionCounts": {"BerserkerPotionCount": 2}, "Note": "} { \" ]" })";
    // The inner player key under other must be passed over, and the real one is found despite its
    // capital letter and the line break after the colon.
    auto envelope = PlayerEnvelope::Read("{\"other\": {\"player\": 1}, \"Player\" :\n " + player + " }", limits);
    EXPECT_EQ(envelope.PlayerText(), player) << "stored exactly as posted";
    EXPECT_EQ(envelope.Fields().Int("playerid"), 7);
    EXPECT_EQ(envelope.Fields().String("Stats"), "{\"a\":1}");
    EXPECT_EQ(envelope.Fields().String("Note"), "} { \" ]");
    EXPECT_TRUE(envelope.Fields().Find("PlayerZones")->is_array());
    EXPECT_TRUE(envelope.Fields().Find("PotionCounts")->is_object());
    EXPECT_THROW(envelope.Fields().String("PotionCounts"), RequestError) << "a nested object is still an object";
    EXPECT_EQ(envelope.Fields().Find("ZoneID"), nullptr) << "nested fields are not top-level fields";

    // Two equal keys in the same case have to be caught while reading, since an ordinary parse
    // into an object keeps just one of them and reports nothing. The escaped key decodes to player
    // but is still refused.
    const std::pair<const char*, std::string> refused[] = {
        {"no player", R"({"record": {}})"},
        {"player not an object", R"({"player": [1]})"},
        {"player as text", R"({"player": "{}"})"},
        {"player twice", R"({"player": {}, "PLAYER": {}})"},
        {"a key of the player twice", R"({"player": {"Coins": 1, "coins": 2}})"},
        {"a key of the player twice, same case", R"({"player": {"Coins": 1, "Coins": 2}})"},
        {"an escaped player key", R"({"pl\u0061yer": {"PlayerID": 1}})"},
        {"not JSON", R"({"player": {"PlayerID": 1})"},
        {"an array", R"([{"player": {}}])"},
        {"over the depth limit", R"({"player": {"a": [[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]}})"},
    };
    for (const auto& [what, body] : refused) {
        EXPECT_THROW(PlayerEnvelope::Read(body, limits), RequestError) << what;
    }
}

}  // namespace
}  // namespace delvyn::backend
