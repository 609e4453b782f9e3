// The claimed gifts' names inside the player record: held parsed, stored as list-string text that
// a record read and written back keeps byte for byte, and that the backend reads the same.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "profile/NameList.h"
#include "profile/PlayerRecordReader.h"
#include "profile/PlayerRecordText.h"

namespace delvyn {
namespace {

// One stored form of the gift list and the names it must parse to. An empty vector is a readable
// list without names, so null and "" are not errors.
struct StoredCase {
    const char* name;
    std::optional<std::string> stored;
    std::optional<std::vector<std::string>> names;  // nullopt: unreadable
};

class ProfileNameListRoundTripTest : public testing::TestWithParam<StoredCase> {};

TEST_P(ProfileNameListRoundTripTest, StoredTextComesBackByteForByte) {
    Player blank;
    blank.PlayerID = 7;
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(PlayerRecordText::Write(blank));
    const auto& stored = GetParam().stored;
    // The list is set as a string inside the JSON document, so quotes within a name are escaped
    // twice in the saved text: once by the list and once by the record.
    document["ClaimedGiftsList"] = stored ? nlohmann::ordered_json(*stored) : nlohmann::ordered_json(nullptr);
    const std::string saved = document.dump();

    std::string error;
    std::optional<Player> player = PlayerRecordReader::Read(saved, "TEST RECORD", &error);
    ASSERT_TRUE(player) << error;
    // The text must come back as it was stored, escapes included, while the names are compared in
    // decoded form.
    EXPECT_EQ(player->ClaimedGiftsList.Stored(), stored);
    EXPECT_EQ(player->ClaimedGiftsList.Names(), GetParam().names);
    EXPECT_EQ(PlayerRecordText::Write(*player), saved);
    // Both ways of writing a record must give the same bytes, whether or not the list could be
    // parsed.
    EXPECT_EQ(WriteRecordText(*player), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, ProfileNameListRoundTripTest,
    testing::Values(StoredCase{"Null", std::nullopt, std::vector<std::string>{}},
                    StoredCase{"EmptyText", "", std::vector<std::string>{}},
                    StoredCase{"EmptyArray", "[]", std::vector<std::string>{}},
                    StoredCase{"Spaced", R"([ "Welcome" , "Spring" ])", std::vector<std::string>{"Welcome", "Spring"}},
                    StoredCase{"Escaped", R"(["Launch \"Day\"","\u00dcber"])",
                               std::vector<std::string>{"Launch \"Day\"",
                                                        "\xc3\x9c"
                                                        "ber"}},
                    StoredCase{"Numbers", "[1,2]", std::nullopt}, StoredCase{"Broken", "[\"open", std::nullopt}),
    [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST(ProfileNameListTest, AnEditRewritesTheTextCompactlyAndAnUnreadableListIsLeftAlone) {
    NameList list(std::optional<std::string>(R"([ "Welcome" ])"));
    EXPECT_TRUE(list.Contains("Welcome"));
    // Names are compared with their case.
    EXPECT_FALSE(list.Contains("welcome"));
    EXPECT_EQ(list.Append("Winter \"Cheer\""), ListStrings::Edit::Added);
    EXPECT_EQ(list, std::optional<std::string>(R"(["Welcome","Winter \"Cheer\""])"));
    EXPECT_TRUE(list.Contains("Winter \"Cheer\""));

    NameList unreadable(std::optional<std::string>("[3]"));
    // The number 3 is not turned into the name "3"; the list counts as unreadable and so contains
    // nothing.
    EXPECT_FALSE(unreadable.Contains("3"));
    EXPECT_EQ(unreadable.Append("Welcome"), ListStrings::Edit::Unreadable);
    // The refused append must leave the old text in place, so that the stored data is not replaced
    // by a new list.
    EXPECT_EQ(unreadable, std::optional<std::string>("[3]"));

    NameList none;
    EXPECT_TRUE(none.IsNullOrEmpty());
    // A null list is a valid start: the first append turns it into a list of one name.
    EXPECT_EQ(none.Append("Welcome"), ListStrings::Edit::Added);
    EXPECT_EQ(none, std::optional<std::string>(R"(["Welcome"])"));
}

}  // namespace
}  // namespace delvyn
