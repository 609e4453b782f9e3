/*
 * Tests the rules that a content document must meet and the command that applies them from the
 * shell. The checker turns a document into a list of problems, each with a path and a message, and
 * most tests compare that text in full. Tests on the small fixture share a checker set up to suit
 * it, while the shipped document is checked with the default options. The command tests catch the
 * exit code and both output streams, which separate problems found from input that could not be
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "content/ContentCheckCommand.h"
#include "content/ContentChecker.h"
#include "content/StatusUtility.h"
#include "ContentFixtures.h"

namespace delvyn {
namespace {

// The limits must fit the small fixture: levels are required up to 3, and application version
// 1.0.0 accepts the fixture's version but refuses 1.2.
ContentChecker SmallChecker() {
    ContentChecker::Options options;
    options.maxLevel = 3;
    options.appVersion = "1.0.0";
    return ContentChecker(test::SmallPictures(), options);
}

// Turns problems into plain strings, so a failed comparison prints the messages themselves.
std::vector<std::string> Texts(const std::vector<ContentProblem>& problems) {
    std::vector<std::string> texts;
    texts.reserve(problems.size());
    for (const auto& problem : problems) texts.push_back(problem.Text());
    return texts;
}

TEST(ContentChecker, TheShippedDocumentHasNoProblems) {
    auto pictures = PictureManifest::Load(PictureManifest::DefaultPath());
    // Stops the test if the manifest did not load, since the optional is dereferenced next.
    ASSERT_TRUE(pictures.has_value());
    ContentChecker checker(*pictures);
    // CheckText starts from raw text and so covers parsing too, whereas Check takes a parsed
    // document.
    std::vector<ContentProblem> problems = checker.CheckText(test::ReadText(test::ShippedContentPath()));
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(Texts(problems));
}

TEST(ContentChecker, TheShippedPictureSetHasTheIconsTheCodeNames) {
    auto pictures = PictureManifest::Load(PictureManifest::DefaultPath());
    ASSERT_TRUE(pictures.has_value());
    auto has = [&](std::string_view name) {
        return std::any_of(pictures->begin(), pictures->end(), [&](const Sprite& s) { return s.name == name; });
    };
    // These names are constants in the code and not values in a document, so they are compared
    // with the picture set directly.
    for (std::string_view icon : StatusUtility::DEFAULT_ICON_NAMES) EXPECT_TRUE(has(icon)) << icon;
    EXPECT_TRUE(has(AssetStorage::GOLDEN_ENEMY_ICON));
}

// The baseline for the tests below that alter this fixture: as it has no problems itself, whatever
// they find comes from their change.
TEST(ContentChecker, TheSmallFixtureHasNoProblems) {
    EXPECT_EQ(Texts(SmallChecker().Check(test::SmallContent())), std::vector<std::string>{});
}

TEST(ContentChecker, ABrokenDocumentListsEachProblemWithItsPath) {
    std::vector<ContentProblem> problems = SmallChecker().CheckText(
        test::ReadText(test::ContentFixturePath("content/broken_content.json")));
    // The whole list is compared, so order and number count too, and a new rule that this file
    // breaks needs a new entry. One fault can give two lines: the second potion of type 5 also
    // leaves none of type 6, and a deck of one rest card is both too short and without another
    // kind of card. Loot 3 with damage 2 is reported because a higher id must not be weaker than
    // loot 1 with 3.
    EXPECT_EQ(
        Texts(problems),
        (std::vector<std::string>{
            "$.cardImages[1].CardImageKey: sprite key \"rat\" is already used by $.cardImages[0].CardImageKey",
            "$.cardInserts[0].CardInsertImage: picture \"missing_insert\" is not a built-in picture (assets/art/manifest.json)",
            "$.loot[2].Damage: loot 3 (Damage 2) is weaker than loot 1 (3) although its id is higher",
            "$.lootGroups[1].LootGroupItems: no item with a positive weight",
            "$.cards[1].CardImageKey: sprite key \"bat\" is not defined by any picture record",
            "$.cards[1].StatusID: status 99 does not exist",
            "$.decks[0].cardsListString[4]: card 40 is of type 3; decks hold only enemy, treasure and rest cards",
            "$.decks[1].cardsListString: a deck needs at least two cards, this one has 1",
            "$.decks[1].cardsListString: a deck needs a card that is not a rest card",
            "$.dungeons[0].Zones[1].DeckID: deck 17 does not exist",
            "$.dungeons[1].Zones[0].NextZoneID: zone 9 does not exist (a last zone names itself)",
            "$.potions[6].PotionType: a second potion of type 5 (first: $.potions[5])",
            "$.potions: no potion of type 6",
            "$.levelups: no record for level 2",
            "$.quests[3].QuestType: quest type 6 is never advanced by the game",
            "$.quests: players of levels 1-14 can draw 3 quests; at least 4 are needed",
        }));
}

// One change to the small fixture and the problem it must produce.
struct BreakCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    // Edits the document in place.
    std::function<void(Json&)> change;
    // The full text of the problem, path included.
    const char* expected;
};

class ContentCheckerBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(ContentCheckerBreaks, FindsTheProblem) {
    // Each case gets its own copy of the fixture, so changes do not add up.
    Json document = test::SmallContent();
    GetParam().change(document);
    std::vector<std::string> texts = Texts(SmallChecker().Check(document));
    // Looks for the expected text among all problems, because one change may cause others as well.
    EXPECT_NE(std::find(texts.begin(), texts.end(), GetParam().expected), texts.end()) << ::testing::PrintToString(texts);
}

INSTANTIATE_TEST_SUITE_P(
    ContentChecker, ContentCheckerBreaks,
    ::testing::Values(
        BreakCase{"ZeroLootId", [](Json& d) { d["loot"][2]["LootID"] = 0; },
                  "$.loot[2].LootID: id 0 is not allowed: ids start at 1"},
        BreakCase{"RepeatedCardId", [](Json& d) { d["cards"][2]["CardID"] = 10; },
                  "$.cards[2].CardID: id 10 is already used by $.cards[0]"},
        BreakCase{"RepeatedZoneId", [](Json& d) { d["dungeons"][1]["Zones"][0]["ZoneID"] = 1; },
                  "$.dungeons[1].Zones[0].ZoneID: id 1 is already used by $.dungeons[0].Zones[0]"},
        BreakCase{"UnlockZoneOutside", [](Json& d) { d["dungeons"][1]["UnlockZone"] = 1; },
                  "$.dungeons[1].UnlockZone: zone 1 is not a zone of this dungeon"},
        BreakCase{"MissingStartingArmour",
                  [](Json& d) {
                      // Loot 2 has a fixed role, so it breaks the rule as soon as its type is no
                      // longer armour, even though the record itself still reads well.
                      d["loot"][1]["LootType"] = 0;
                      d["loot"][1]["Damage"] = 3;
                  },
                  "$.loot[1].LootType: loot 2 must be the starting armour"},
        BreakCase{"ChestWithoutGroup", [](Json& d) { d["cards"][2]["LootGroupID"] = 8; },
                  "$.cards[2].LootGroupID: loot group 8 does not exist"},
        BreakCase{"NegativeWeight", [](Json& d) { d["lootGroups"][0]["LootGroupItems"][1]["Weight"] = -1.0; },
                  "$.lootGroups[0].LootGroupItems[1].Weight: negative weight -1"},
        BreakCase{"StatusLevel", [](Json& d) { d["statuses"][2]["Level"] = 4; },
                  "$.statuses[2].Level: level 4 is not 1, 2 or 3"},
        BreakCase{"StatusDuration", [](Json& d) { d["statuses"][4]["Duration"] = 0; },
                  "$.statuses[4].Duration: duration 0 is below 1"},
        BreakCase{"DefeatUnknownEnemy", [](Json& d) { d["quests"][2]["EnemyID"] = 20; },
                  "$.quests[2].EnemyID: enemy card 20 does not exist"},
        BreakCase{"NoPlainTrinket", [](Json& d) { d["trinkets"].erase(0); },
                  "$.trinkets: no trinket of type None (0): a player without a trinket needs one to wear"},
        BreakCase{"TooNewVersion", [](Json& d) { d["version"]["VersionNum"] = "1.2"; },
                  "$.version.VersionNum: content version \"1.2\" is refused by application version 1.0.0"},
        BreakCase{"BadSongList", [](Json& d) { d["dungeons"][0]["SongList"] = "[1,2]"; },
                  "$.dungeons[0].SongList: not a JSON array of track names"},
        BreakCase{"RepeatedGiftName",
                  [](Json& d) {
                      d["gifts"].push_back(d["gifts"][0]);
                      // The copied gift gets its own id, which leaves the name as the thing that
                      // clashes.
                      d["gifts"][1]["GiftID"] = 2;
                  },
                  "$.gifts[1].Name: name \"welcome\" is already used by $.gifts[0]"},
        BreakCase{"BackgroundKey", [](Json& d) { d["dungeons"][0]["Zones"][0]["BackgroundKey"] = "bg_swamp"; },
                  "$.dungeons[0].Zones[0].BackgroundKey: sprite key \"bg_swamp\" is not defined by any picture record"},
        BreakCase{"LevelTwice", [](Json& d) { d["levelups"][2]["Level"] = 2; },
                  "$.levelups[2].Level: level 2 is already in $.levelups[1]"},
        BreakCase{"ReadingProblem", [](Json& d) { d["trinkets"][1]["DamageMultiplier"] = "x"; },
                  "$.trinkets[1].DamageMultiplier: expected a number, got string"}),
    [](const ::testing::TestParamInfo<BreakCase>& param) { return std::string(param.param.name); });

TEST(ContentChecker, NothingMoreIsSaidAboutARecordThatDidNotRead) {
    Json document = test::SmallContent();
    document["cards"][0]["Health"] = "eight";  // the partly read card would also show health 0
    std::vector<ContentProblem> problems = SmallChecker().Check(document);
    // Exactly one problem means that the later rules skip the unread card, and also that records
    // which name it are not reported as pointing at a missing card.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].path, "$.cards[0].Health");
}

// ---------------------------------------------------------------- the command

struct CommandRun {
    // Compared with the constants of ContentCheckCommand: 0-like success is OK, while PROBLEMS and
    // CANNOT_RUN are kept apart.
    int code;
    std::string out;
    std::string err;
};

// Runs the command in this process with its own two streams. The arguments start at the
// subcommand, without a program name.
CommandRun RunCommand(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    int code = ContentCheckCommand::Run(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(ContentCheckCommand, ShippedDocumentPassesWithTheManifestBesideIt) {
    // No --manifest is given, so the command has to work out the manifest's place from the
    // document's path.
    CommandRun run = RunCommand({"check", test::ShippedContentPath()});
    EXPECT_EQ(run.code, ContentCheckCommand::OK) << run.out << run.err;
    EXPECT_NE(run.out.find("no problems"), std::string::npos);
}

TEST(ContentCheckCommand, ProblemsArePrintedAndExitWithOne) {
    CommandRun run = RunCommand({"check", test::ContentFixturePath("content/broken_content.json")});
    EXPECT_EQ(run.code, ContentCheckCommand::PROBLEMS);
    // Problems go to the normal output. The newline in the searched text checks that each message
    // ends its line.
    EXPECT_NE(run.out.find("$.dungeons[0].Zones[1].DeckID: deck 17 does not exist\n"), std::string::npos);
}

TEST(ContentCheckCommand, UnreadableInputExitsWithTwo) {
    std::string missing = test::ContentFixturePath("content/no_such_file.json");
    CommandRun noFile = RunCommand({"check", missing});
    EXPECT_EQ(noFile.code, ContentCheckCommand::CANNOT_RUN);
    // Compared in full: the message starts with the path as given and is the only thing written to
    // the error stream.
    EXPECT_EQ(noFile.err, missing + ": cannot read the file\n");

    // A manifest that can be read, so the failure below has to come from the document.
    std::string manifest = test::ContentFixturePath("art/manifest.json");
    CommandRun notJson = RunCommand({"check", test::ContentFixturePath("content/not_json.txt"), "--manifest", manifest});
    EXPECT_EQ(notJson.code, ContentCheckCommand::CANNOT_RUN);
    // Text that is not JSON counts as input that cannot be checked, not as a document with
    // problems.
    EXPECT_NE(notJson.err.find("not well-formed JSON"), std::string::npos);

    // The reverse case: the document is good and the manifest is absent, and the message must say
    // which of the two failed.
    CommandRun badManifest = RunCommand({"check", test::ShippedContentPath(), "--manifest", missing});
    EXPECT_EQ(badManifest.code, ContentCheckCommand::CANNOT_RUN);
    EXPECT_NE(badManifest.err.find("picture manifest"), std::string::npos);

    // Wrong usage shares the exit code of unreadable input: no arguments, an unknown subcommand,
    // no file, and an option without its value.
    EXPECT_EQ(RunCommand({}).code, ContentCheckCommand::CANNOT_RUN);
    EXPECT_EQ(RunCommand({"lint", "x"}).code, ContentCheckCommand::CANNOT_RUN);
    EXPECT_EQ(RunCommand({"check"}).code, ContentCheckCommand::CANNOT_RUN);
    EXPECT_EQ(RunCommand({"check", "a.json", "--manifest"}).code, ContentCheckCommand::CANNOT_RUN);
}

TEST(ContentCheckCommand, HelpPrintsTheUsageAndSucceeds) {
    CommandRun run = RunCommand({"--help"});
    // Help that was asked for is a success, so the usage text goes to the normal output and the
    // error stream stays empty.
    EXPECT_EQ(run.code, ContentCheckCommand::OK);
    EXPECT_NE(run.out.find("usage: delvyn-content check FILE"), std::string::npos);
    EXPECT_TRUE(run.err.empty());
}

TEST(ContentCheckCommand, TheManifestIsLookedForBesideTheDocumentsFolder) {
    // The last folder is replaced by its neighbour art: /data/content gives /data/art.
    EXPECT_EQ(ContentCheckCommand::ManifestBeside("/data/content/content.json"), "/data/art/manifest.json");
    // A bare file name lies in the current folder, so the neighbour is reached through "..".
    EXPECT_EQ(ContentCheckCommand::ManifestBeside("content.json"), "../art/manifest.json");
}

}  // namespace
}  // namespace delvyn
