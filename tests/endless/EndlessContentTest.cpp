/*
 * Checks the endless dungeon's data from the file to the command line. The shipped file is read
 * against the shipped catalogue and must hold all the card kinds and enemies that grow stronger.
 * Broken documents are made by editing a small good one, and the full list of problems is
 * compared, so both wording and order count. The last test runs the check command on files and
 * tells its three results apart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "content/ContentCheckCommand.h"
#include "endless/EndlessCheckCommand.h"
#include "endless/EndlessCombatPhase.h"
#include "endless/EndlessEnemyCard.h"
#include "endless/EndlessShopPhase.h"
#include "EndlessFixtures.h"

namespace delvyn {
namespace {

TEST(EndlessContent, TheShippedFileReadsAgainstTheShippedCatalogueAndPictures) {
    std::vector<ContentProblem> problems;
    auto content = EndlessContent::Read(test::ReadJson(test::ShippedEndlessPath()), test::ShippedCatalogue(), problems,
                                        &test::ShippedPictures());
    // The reader returns null when it finds problems, and the first of them is shown as the
    // reason.
    ASSERT_NE(content, nullptr) << test::ProblemTexts(problems).front();
    EXPECT_EQ(content->steps, EndlessSteps{}) << "the shipped steps start from the defaults";
    ASSERT_TRUE(content->startingWeapon && content->startingArmor);
    EXPECT_TRUE(content->startingWeapon->IsWeapon());
    EXPECT_FALSE(content->startingArmor->IsWeapon());
    int combats = 0;
    int shops = 0;
    // A set, so a kind that appears on many cards counts once and a size of 4 means that four
    // different kinds were met.
    std::set<EndlessCardType> kinds;
    for (const auto& phase : content->phases) {
        if (auto* combat = dynamic_cast<const EndlessCombatPhase*>(phase.get())) {
            ++combats;
            for (const EndlessDeck& deck : combat->decks) {
                for (const auto& card : deck.cards) kinds.insert(card->cardType);
            }
        } else {
            ++shops;
            // The cast relies on a phase that is not a combat being a shop. A third kind of phase
            // would need a branch of its own before this one.
            EXPECT_FALSE(static_cast<const EndlessShopPhase&>(*phase).shopLoot.empty());
        }
    }
    EXPECT_GE(combats, 2);
    EXPECT_GE(shops, 1);
    EXPECT_EQ(kinds.size(), 4u) << "enemies, rests, chests and traps all appear";
}

TEST(EndlessContent, TheGameReadsItsDataFolderCopyWhosePilesClimbWithinALapAndFromLapToLap) {
    std::string error;
    auto content = EndlessContent::Load(EndlessContent::ShippedPath(), test::ShippedCatalogue(), error);
    ASSERT_NE(content, nullptr) << error;
    EXPECT_NE(EndlessContent::ShippedPath().find("share/delvyn/content/endless.json"), std::string::npos);

    // A pile's average enemy: mean health and mean damage.
    auto average = [](const EndlessCombatPhase& phase, const EndlessLap& lap) {
        // The sums run over all decks of the pile and skip cards that are not enemies. A pile
        // without enemies would divide zero by zero, and since no comparison with NaN holds, the
        // checks below would fail for it.
        double health = 0;
        double damage = 0;
        int enemies = 0;
        for (const EndlessDeck& deck : phase.decks) {
            for (const auto& card : deck.cards) {
                if (auto* enemy = dynamic_cast<const EndlessEnemyCard*>(card.get())) {
                    health += enemy->GetEnemyHealth(lap);
                    damage += enemy->GetEnemyDamage(lap);
                    ++enemies;
                }
            }
        }
        return std::make_pair(health / enemies, damage / enemies);
    };
    // Shops are left out, so piles[i - 1] is the previous combat even when a checkpoint stands
    // between the two.
    std::vector<const EndlessCombatPhase*> piles;
    for (const auto& phase : content->phases) {
        if (auto* combat = dynamic_cast<const EndlessCombatPhase*>(phase.get())) piles.push_back(combat);
    }
    // Laps 0, 1 and 2 are each compared with the lap after, so the numbers are read up to lap 3. A
    // pile must beat the one before it in the same lap and itself a lap earlier. The last pile is
    // not compared with the first of the next lap.
    for (int lap = 0; lap < 3; ++lap) {
        const EndlessLap now(content->steps, lap);
        const EndlessLap next(content->steps, lap + 1);
        for (std::size_t i = 0; i < piles.size(); ++i) {
            SCOPED_TRACE("lap " + std::to_string(lap) + ", pile " + std::to_string(i));
            const auto [health, damage] = average(*piles[i], now);
            if (i > 0) {
                EXPECT_GT(health, average(*piles[i - 1], now).first);
                EXPECT_GT(damage, average(*piles[i - 1], now).second);
            }
            EXPECT_GT(average(*piles[i], next).first, health);
            EXPECT_GT(average(*piles[i], next).second, damage);
        }
    }
}

TEST(EndlessContent, ABrokenFileNamesEachProblemWithItsPath) {
    // All the faults go into one document, because the reader must collect its problems instead of
    // stopping at the first.
    Json document = test::SmallEndless();
    document["gear"][1]["gearID"] = 999;
    // One edit with two results: the key now clashes with gear[0], and shopLoot[0], which is not
    // edited here, asks for a hatchet that no longer exists.
    document["gear"][2]["key"] = "blade";
    document["startingArmor"] = "blade";
    // This reference points into the runes array, so its edits are finished before the array grows
    // further down, as growing may move the elements. The same goes for cards, which is last used
    // before a phase is appended.
    Json& rune = document["runes"][1]["rune"];
    rune["description"] = "{0} damage, {1} enemies, {2} more";
    rune["duration"] = 0;
    rune["outerglowColor"] = "red";
    rune["readyImage"] = "no_such_picture";
    document["runes"].push_back(document["runes"][0]);
    // The copy of the first rune becomes level 4, and with no level 3 in the list its chain of
    // levels is broken.
    document["runes"][2]["rune"]["level"] = 4;
    Json& cards = document["phases"][0]["decks"][0]["cards"];
    cards[0]["enemyID"] = 900;
    cards[1]["healAmount"] = "lots";
    cards[2]["cardType"] = "Potion";
    cards[3]["targetCount"] = 5;
    cards[3]["statusID"] = 77;
    // Card 150 exists in the catalogue but is not an enemy, while 900 above does not exist at all.
    // The two cases must give different messages.
    cards.push_back({{"cardType", "Enemy"}, {"enemyID", 150}});
    document["phases"][1]["shopLoot"].push_back({{"gear", "wand"}});
    // The entry names no level, and the expected message speaks of level 1, so that is the level
    // assumed when it is left out.
    document["phases"][1]["shopLoot"].push_back({{"runeType", "Mirror"}});
    document["phases"].push_back({{"phaseType", "Combat"}, {"decks", Json::array()}});
    document["testRune"] = {{"runeType", "Nimble"}, {"level", 1}};
    document["phases"][1]["shopLoot"].push_back(7);

    // Problems come in the reader's order, not in that of the edits: gear, starting gear, runes,
    // the test rune, then the phases. The test rune is edited late above but reported before any
    // phase.
    EXPECT_EQ(test::EndlessProblems(document),
              (std::vector<std::string>{
                  "$.gear[1].gearID: loot 999 does not exist",
                  "$.gear[2].key: \"blade\" is already the key of $.gear[0]",
                  "$.startingArmor: \"blade\" is a weapon, not armour",
                  "$.runes[1].rune.duration: a rune must last at least one use, got 0",
                  "$.runes[1].rune.readyImage: picture \"no_such_picture\" is not a built-in picture",
                  "$.runes[1].rune.outerglowColor: expected \"#RRGGBB\" or \"#RRGGBBAA\", got \"red\"",
                  "$.runes[1].rune.description: {2} is not filled: a Spikes rune fills {0} to {1}",
                  "$.runes[2].rune.level: Spikes level 4 has no level 3 below it",
                  "$.testRune: no Nimble rune of level 1 in $.runes",
                  "$.phases[0].decks[0].cards[0].enemyID: card 900 does not exist",
                  "$.phases[0].decks[0].cards[1].healAmount: expected a number, got string",
                  "$.phases[0].decks[0].cards[2].cardType: unknown name \"Potion\"",
                  "$.phases[0].decks[0].cards[3].statusID: status 77 does not exist",
                  "$.phases[0].decks[0].cards[3].targetCount: 5 targets but only 3 positions in targetPositions",
                  "$.phases[0].decks[0].cards[4].enemyID: card 150 is not an enemy",
                  "$.phases[1].shopLoot[0].gear: no gear has the key \"hatchet\"",
                  "$.phases[1].shopLoot[2].gear: no gear has the key \"wand\"",
                  "$.phases[1].shopLoot[3]: no Mirror rune of level 1 in $.runes",
                  "$.phases[1].shopLoot[4]: expected {\"gear\": key} or {\"runeType\": ..., \"level\": ...}",
                  "$.phases[2].decks: a combat phase needs at least one card",
              }));
}

TEST(EndlessContent, TheWrongShapeIsRefusedAtTheTopAndTheLoaderNamesTheFile) {
    // When the top is not an object, that is the one problem reported, with no list of missing
    // parts after it.
    EXPECT_EQ(test::EndlessProblems(Json::array()),
              std::vector<std::string>{"$: expected an object with \"phases\", \"gear\" and \"runes\""});
    Json document = test::SmallEndless();
    document["phases"] = Json::array();
    // Taking the gear away also leaves both starting keys with nothing to match, so this one edit
    // accounts for three of the messages.
    document.erase("gear");
    document["runes"].push_back("Spikes");
    // Without its type the first rune does not count as Spikes level 1. Level 2 then has nothing
    // below it and the test rune finds no match. The level message follows the one for runes[2],
    // as levels are checked after the whole list is read.
    document["runes"][0]["rune"].erase("runeType");
    EXPECT_EQ(test::EndlessProblems(document), (std::vector<std::string>{
                                                   "$.gear: missing: expected an array",
                                                   "$.startingWeapon: no gear has the key \"blade\"",
                                                   "$.startingArmor: no gear has the key \"coat\"",
                                                   "$.runes[0].rune.runeType: missing",
                                                   "$.runes[2]: expected an object, got string",
                                                   "$.runes[1].rune.level: Spikes level 2 has no level 1 below it",
                                                   "$.testRune: no Spikes rune of level 1 in $.runes",
                                                   "$.phases: the dungeon needs at least one phase",
                                               }));
    std::string error;
    // A file that cannot be read gives null and an error with its path, and no JSON path is
    // involved.
    EXPECT_EQ(EndlessContent::Load("/nonexistent/endless.json", test::ShippedCatalogue(), error), nullptr);
    EXPECT_EQ(error, "cannot read /nonexistent/endless.json");
}

TEST(EndlessContent, TheCheckCommandPassesTheShippedFileAndListsABrokenOnesProblems) {
    std::ostringstream out;
    std::ostringstream err;
    // No catalogue is named here, so the command uses the content.json beside the shipped file.
    EXPECT_EQ(EndlessCheckCommand::Run({"check-endless", test::ShippedEndlessPath()}, out, err), ContentCheckCommand::OK)
        << out.str() << err.str();
    EXPECT_NE(out.str().find("no problems"), std::string::npos);

    Json broken = test::SmallEndless();
    broken["phases"][0]["decks"][0]["cards"][0]["overrideStatusID"] = 500;
    const std::string path = testing::TempDir() + "/broken_endless.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command reads it.
    std::ofstream(path) << broken.dump();
    std::ostringstream brokenOut;
    std::ostringstream brokenErr;
    // The temporary folder holds no catalogue, so catalogue and manifest are both named. With them
    // the command can judge the file and returns PROBLEMS.
    EXPECT_EQ(EndlessCheckCommand::Run({"check-endless", path, "--content", test::ShippedContentPath(), "--manifest",
                                        std::string(DELVYN_SOURCE_DIR) + "/assets/art/manifest.json"},
                                       brokenOut, brokenErr),
              ContentCheckCommand::PROBLEMS);
    // The problems go to the first stream and the summary with the file's name to the second, so a
    // caller can read the list by itself.
    EXPECT_EQ(brokenOut.str(), "$.phases[0].decks[0].cards[0].overrideStatusID: status 500 does not exist\n");
    EXPECT_EQ(brokenErr.str(), path + ": 1 problem\n");

    std::ostringstream noOut;
    std::ostringstream noErr;
    // The same broken file without the options gives CANNOT_RUN, not PROBLEMS: with no catalogue
    // to read against, the command reports what it could not read.
    EXPECT_EQ(EndlessCheckCommand::Run({"check-endless", path}, noOut, noErr), ContentCheckCommand::CANNOT_RUN)
        << "no content.json beside a file in the temporary folder";
    EXPECT_NE(noErr.str().find("content.json: cannot read the file"), std::string::npos) << noErr.str();
}

}  // namespace
}  // namespace delvyn
