/*
 * Checks how a JSON document becomes typed content records, and how faults in it are reported.
 * ContentDocument::Read fills lists of records and adds a ContentProblem, with a path and a
 * message, for what it can't read. A bad field or list doesn't stop the reading; only a root that
 * is not a JSON object gives a null document. Most cases start from EmptyDocument, replace the
 * list under test and go through ReadClean, which expects no problems. Number codes in the JSON
 * choose the record class, which the tests check with dynamic_cast or typeid.
 */
#include <gtest/gtest.h>

#include "content/BonfireCard.h"
#include "content/ContentDocument.h"
#include "content/DamageTrinket.h"
#include "content/DefeatQuest.h"
#include "content/EnemyCard.h"
#include "content/Fire.h"
#include "content/Poison.h"
#include "content/PotionUseQuest.h"
#include "content/ResistTrinket.h"
#include "content/Shock.h"
#include "content/TreasureCard.h"
#include "content/UpgradeQuest.h"
#include "content/WeaponTypeQuest.h"
#include "ContentFixtures.h"

namespace delvyn {
namespace {

// A document whose lists are empty except the one a test fills.
Json EmptyDocument() {
    Json document = Json::object();
    // The lists have to be present even when empty: a key left out is reported as "missing", as
    // the case that erases potions shows, and ReadClean would then fail.
    for (const char* key : {"loot", "lootGroups", "statuses", "decks", "cards", "quests", "trinkets", "dungeons",
                            "potions", "backgrounds", "cardBacks", "cardBases", "cardImages", "cardInserts", "levelups",
                            "cardInsertBackgrounds", "trinketBags", "gifts"}) {
        document[key] = Json::array();
    }
    // The version has to parse too, since a VersionNum that is no version is reported as a
    // problem.
    document["version"] = {{"VersionNumID", 1}, {"VersionNum", "1.0"}};
    return document;
}

// Reads a document that should have no faults and shows the first problem if there is one. It uses
// EXPECT because the ASSERT macros return without a value and can't stand in a function that
// returns one; the caller therefore still gets the content after a failure.
std::shared_ptr<ContentDocument> ReadClean(const Json& document) {
    std::vector<ContentProblem> problems;
    auto content = ContentDocument::Read(document, problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front().Text());
    return content;
}

TEST(ContentRecords, CardKindFollowsTheTypeKeyAndAMissingKeyMeansEnemy) {
    Json document = EmptyDocument();
    // Type 1 gives a treasure card, 2 a bonfire card, and the first card, without a type, an
    // enemy. The spellings cardID and cardtype are deliberate input: keys match whatever their
    // case.
    document["cards"] = Json::parse(R"([
        {"cardID": 5, "Health": 9, "Damage": 2, "StatusID": 3},
        {"CardID": 6, "CardType": 1, "CurrencyMin": 2.5, "CurrencyMax": 4, "LootGroupID": 8, "EquipmentMax": 2},
        {"CardID": 7, "cardtype": 2, "HealthRecover": 6},
        {"CardID": 8, "CardType": 3, "Health": 50},
        {"CardID": 9, "CardType": 12, "HealthRecover": 6}
    ])");
    auto content = ReadClean(document);
    ASSERT_EQ(content->cards.size(), 5u);

    // The static type is the common card class, so the cast is what proves which class the reader
    // created; it gives null for another kind.
    auto* enemy = dynamic_cast<const EnemyCard*>(content->cards[0].get());
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->CardID, 5);
    EXPECT_EQ(enemy->CardType, EncounterCardType::Enemy);
    EXPECT_EQ(enemy->Health, 9);
    EXPECT_EQ(enemy->StatusID, 3);

    auto* chest = dynamic_cast<const TreasureCard*>(content->cards[1].get());
    ASSERT_NE(chest, nullptr);
    EXPECT_FLOAT_EQ(chest->CurrencyMin, 2.5f);
    EXPECT_EQ(chest->LootGroupID, 8);
    EXPECT_EQ(chest->EquipmentMax, 2);

    auto* rest = dynamic_cast<const BonfireCard*>(content->cards[2].get());
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->HealthRecover, 6);

    // Nothing and unknown types keep only the common fields.
    for (std::size_t i : {3u, 4u}) {
        const EncounterCard* plain = content->cards[i].get();
        EXPECT_EQ(dynamic_cast<const EnemyCard*>(plain), nullptr);
        EXPECT_EQ(dynamic_cast<const BonfireCard*>(plain), nullptr);
        EXPECT_EQ(dynamic_cast<const TreasureCard*>(plain), nullptr);
    }
    // A card of unknown type 12 still has its ID read, and since ReadClean passed, the unknown
    // type was not reported as a problem.
    EXPECT_EQ(content->cards[4]->CardID, 9);
}

