// The bestiary's map of tiles: the shipped one gives every shipped enemy one tile in the section
// of the dungeon whose decks hold it, and a map of the wrong shape is refused with the path at fault.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ContentFixtures.h"
#include "content/BestiaryMap.h"
#include "content/ContentCheckCommand.h"
#include "content/ContentChecker.h"
#include "content/ContentDocument.h"
#include "platform/Json.h"

namespace delvyn {
namespace {

// Checks both directions: every enemy card has exactly one tile, and every tile belongs to an
// enemy card. New enemies or dungeons in the shipped content need a matching change in the shipped
// map.
TEST(BestiaryMap, TheShippedMapGivesEveryShippedEnemyOneTileInAShippedDungeon) {
    std::string error;
    std::optional<BestiaryMap> map = BestiaryMap::Load(std::string(DELVYN_SOURCE_DIR) + "/assets/content/bestiary.json",
                                                       error);
    ASSERT_TRUE(map.has_value()) << error;
    std::vector<ContentProblem> reading;
    std::shared_ptr<ContentDocument> content = ContentDocument::ReadText(test::ReadText(test::ShippedContentPath()),
                                                                         reading);
    ASSERT_NE(content, nullptr);

    std::set<int> dungeons;
    for (const auto& dungeon : content->dungeons) dungeons.insert(dungeon->DungeonID);
    // Counts tiles by enemy id; a missing entry starts at 0 when it is first indexed.
    std::map<int, int> tilesPerEnemy;
    for (const BestiarySection& section : map->Sections()) {
        EXPECT_TRUE(dungeons.count(section.DungeonID)) << "dungeon " << section.DungeonID;
        for (int id : section.EnemyIDs) ++tilesPerEnemy[id];
    }
    std::set<int> enemies;
    for (const auto& card : content->cards) {
        if (card->CardType == EncounterCardType::Enemy) enemies.insert(card->CardID);
    }
    // Indexing adds an enemy without a tile with count 0, which fails here. Such an entry is
    // harmless to the loop below, as its id is in the enemy set.
    for (int id : enemies) EXPECT_EQ(tilesPerEnemy[id], 1) << "enemy " << id;
    for (const auto& [id, count] : tilesPerEnemy) EXPECT_TRUE(enemies.count(id)) << id << " is not an enemy card";
    EXPECT_EQ(map->Sections().size(), content->dungeons.size());
}

// Checks a map against the small document and returns the problems as text. The map must be
// well-formed JSON, because parse throws otherwise.
std::vector<std::string> BestiaryProblems(const char* map) {
    std::vector<std::string> texts;
    for (const ContentProblem& problem :
         ContentChecker(test::SmallPictures()).CheckBestiary(Json::parse(map), test::SmallContent())) {
        texts.push_back(problem.Text());
    }
    return texts;
}

// The small document's enemies are 10 and 11 (a chest is 20, a campfire 30), its dungeons 1 and 2.
TEST(BestiaryMap, TheCheckRefusesUnknownCardsNonEnemiesTwiceShownEnemiesUnknownDungeonsAndUntiledEnemies) {
    EXPECT_EQ(BestiaryProblems(
                  R"({"sections": [{"DungeonID": 1, "EnemyIDs": [10]}, {"DungeonID": 2, "EnemyIDs": [11]}]})"),
              std::vector<std::string>{});
    // Problems come in document order, with the check over the whole map last. Here 77 is unknown,
    // 20 is a chest, dungeon 8 does not exist, 10 appears again and 11 is never shown, which makes
    // five. Tiles are still checked in a section whose dungeon is unknown.
    const std::vector<std::string> problems = BestiaryProblems(R"({"sections": [
        {"DungeonID": 1, "EnemyIDs": [10, 77, 20]},
        {"DungeonID": 8, "EnemyIDs": [10]}]})");
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0], "$.sections[0].EnemyIDs[1]: card 77 does not exist");
    EXPECT_EQ(problems[1], "$.sections[0].EnemyIDs[2]: card 20 is not an enemy");
    EXPECT_EQ(problems[2], "$.sections[1].DungeonID: dungeon 8 does not exist");
    EXPECT_EQ(problems[3], "$.sections[1].EnemyIDs[0]: enemy 10 already has a tile at $.sections[0].EnemyIDs[0]");
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message and leaves the rest free.
    EXPECT_EQ(problems[4].rfind("$: no tile shows enemy 11", 0), 0u) << problems[4];
}

