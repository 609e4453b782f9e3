// The bestiary's map of tiles: the shipped one gives every shipped enemy one tile in the section
// of the dungeon whose decks hold it, and a map of the wrong shape is refused with the path at fault.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ContentFixtures.h"
#include "content/BestiaryMap.h"
#include "content/ContentDocument.h"
#include "platform/Json.h"

namespace delvyn {
namespace {

TEST(BestiaryMap, TheShippedMapGivesEveryShippedEnemyOneTileInAShippedDungeon) {
    std::string error;
    std::optional<BestiaryMap> map = BestiaryMap::Load(std::string(DELVYN_SOURCE_DIR) + "/assets/content/bestiary.json", error);
    ASSERT_TRUE(map.has_value()) << error;
    std::vector<ContentProblem> reading;
    std::shared_ptr<ContentDocument> content = ContentDocument::ReadText(test::ReadText(test::ShippedContentPath()), reading);
    ASSERT_NE(content, nullptr);

    std::set<int> dungeons;
    for (const auto& dungeon : content->dungeons) dungeons.insert(dungeon->DungeonID);
    std::map<int, int> tilesPerEnemy;
    for (const BestiarySection& section : map->Sections()) {
        EXPECT_TRUE(dungeons.count(section.DungeonID)) << "dungeon " << section.DungeonID;
        for (int id : section.EnemyIDs) ++tilesPerEnemy[id];
    }
    std::set<int> enemies;
    for (const auto& card : content->cards) {
        if (card->CardType == EncounterCardType::Enemy) enemies.insert(card->CardID);
    }
    for (int id : enemies) EXPECT_EQ(tilesPerEnemy[id], 1) << "enemy " << id;
    for (const auto& [id, count] : tilesPerEnemy) EXPECT_TRUE(enemies.count(id)) << id << " is not an enemy card";
    EXPECT_EQ(map->Sections().size(), content->dungeons.size());
}

TEST(BestiaryMap, AMapOfTheWrongShapeIsRefusedWithThePathAtFault) {
    struct Case {
        const char* map;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"tiles": []})", "$"},
        {R"({"sections": [{"DungeonID": "one", "EnemyIDs": []}]})", "$.sections[0].DungeonID"},
        {R"({"sections": [{"DungeonID": 1}]})", "$.sections[0].EnemyIDs"},
        {R"({"sections": [{"DungeonID": 1, "EnemyIDs": [101]}, {"DungeonID": 2, "EnemyIDs": [201, "x"]}]})",
         "$.sections[1].EnemyIDs[1]"},
    };
    for (const Case& c : cases) {
        std::vector<ContentProblem> problems;
        EXPECT_FALSE(BestiaryMap::Read(Json::parse(c.map), problems).has_value()) << c.map;
        ASSERT_EQ(problems.size(), 1u) << c.map;
        EXPECT_EQ(problems[0].path, c.problem) << c.map;
    }
    std::vector<ContentProblem> problems;
    std::optional<BestiaryMap> good =
        BestiaryMap::Read(Json::parse(R"({"sections": [{"DungeonID": 2, "EnemyIDs": [201, 202]}]})"), problems);
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->Sections()[0].EnemyIDs, (std::vector<int>{201, 202}));
}

}  // namespace
}  // namespace delvyn