TEST(ContentRecords, StatusKindsIncludingBleedAsPoisonAndUnknownAsPlain) {
    Json document = EmptyDocument();
    // The class follows StatusType and not the keys present: the last two records carry
    // PoisonDamage as well, but types 7 and 9 make no Poison.
    document["statuses"] = Json::parse(R"([
        {"StatusID": 1, "StatusType": 0, "Duration": 2, "DamageReceivedMultiplier": 1.5},
        {"StatusID": 2, "StatusType": 3, "DamageToSelfPercent": 0.5, "ChanceToHitSelfPercent": 30},
        {"StatusID": 3, "StatusType": 4, "PoisonDamage": 2},
        {"StatusID": 4, "StatusType": 6, "PoisonDamage": 5},
        {"StatusID": 5, "StatusType": 7, "PoisonDamage": 5},
        {"StatusID": 6, "StatusType": 9, "PoisonDamage": 5}
    ])");
    auto content = ReadClean(document);
    ASSERT_EQ(content->statuses.size(), 6u);
    auto* fire = dynamic_cast<const Fire*>(content->statuses[0].get());
    ASSERT_NE(fire, nullptr);
    EXPECT_FLOAT_EQ(fire->DamageReceivedMultiplier, 1.5f);
    auto* shock = dynamic_cast<const Shock*>(content->statuses[1].get());
    ASSERT_NE(shock, nullptr);
    EXPECT_FLOAT_EQ(shock->ChanceToHitSelfPercent, 30.0f);
    auto* poison = dynamic_cast<const Poison*>(content->statuses[2].get());
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->PoisonDamage, 2);
    auto* bleed = dynamic_cast<const Poison*>(content->statuses[3].get());
    ASSERT_NE(bleed, nullptr);
    // Bleed shares the Poison class, so code that has to tell the two apart must look at
    // StatusType and not at the class.
    EXPECT_EQ(bleed->StatusType, StatusType::Bleed);
    EXPECT_EQ(bleed->PoisonDamage, 5);
    EXPECT_EQ(dynamic_cast<const Poison*>(content->statuses[4].get()), nullptr);
    EXPECT_EQ(dynamic_cast<const Poison*>(content->statuses[5].get()), nullptr);
}

TEST(ContentRecords, TrinketAndQuestKinds) {
    Json document = EmptyDocument();
    // Only type 1 makes a DamageTrinket. Types 0 and 8 carry a DamageMultiplier too, to show that
    // the key alone doesn't choose the class.
    document["trinkets"] = Json::parse(R"([
        {"TrinketID": 0, "TrinketType": 0, "DamageMultiplier": 3},
        {"TrinketID": 1, "TrinketType": 1, "DamageMultiplier": 1.2},
        {"TrinketID": 2, "TrinketType": 4, "StatusResist": 6, "ResistPercent": 50},
        {"TrinketID": 3, "TrinketType": 8, "DamageMultiplier": 3}
    ])");
    // Types 0, 2, 3 and 6 have classes of their own here, while 9 and 1 stay plain. The IsCoins
    // key on the type 9 quest is not reported as a problem.
    document["quests"] = Json::parse(R"([
        {"QuestID": 1, "QuestType": 0, "EnemyID": 12, "NoMisses": true},
        {"QuestID": 2, "QuestType": 2, "PotionUseType": 5},
        {"QuestID": 3, "QuestType": 3, "UpgradeType": 1},
        {"QuestID": 4, "QuestType": 6, "WeaponUseType": 4},
        {"QuestID": 5, "QuestType": 9, "IsCoins": true},
        {"QuestID": 6, "QuestType": 1}
    ])");
    auto content = ReadClean(document);
    EXPECT_EQ(dynamic_cast<const DamageTrinket*>(content->trinkets[0].get()), nullptr);
    auto* damage = dynamic_cast<const DamageTrinket*>(content->trinkets[1].get());
    ASSERT_NE(damage, nullptr);
    EXPECT_FLOAT_EQ(damage->DamageMultiplier, 1.2f);
    auto* resist = dynamic_cast<const ResistTrinket*>(content->trinkets[2].get());
    ASSERT_NE(resist, nullptr);
    // The numeric code 6 arrives as the enum value Bleed, the same code that StatusType uses in
    // the status records.
    EXPECT_EQ(resist->StatusResist, StatusType::Bleed);
    EXPECT_EQ(dynamic_cast<const DamageTrinket*>(content->trinkets[3].get()), nullptr);

    auto* defeat = dynamic_cast<const DefeatQuest*>(content->quests[0].get());
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->EnemyID, 12);
    EXPECT_TRUE(defeat->NoMisses);
    auto* potion = dynamic_cast<const PotionUseQuest*>(content->quests[1].get());
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->PotionUseType, PotionType::Recovery);
    auto* upgrade = dynamic_cast<const UpgradeQuest*>(content->quests[2].get());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->UpgradeType, LootType::Armor);
    auto* weapon = dynamic_cast<const WeaponTypeQuest*>(content->quests[3].get());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->WeaponUseType, WeaponType::Daggers);
    // Flee-with quests stay plain quests.
    const Quest& fleeWith = *content->quests[4];
    const Quest& loot = *content->quests[5];
    // typeid compares the exact dynamic type of the object. A dynamic_cast to Quest would also
    // succeed for a derived quest and prove nothing.
    EXPECT_EQ(typeid(fleeWith), typeid(Quest));
    EXPECT_EQ(typeid(loot), typeid(Quest));
}

