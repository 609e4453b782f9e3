// Lists of ids inside the player record: held parsed, stored as list-string text that a record
// read and written back must keep byte for byte.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "profile/IdList.h"
#include "profile/PlayerRecordReader.h"
#include "profile/PlayerRecordText.h"

namespace delvyn {
namespace {

// One row of the round-trip table. The text in stored goes into the record as it stands, with
// nullopt meaning a JSON null. An empty vector in ids means a readable list that holds nothing,
// which is a different result from nullopt.
struct StoredCase {
    const char* name;
    std::optional<std::string> stored;
    std::optional<std::vector<int>> ids;  // nullopt: unreadable
};

class ProfileIdListRoundTripTest : public testing::TestWithParam<StoredCase> {};

// The record's saved text with every id list set to the case's stored form.
std::string SavedText(const std::optional<std::string>& stored) {
    Player player;
    player.PlayerID = 7;
    // Starting from the writer's own output supplies the keys a record needs, and ordered_json
    // keeps them in the writer's order. A json type that sorts its keys could reorder them and
    // break the byte comparison.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(PlayerRecordText::Write(player));
    for (const char* key :
         {"UnlockedTrinkets", "PurchasedCardBacks", "SeenEquipment", "EnemiesList", "GoldenEnemiesList"}) {
        // The list text goes in as a JSON string, so "[1,2]" is stored quoted and not as a JSON
        // array. A nullopt becomes an explicit null; the key stays in the document.
        document[key] = stored ? nlohmann::ordered_json(*stored) : nlohmann::ordered_json(nullptr);
    }
    return document.dump();
}

TEST_P(ProfileIdListRoundTripTest, StoredTextComesBackByteForByte) {
    const std::string saved = SavedText(GetParam().stored);
    std::string error;
    std::optional<Player> player = PlayerRecordReader::Read(saved, "TEST RECORD", &error);
    // The unreadable rows must get past this line too: a list that does not parse must not fail
    // the read of the whole record. The assertion stops the case before the player is dereferenced
    // below.
    ASSERT_TRUE(player) << error;

    for (const IdList* list : {&player->UnlockedTrinkets, &player->PurchasedCardBacks, &player->SeenEquipment,
                               &player->EnemiesList, &player->GoldenEnemiesList}) {
        // Text and ids are checked apart. For "[ 101 , 102 ]" the text keeps its spaces while the
        // ids are 101 and 102.
        EXPECT_EQ(list->Stored(), GetParam().stored);
        EXPECT_EQ(list->Ids(), GetParam().ids);
    }
    EXPECT_EQ(PlayerRecordText::Write(*player), saved);
    EXPECT_EQ(WriteRecordText(*player), saved);
}

// The first four rows hold no ids but differ in their text, so a writer that rebuilt the text from
// the ids would fail them. "[1,\"a\"]" is valid JSON, yet one element that is not a number makes
// the whole list unreadable; it does not yield {1}.
INSTANTIATE_TEST_SUITE_P(Stored, ProfileIdListRoundTripTest,
                         testing::Values(StoredCase{"Null", std::nullopt, std::vector<int>{}},
                                         StoredCase{"EmptyText", "", std::vector<int>{}},
                                         StoredCase{"OnlySpaces", "  ", std::vector<int>{}},
                                         StoredCase{"EmptyArray", "[]", std::vector<int>{}},
                                         StoredCase{"Compact", "[1,2]", std::vector<int>{1, 2}},
                                         StoredCase{"Spaced", "[ 101 , 102 ]", std::vector<int>{101, 102}},
                                         StoredCase{"Repeats", "[0,100,0,101]", std::vector<int>{0, 100, 0, 101}},
                                         StoredCase{"Unreadable", "{broken", std::nullopt},
                                         StoredCase{"NotWholeNumbers", "[1,\"a\"]", std::nullopt}),
                         [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// One edit: Append(id, asSet) on a list built from stored must return edit and leave the text in
// after.
struct AppendCase {
    const char* name;
    std::optional<std::string> stored;
    int id;
    bool asSet;
    ListStrings::Edit edit;
    std::optional<std::string> after;
};

class ProfileIdListAppendTest : public testing::TestWithParam<AppendCase> {};

TEST_P(ProfileIdListAppendTest, AnEditRewritesTheTextCompactly) {
    IdList list(GetParam().stored);
    EXPECT_EQ(list.Append(GetParam().id, GetParam().asSet), GetParam().edit);
    EXPECT_EQ(list, GetParam().after);
    // The id must be found after Added and after AlreadyThere. An unreadable list contains
    // nothing, even after the attempt to append.
    EXPECT_EQ(list.Contains(GetParam().id), GetParam().edit != ListStrings::Edit::Unreadable);
    // What the edit left must read back as the same list.
    EXPECT_EQ(IdList(list.Stored()).Ids(), list.Ids());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ProfileIdListAppendTest,
    testing::Values(AppendCase{"NullStartsAList", std::nullopt, 5, true, ListStrings::Edit::Added, "[5]"},
                    AppendCase{"EmptyTextStartsAList", "", 5, true, ListStrings::Edit::Added, "[5]"},
                    AppendCase{"SpacedTextIsRewritten", "[ 1 , 2 ]", 3, true, ListStrings::Edit::Added, "[1,2,3]"},
                    AppendCase{"ASetKeepsOneOfEach", "[ 1 , 2 ]", 2, true, ListStrings::Edit::AlreadyThere, "[ 1 , 2 ]"},
                    AppendCase{"AListTakesRepeats", "[1,2]", 2, false, ListStrings::Edit::Added, "[1,2,2]"},
                    AppendCase{"UnreadableTextIsLeftAlone", "{broken", 2, true, ListStrings::Edit::Unreadable, "{broken"}),
    [](const testing::TestParamInfo<AppendCase>& info) { return std::string(info.param.name); });

TEST(ProfileIdListTest, NullAndEmptyTextStayDifferentUntilEdited) {
    IdList null;
    IdList empty(std::string{});
    // Equality looks at the stored form. Both lists have the same ids, yet null and "" are
    // unequal, because they are written back differently.
    EXPECT_NE(null, empty);
    EXPECT_TRUE(null.IsNullOrEmpty());
    EXPECT_TRUE(empty.IsNullOrEmpty());
    // The question is about the text and not the number of ids: "[]" has two characters, so it is
    // not empty here.
    EXPECT_FALSE(IdList("[]").IsNullOrEmpty());
    EXPECT_EQ(null.Ids(), empty.Ids());
}

TEST(ProfileIdListTest, MembershipHoldsForUnorderedListsRepeatsAndAppendsWhileTheTextKeepsItsOrder) {
    IdList list(std::string("[30,7,19,7,250]"));
    for (int id : {30, 7, 19, 250}) EXPECT_TRUE(list.Contains(id)) << id;
    // The misses lie below the smallest id, between ids, just past the largest one (251 after 250)
    // and below zero, so a lookup that sorts or indexes the ids is tried at its edges.
    for (int id : {0, 8, 20, 251, -7}) EXPECT_FALSE(list.Contains(id)) << id;
    EXPECT_EQ(list.Append(1, true), ListStrings::Edit::Added);
    EXPECT_EQ(list.Append(100, false), ListStrings::Edit::Added);
    EXPECT_EQ(list.Append(19, true), ListStrings::Edit::AlreadyThere);
    for (int id : {1, 100, 30}) EXPECT_TRUE(list.Contains(id)) << id;
    // The second 7 survives, the refused 19 leaves no trace, and 1 and 100 stand at the end in the
    // order they were added. Whatever the lookup does with the ids must not reorder the text.
    EXPECT_EQ(list.Stored(), std::optional<std::string>("[30,7,19,7,250,1,100]"));
}

}  // namespace
}  // namespace delvyn