TEST(BestiaryMap, TheContentCommandChecksTheMapBesideTheDocumentOrTheOneGiven) {
    // The map is looked for in the document's own folder; only the file name is replaced.
    EXPECT_EQ(ContentCheckCommand::BestiaryBeside("/data/content/content.json"), "/data/content/bestiary.json");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ContentCheckCommand::Run({"check", test::ShippedContentPath()}, out, err), ContentCheckCommand::OK)
        << out.str() << err.str();

    const std::string broken = testing::TempDir() + "bestiary_broken.json";
    {
        // The stream closes at the end of this block, so the text is on disk before the command
        // reads it.
        std::ofstream file(broken);
        // The first id is good and the second names no card, so the problem must point at index 1.
        file << R"({"sections": [{"DungeonID": 1, "EnemyIDs": [101, 100000]}]})";
    }
    std::ostringstream out2;
    std::ostringstream err2;
    EXPECT_EQ(ContentCheckCommand::Run({"check", test::ShippedContentPath(), "--bestiary", broken}, out2, err2),
              ContentCheckCommand::PROBLEMS);
    // The problem is printed after the path of the map, which shows that it comes from this file
    // and not from the content document.
    EXPECT_NE(out2.str().find(broken + " $.sections[0].EnemyIDs[1]: card 100000 does not exist"), std::string::npos)
        << out2.str();
    std::ostringstream out3;
    std::ostringstream err3;
    // A map named on the command line that cannot be read means the check could not run, which has
    // a different exit code from problems found.
    EXPECT_EQ(ContentCheckCommand::Run({"check", test::ShippedContentPath(), "--bestiary", broken + ".missing"}, out3,
                                       err3),
              ContentCheckCommand::CANNOT_RUN);
}

TEST(BestiaryMap, AMapOfTheWrongShapeIsRefusedWithThePathAtFault) {
    struct Case {
        const char* map;
        const char* problem;
    };
    // A map without sections is reported at the root, while a section without EnemyIDs is reported
    // at the path of the absent key. In the last case the indexes count from 0: second section,
    // second id.
    const Case cases[] = {
        {R"({"tiles": []})", "$"},
        {R"({"sections": [{"DungeonID": "one", "EnemyIDs": []}]})", "$.sections[0].DungeonID"},
        {R"({"sections": [{"DungeonID": 1}]})", "$.sections[0].EnemyIDs"},
        {R"({"sections": [{"DungeonID": 1, "EnemyIDs": [101]}, {"DungeonID": 2, "EnemyIDs": [201, "x"]}]})",
         "$.sections[1].EnemyIDs[1]"},
    };
    for (const Case& c : cases) {
        // Read adds to the list it is given, so each case starts with an empty one and a size of 1
        // counts this map's problems alone.
        std::vector<ContentProblem> problems;
        EXPECT_FALSE(BestiaryMap::Read(Json::parse(c.map), problems).has_value()) << c.map;
        ASSERT_EQ(problems.size(), 1u) << c.map;
        EXPECT_EQ(problems[0].path, c.problem) << c.map;
    }
    std::vector<ContentProblem> problems;
    // Read gets no content document, so it judges shape only; whether cards 201 and 202 exist is
    // for the checker to find.
    std::optional<BestiaryMap> good =
        BestiaryMap::Read(Json::parse(R"({"sections": [{"DungeonID": 2, "EnemyIDs": [201, 202]}]})"), problems);
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->Sections()[0].EnemyIDs, (std::vector<int>{201, 202}));
}

}  // namespace
}  // namespace delvyn