TEST(ContentRecords, DeckListsArriveAsTextOrArrayAndDeckIDAsNumberOrText) {
    Json document = EmptyDocument();
    // The card list comes once as text holding a JSON array and once as a real array, and both
    // have to give the same kind of list. The ID "2" in quotes is read as the number 2.
    document["decks"] = Json::parse(R"([
        {"deckID": 1, "cardsListString": "[3,3,3]"},
        {"deckID": "2", "cardsListString": [12, 40, 7]},
        {"DECKID": 3, "cardsListString": "[]"}
    ])");
    auto content = ReadClean(document);
    ASSERT_EQ(content->decks.size(), 3u);
    // Repeated card IDs are kept, as is their order, so the list must not be turned into a set.
    EXPECT_EQ(content->decks[0]->CardsList, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(content->decks[1]->DeckID, 2);
    EXPECT_EQ(content->decks[1]->CardsList, (std::vector<int>{12, 40, 7}));
    EXPECT_EQ(content->decks[2]->DeckID, 3);
    // Text holding an empty array gives an empty list and no problem.
    EXPECT_TRUE(content->decks[2]->CardsList.empty());
}

TEST(ContentRecords, SongsListAbsentEmptyAndFilled) {
    Dungeon dungeon;
    // The optional separates "no list" from "an empty list": a new dungeon has no value, "[]" has
    // a value without songs.
    EXPECT_FALSE(dungeon.GetSongsList().has_value());
    dungeon.SongList = "[]";
    ASSERT_TRUE(dungeon.GetSongsList().has_value());
    EXPECT_TRUE(dungeon.GetSongsList()->empty());
    dungeon.SongList = R"(["crypt_01","crypt_02"])";
    EXPECT_EQ(*dungeon.GetSongsList(), (std::vector<std::string>{"crypt_01", "crypt_02"}));
    dungeon.SongList = "not json";
    // Text that doesn't parse counts as no list and raises no error, so callers have to check the
    // optional before they use it.
    EXPECT_FALSE(dungeon.GetSongsList().has_value());
}

TEST(ContentRecords, DungeonsFillTheFlatZoneListInOrder) {
    auto content = ReadClean(test::SmallContent());
    // The zones sit in one list on the document, beside the dungeons that contain them, and keep
    // their reading order.
    ASSERT_EQ(content->zones.size(), 3u);
    EXPECT_EQ(content->zones[0]->ZoneID, 1);
    EXPECT_EQ(content->zones[1]->ZoneID, 2);
    EXPECT_EQ(content->zones[2]->ZoneID, 3);
    EXPECT_EQ(content->zones[1]->ZoneType, ZoneType::Boss);
    EXPECT_EQ(content->zones[0]->BackgroundKey, "bg_forest");
    // A zone stays valid for as long as someone holds it, even after its document is gone.
    std::shared_ptr<const Zone> kept = content->zones[2];
    // Drops the test's hold on the document. The zone is reached only through kept from here on,
    // which shares its ownership.
    content.reset();
    EXPECT_EQ(kept->DeckID, 2);
}

TEST(ContentRecords, LowercaseKeysFillFieldsAndGiftDatesAreRead) {
    auto content = ReadClean(test::SmallContent());
    // Loot is held by pointer and gifts by value, hence the dereference here and the plain member
    // access below.
    const Loot& mail = *content->loot[3];
    EXPECT_EQ(mail.LootID, 4);
    EXPECT_EQ(mail.Name, "Mail");
    EXPECT_EQ(mail.LootType, LootType::Armor);
    EXPECT_EQ(mail.Health, 18);
    ASSERT_EQ(content->gifts.size(), 1u);
    EXPECT_EQ(content->gifts[0].Name, "welcome");
    // The expected date is midnight at the start of 1 January 2030, as sys_days has no time of
    // day.
    EXPECT_EQ(content->gifts[0].ExpirationDate, DateTime(std::chrono::sys_days{std::chrono::year{2030} / 1 / 1}));
}

