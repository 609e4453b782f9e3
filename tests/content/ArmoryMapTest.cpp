/*
 * Checks the armory map, which assigns loot tiles to dungeon sections, at three levels: reading
 * its shape from JSON, checking it against a content document, and running the content command on
 * files. Problems are compared as text, path included, so the wording and the order of the
 * messages are part of what is tested. Some tests use the shipped files, others a small document
 * with a trinket added.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/ArmoryMap.h"
#include "content/ContentCheckCommand.h"
#include "content/ContentChecker.h"
#include "content/PictureManifest.h"
#include "ContentFixtures.h"

namespace delvyn {
namespace {

// Comparing texts instead of problem objects makes a failed test print the messages themselves.
std::vector<std::string> Texts(const std::vector<ContentProblem>& problems) {
    std::vector<std::string> texts;
    texts.reserve(problems.size());
    for (const auto& problem : problems) texts.push_back(problem.Text());
    return texts;
}

// The small document (weapons 1 and 3, armour 2 and 4, dungeons 1 and 2) with a trinket 9 added.
Json DocumentWithATrinket() {
    // The trinket is loot that exists but is neither weapon nor armour, which the small document
    // alone does not offer.
    Json document = test::SmallContent();
    document["loot"].push_back({{"LootID", 9}, {"Name", "Charm"}, {"Rarity", 0}, {"Value", 1}, {"LootType", 2}});
    return document;
}

// Throws if map is not valid JSON; faults in its content come back as texts.
std::vector<std::string> ArmoryProblems(const char* map) {
    return Texts(ContentChecker(test::SmallPictures()).CheckArmory(Json::parse(map), DocumentWithATrinket()));
}

TEST(ArmoryMap, TheShippedMapGivesEveryShippedWeaponAndArmourATile) {
    std::string error;
    std::optional<ArmoryMap> map = ArmoryMap::Load(std::string(DELVYN_SOURCE_DIR) + "/assets/content/armory.json", error);
    ASSERT_TRUE(map.has_value()) << error;
    std::vector<ContentProblem> reading;
    std::shared_ptr<ContentDocument> content = ContentDocument::ReadText(test::ReadText(test::ShippedContentPath()),
                                                                         reading);
    // Fatal, because the document is dereferenced below.
    ASSERT_NE(content, nullptr);
    auto pictures = PictureManifest::Load(PictureManifest::DefaultPath());
    ASSERT_TRUE(pictures.has_value());
    // Comparing with an empty list, not just asking whether it is empty, shows every problem found
    // when this fails.
    EXPECT_EQ(Texts(ContentChecker(*pictures).CheckArmory(*map, *content)), std::vector<std::string>{});
    EXPECT_EQ(map->Sections().size(), content->dungeons.size());
}

TEST(ArmoryMap, AGoodMapOfTheSmallDocumentHasNoProblems) {
    // Between them the two sections show 1, 2, 3 and 4, which is all the gear; the trinket needs
    // no tile.
    EXPECT_EQ(ArmoryProblems(
                  R"({"sections": [{"DungeonID": 1, "LootIDs": [1, 2]}, {"DungeonID": 2, "LootIDs": [3, 4]}]})"),
              std::vector<std::string>{});
}

TEST(ArmoryMap, TheCheckRefusesUnknownLootNonGearTwiceShownItemsUnknownDungeonsAndUntiledGear) {
    // Each fault is reported at its own place, and the check goes on after it. Loot 1 is shown
    // twice and the second tile is blamed. Loot 2 counts as shown although its dungeon 8 is
    // unknown, so only 3 and 4 are reported as missing.
    EXPECT_EQ(ArmoryProblems(R"({"sections": [
                  {"DungeonID": 1, "LootIDs": [1, 77, 9]},
                  {"DungeonID": 8, "LootIDs": [2, 1]}]})"),
              (std::vector<std::string>{
                  "$.sections[0].LootIDs[1]: loot 77 does not exist",
                  "$.sections[0].LootIDs[2]: loot 9 is not a weapon or an armour",
                  "$.sections[1].DungeonID: dungeon 8 does not exist",
                  "$.sections[1].LootIDs[1]: loot 1 already has a tile at $.sections[0].LootIDs[0]",
                  "$: no tile shows weapon 3 (Blade)",
                  "$: no tile shows armour 4 (Mail)",
              }));
}

TEST(ArmoryMap, AMapOfTheWrongShapeIsRefusedWithThePathAtFault) {
    // Both reads append to the same list. The second reports a fault in each of its sections, so
    // reading does not stop at the first.
    std::vector<ContentProblem> problems;
    EXPECT_FALSE(ArmoryMap::Read(Json::parse(R"({"tiles": []})"), problems).has_value());
    EXPECT_FALSE(ArmoryMap::Read(Json::parse(R"({"sections": [{"DungeonID": "one", "LootIDs": []},
                                                             {"DungeonID": 2, "LootIDs": [1, "x"]}]})"),
                                 problems)
                     .has_value());
    EXPECT_EQ(Texts(problems), (std::vector<std::string>{"$: expected an object with a \"sections\" array",
                                                         "$.sections[0].DungeonID: expected a dungeon id",
                                                         "$.sections[1].LootIDs[1]: expected a loot id"}));
}

TEST(ArmoryMap, TheContentCommandChecksTheMapBesideTheDocumentOrTheOneGiven) {
    std::ostringstream out;
    std::ostringstream err;
    // No map is named here, so the one beside the document is checked.
    EXPECT_EQ(ContentCheckCommand::Run({"check", test::ShippedContentPath()}, out, err), ContentCheckCommand::OK)
        << out.str() << err.str();
    EXPECT_EQ(ContentCheckCommand::ArmoryBeside("/data/content/content.json"), "/data/content/armory.json");

    const std::string broken = testing::TempDir() + "armory_broken.json";
    {
        // The block closes the file, so its text is written out before the command reads it.
        std::ofstream file(broken);
        file << R"({"sections": [{"DungeonID": 1, "LootIDs": [1, 100000]}]})";
    }
    std::ostringstream out2;
    std::ostringstream err2;
    EXPECT_EQ(ContentCheckCommand::Run({"check", test::ShippedContentPath(), "--armory", broken}, out2, err2),
              ContentCheckCommand::PROBLEMS);
    // Searches for this one message, since the output may hold other problems too; the message is
    // preceded by the path of the map.
    EXPECT_NE(out2.str().find(broken + " $.sections[0].LootIDs[1]: loot 100000 does not exist"), std::string::npos)
        << out2.str();

    std::ostringstream out3;
    std::ostringstream err3;
    // A map that cannot be opened gives its own exit code, distinct from a map with problems.
    EXPECT_EQ(ContentCheckCommand::Run({"check", test::ShippedContentPath(), "--armory", broken + ".missing"}, out3, err3),
              ContentCheckCommand::CANNOT_RUN);
}

}  // namespace
}  // namespace delvyn