TEST(ContentRecords, ReadingProblemsNameTheRecordAndKeyAndGoOnPastThem) {
    Json document = EmptyDocument();
    // Each card has one value of the wrong type: text for a number, text for the type code, an
    // array for a number.
    document["cards"] = Json::parse(R"([
        {"CardID": 1, "Health": "ten"},
        {"CardID": 2, "CardType": "one"},
        {"CardID": 3, "CardType": 1, "CurrencyMin": [1]}
    ])");
    // The first zone is good and the second is not, so the path has to show index 1; indices count
    // from zero. A boolean doesn't pass as a number.
    document["dungeons"] = Json::parse(R"([{"DungeonID": 1, "Zones": [{"ZoneID": 1}, {"ZoneID": true}]}])");
    // An object stands where the list should be, which differs from the list being absent, as
    // potions is.
    document["levelups"] = Json::parse(R"({"Level": 1})");
    document.erase("potions");
    std::vector<ContentProblem> problems;
    auto content = ContentDocument::Read(document, problems);
    ASSERT_NE(content, nullptr);
    // Records that did not read keep their places.
    EXPECT_EQ(content->cards.size(), 3u);
    std::vector<std::string> paths;
    paths.reserve(problems.size());
    for (const auto& problem : problems) paths.push_back(problem.path);
    // Problems come in the order in which the reader visits the lists and not in the order this
    // test sets them: potions is reported ahead of levelups.
    EXPECT_EQ(paths, (std::vector<std::string>{"$.cards[0].Health", "$.cards[1].CardType", "$.cards[2].CurrencyMin",
                                               "$.dungeons[0].Zones[1].ZoneID", "$.potions", "$.levelups"}));
    EXPECT_EQ(problems[0].message, "expected a number, got string");
    EXPECT_EQ(problems[4].message, "missing");
    EXPECT_EQ(problems[5].message, "expected an array, got object");
}

TEST(ContentRecords, ListsMayArriveAsJsonText) {
    Json document = EmptyDocument();
    // The raw string is assigned without parsing, so the value of "loot" is JSON text that the
    // reader has to parse itself.
    document["loot"] = R"([{"LootID": 9, "Name": "Text"}])";
    auto content = ReadClean(document);
    ASSERT_EQ(content->loot.size(), 1u);
    EXPECT_EQ(content->loot[0]->Name, "Text");
}

TEST(ContentRecords, NotAnObjectAndNotJson) {
    std::vector<ContentProblem> problems;
    // The text breaks off inside the list, so there is no root to read, and the path is just "$".
    EXPECT_EQ(ContentDocument::ReadText("{\"loot\": [", problems), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Text(), "$: not well-formed JSON");
    // Emptied so that the next size check counts the problems of the second text alone.
    problems.clear();
    EXPECT_EQ(ContentDocument::ReadText("[1,2]", problems), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Text(), "$: expected an object, got array");
}

TEST(ContentRecords, VersionMustBeAVersion) {
    Json document = EmptyDocument();
    document["version"]["VersionNum"] = "one";
    std::vector<ContentProblem> problems;
    auto content = ContentDocument::Read(document, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].path, "$.version.VersionNum");
    // The bad version costs only the version numbers: they stay unset while the document itself is
    // still returned.
    EXPECT_FALSE(content->versionNumbers.has_value());
}

TEST(ContentRecords, WrittenRecordsReadBackEqual) {
    auto content = ReadClean(test::SmallContent());
    for (const auto& loot : content->loot) {
        Loot copy;
        // Goes through the written text and a fresh record, so a field that the writer drops or
        // the reader misses shows up as a difference, provided it isn't at its default value.
        ASSERT_TRUE(ReadRecord(Json::parse(WriteRecordText(*loot)), copy));
        EXPECT_EQ(copy, *loot);
    }
    // The cast to a reference throws std::bad_cast if the third fixture card is no longer a
    // treasure card.
    const auto& chest = dynamic_cast<const TreasureCard&>(*content->cards[2]);
    TreasureCard copy;
    ASSERT_TRUE(ReadRecord(Json::parse(WriteRecordText(chest)), copy));
    EXPECT_EQ(copy, chest);
}

}  // namespace
}  // namespace delvyn
