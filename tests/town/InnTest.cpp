// The inn's book: its contents page and sections, the bestiary of enemies met with golden badges,
// the enemy's page, and the statistics page with the player's name.
// The test catalogue adds enemies 101 and 102 (the cellars, open) and 201 (the mire, locked) to
// the town's; the shipped bestiary map gives dungeon 5, which this catalogue lacks, a section too.
// The player has met 101 and 102 and beaten the golden 102.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TownTestWorld.h"
#include "endless/EndlessEvents.h"
#include "run/RunEvents.h"
#include "online/NameEditPopupController.h"
#include "profile/PlayerStatistics.h"
#include "shell/SlideOutScreenController.h"
#include "town/ArmoryPageController.h"
#include "town/BeastDisplayController.h"
#include "town/BeastPageController.h"
#include "town/BeastSectionController.h"
#include "town/BeastSelectMenuController.h"
#include "town/BeastTileController.h"
#include "town/HistoryEntryController.h"
#include "town/InnController.h"
#include "town/StatEntryController.h"
#include "town/StatsPageController.h"

namespace delvyn::test {
namespace {

// Opens the inn in a test town and checks its pages against a player record and a card catalogue
// prepared in the constructor. Tests move through the book with Tap, which presses buttons by
// their path, or go straight to a section, and then read the controllers' state. Changes to the
// record are made through players or Current(), and reach the screen when a page is opened or set
// up again. Several tests therefore repeat a setup, to show that it refreshes what is there and
// adds nothing twice.
class InnTest : public TownTest {
protected:
    InnTest() : inn(world.Get<InnController>()), bestiary(inn.Bestiary()) {
        Json content = TownTestContent();
        content["cards"].push_back({{"CardID", 101},
                                    {"CardName", "Cellar Rat"},
                                    {"CardType", 0},
                                    {"Health", 5},
                                    {"CardImageKey", "enemy_cellar_rat"},
                                    {"Description", R"(Fat on cheese.\nBold, too.)"},
                                    {"MostOften", "The first steps of the cellars"}});
        content["cards"].push_back({{"CardID", 102},
                                    {"CardName", "Goblin Sneak"},
                                    {"CardType", 0},
                                    {"Health", 5},
                                    {"CardImageKey", "enemy_goblin_sneak"}});
        content["cards"].push_back({{"CardID", 201}, {"CardName", "Bog Leech"}, {"CardType", 0}, {"Health", 5}});
        // EXPECT and not ASSERT, since a fatal assertion contains a return statement that does not
        // compile in a constructor.
        EXPECT_TRUE(catalogue.LoadDocument(content));
        Player record = TownTestPlayer();
        record.EnemiesList = "[101,102]";
        record.GoldenEnemiesList = "[102]";
        // Written out of the game's usual order: the page follows the record's.
        record.StatsDict = StatsDictionary{};
        (*record.StatsDict)[PlayerStatistics::ENEMIES_DEFEATED] = 1234567;
        (*record.StatsDict)[PlayerStatistics::QUESTS_COMPLETED] = 999;
        record.UpdateStatsString();
        SetUpPlayer(record);
    }

    void OpenInn() {
        town.ShowInnMenu();
        Advance(1.0);
        ASSERT_TRUE(inn.Root().ActiveInHierarchy());
    }
    // Takes a path relative to the inn's root, which must lead to a node with a button. The
    // handler is called directly, so the interactable flag is asserted first: without that, a test
    // could press a button the player cannot use.
    void Tap(const char* path) {
        Node* node = inn.Root().Find(path);
        ASSERT_NE(node, nullptr) << path;
        ASSERT_TRUE(node->GetButton()->interactable) << path;
        node->GetButton()->onTap();
    }
    const BeastSectionController* Section(int dungeonID) const {
        for (const auto& section : bestiary.List().Sections()) {
            if (section->DungeonID() == dungeonID) return section.get();
        }
        return nullptr;
    }
    int Badges(const BeastTileController& tile) const {
        int count = 0;
        // Adds each comparison as 0 or 1. Counting the children reveals a badge added twice, which
        // a look at Badge() alone would not.
        for (const auto& child : tile.Root().Children()) count += child->Name() == "goldenBadge";
        return count;
    }
    NameEditPopupController& NamePopup() { return world.Get<NameEditPopupController>(); }

    InnController& inn;
    // Initialised from inn.Bestiary(), so it has to stay declared after inn.
    BeastPageController& bestiary;
};

TEST_F(InnTest, TheBookOpensOnItsContentsAndEachChapterShowsItsSectionAlone) {
    std::vector<std::string> cues;
    // Records the cue as shop/moment@anchor, so the order, the speaker and the balloon it belongs
    // to are compared in one go.
    Connection listening = events.shopkeeperCue.Connect([&](std::string_view shop, std::string_view moment, Node& anchor) {
        cues.push_back(std::string(shop) + "/" + std::string(moment) + "@" + anchor.Name());
    });
    OpenInn();
    EXPECT_EQ(world.Get<SlideOutScreenController>().CurrentPage(), Page::Inn);
    EXPECT_EQ(inn.OpenSection(), InnController::Section::Book);
    // Both speakers greet before either banters, and all four cues have come within the second
    // that OpenInn waits.
    EXPECT_EQ(cues, (std::vector<std::string>{"inn/greeting@reveduBalloon", "innSecond/greeting@duzorBalloon",
                                              "inn/banter@reveduBalloon", "innSecond/banter@duzorBalloon"}));

    struct Chapter {
        const char* button;
        InnController::Section section;
        const char* shown;
    };
    const Chapter chapters[] = {{"book/bestiaryButton", InnController::Section::Bestiary, "bestiary"},
                                {"book/armoryButton", InnController::Section::Armory, "armory"},
                                {"book/statsButton", InnController::Section::Stats, "stats"}};
    // Each turn starts and ends on the contents page, because the chapter buttons sit under the
    // book, which is hidden while a chapter is open.
    for (const Chapter& chapter : chapters) {
        SCOPED_TRACE(chapter.button);
        Tap(chapter.button);
        EXPECT_EQ(inn.OpenSection(), chapter.section);
        EXPECT_FALSE(inn.Root().Find("book")->ActiveSelf());
        for (const char* section : {"bestiary", "armory", "stats"}) {
            EXPECT_EQ(inn.Root().Find(section)->ActiveSelf(), std::string(section) == chapter.shown) << section;
        }
        Tap("backButton");
        EXPECT_EQ(inn.OpenSection(), InnController::Section::Book);
        EXPECT_TRUE(inn.Root().Find("book")->ActiveSelf());
        EXPECT_EQ(world.Get<SlideOutScreenController>().CurrentPage(), Page::Inn) << "back to the contents, not out";
    }
    EXPECT_EQ(cues.size(), 4u) << "turning back to the contents greets no one again";
    Tap("backButton");
    Advance(1.0);
    EXPECT_EQ(world.Get<SlideOutScreenController>().CurrentPage(), Page::None);
}

TEST_F(InnTest, AnEnemyNeverMetIsUnknownAndClosedAndMeetingItOnceListsIt) {
    OpenInn();
    inn.GoToBestiary();
    const BeastTileController* rat = bestiary.Tile(101);
    const BeastTileController* leech = bestiary.Tile(201);
    // Enemy 103 has a tile although this catalogue has no card for it: having a tile does not
    // depend on the catalogue, but showing a name does.
    const BeastTileController* sneak = bestiary.Tile(103);
    ASSERT_NE(rat, nullptr);
    ASSERT_NE(leech, nullptr);
    ASSERT_NE(sneak, nullptr);
    EXPECT_TRUE(rat->IsSeen());
    EXPECT_EQ(rat->NameText(), "Cellar Rat");
    EXPECT_TRUE(rat->Root().GetButton()->interactable);
    EXPECT_EQ(rat->Root().Find("picture")->GetImage()->sprite, "enemy_cellar_rat");
    EXPECT_FALSE(leech->IsSeen());
    EXPECT_EQ(leech->NameText(), BeastTileController::UNKNOWN_TEXT);
    EXPECT_FALSE(leech->Root().GetButton()->interactable);
    EXPECT_FALSE(leech->Root().Find("picture")->ActiveSelf());
    EXPECT_EQ(sneak->NameText(), BeastTileController::UNKNOWN_TEXT) << "not in this catalogue";

    // The bestiary is left and opened again so that the changed record is read. The leech pointer
    // taken earlier stays in use, so the tiles have to be refreshed in place: rebuilding them
    // would leave it dangling.
    players.AddSeenEnemyByID(201);
    Tap("backButton");
    inn.GoToBestiary();
    EXPECT_TRUE(leech->IsSeen());
    EXPECT_EQ(leech->NameText(), "Bog Leech");
    EXPECT_TRUE(leech->Root().GetButton()->interactable);
}

TEST_F(InnTest, AGoldenBadgeComesOnlyAfterTheGoldenDefeatOnTheOuterSideAndOnlyOnce) {
    OpenInn();
    inn.GoToBestiary();
    const BeastTileController& rat = *bestiary.Tile(101);
    const BeastTileController& sneak = *bestiary.Tile(102);
    EXPECT_EQ(rat.Badge(), nullptr) << "met, but never golden";
    ASSERT_NE(sneak.Badge(), nullptr);
    EXPECT_FALSE(sneak.LeftSide()) << "the second of its row";
    EXPECT_EQ(sneak.Badge()->Position().x, BeastTileController::BADGE_OFFSET);
    EXPECT_EQ(sneak.Badge()->Scale().x, BeastTileController::BADGE_SCALE);
    EXPECT_EQ(sneak.Badge()->GetImage()->sprite, AssetStorage::GOLDEN_ENEMY_ICON);

    players.AddDefeatedGoldenEnemyByID(101);
    // With GoToBestiary this makes three setups. If a setup added a badge without looking for an
    // existing one, the rat, golden only since the line above, would end with 2 and the sneak with
    // 3.
    bestiary.Setup();
    bestiary.Setup();
    ASSERT_NE(rat.Badge(), nullptr);
    EXPECT_TRUE(rat.LeftSide());
    // The sign follows the side: minus the offset for a tile on the left, plus the offset for one
    // on the right.
    EXPECT_EQ(rat.Badge()->Position().x, -BeastTileController::BADGE_OFFSET);
    EXPECT_EQ(Badges(rat), 1);
    EXPECT_EQ(Badges(sneak), 1) << "set up three times, badged once";
}

TEST_F(InnTest, SectionsWithoutTheirDungeonHideAndLockedOnesShowTheirLockedPart) {
    OpenInn();
    inn.GoToBestiary();
    ASSERT_NE(Section(1), nullptr);
    EXPECT_TRUE(Section(1)->IsShown());
    EXPECT_FALSE(Section(1)->IsLocked()) << "zone 1 is complete";
    EXPECT_TRUE(Section(2)->IsShown());
    EXPECT_TRUE(Section(2)->IsLocked()) << "zone 4 is locked";
    EXPECT_TRUE(Section(2)->Root().Find("locked")->ActiveSelf());
    EXPECT_FALSE(Section(2)->Root().Find("unlocked")->ActiveSelf());
    // Hidden is separate from locked: section 2 is locked yet shown, with its locked part in view,
    // while section 5 is hidden as a whole.
    EXPECT_FALSE(Section(5)->IsShown()) << "the test catalogue has no dungeon 5";
    EXPECT_FALSE(Section(5)->Root().ActiveSelf());

    // A locked section's tiles are set up all the same.
    players.AddSeenEnemyByID(201);
    bestiary.Setup();
    EXPECT_TRUE(bestiary.Tile(201)->IsSeen());
}

TEST_F(InnTest, AnEnemysPageShowsItsCardAndTheBackButtonReturnsToTheList) {
    OpenInn();
    inn.GoToBestiary();
    Tap("bestiary/bestiaryList/sections/section1/unlocked/tiles/tile101");
    ASSERT_TRUE(bestiary.OnDisplay());
    // The same display is used again for the next enemy, so this reference also reads enemy 102's
    // page further down.
    const BeastDisplayController& page = bestiary.Display();
    EXPECT_EQ(page.EnemyID(), 101);
    EXPECT_EQ(page.NameText(), "Cellar Rat");
    // The card's text holds a backslash followed by the letter n; the page must show a real line
    // break, which is what this literal contains.
    EXPECT_EQ(page.DescriptionText(), "Fat on cheese.\nBold, too.");
    EXPECT_EQ(page.MostOftenText(), "The first steps of the cellars");
    EXPECT_EQ(page.Picture(), "enemy_cellar_rat");
    EXPECT_FALSE(page.BadgeShown());
    EXPECT_FALSE(bestiary.List().Root().ActiveSelf());

    Tap("backButton");
    EXPECT_FALSE(bestiary.OnDisplay());
    EXPECT_TRUE(bestiary.List().Root().ActiveInHierarchy());
    EXPECT_EQ(inn.OpenSection(), InnController::Section::Bestiary);

    Tap("bestiary/bestiaryList/sections/section1/unlocked/tiles/tile102");
    EXPECT_TRUE(page.BadgeShown()) << "its golden version was beaten";
    // The card of enemy 102 has no MostOften, so the line must be empty and not keep the rat's
    // text from the page before.
    EXPECT_EQ(page.MostOftenText(), "");
}

TEST(BeastDisplayText, EachTwoCharacterBackslashNBecomesALineBreak) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A backslash at the very end has no n after it and stays. In a\\nb the second backslash pairs
    // with the n while the first stays in front of the break, so five characters become four.
    const Case cases[] = {{"plain", "plain"},     {R"(a\nb)", "a\nb"},    {R"(\n\n)", "\n\n"},
                          {R"(end\)", R"(end\)"}, {R"(a\\nb)", "a\\\nb"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(BeastDisplayController::WithLineBreaks(c.in), c.out) << c.in;
}

TEST_F(InnTest, TheHistorySideListsEveryEndingNewestFirstAndScrolls) {
    RunEnding run;
    run.zoneID = 4;
    run.outcome = RunOutcome::Lost;
    run.cardsCleared = 3;
    run.defeatedBy = "Rat";
    world.Get<RunEvents>().runEnded.Emit(run);
    EndlessEnding attempt;
    attempt.fled = true;
    attempt.lap = 2;
    attempt.phase = 5;
    attempt.score = 900;
    attempt.tickets = 4;
    // These ROWS_IN_VIEW + 2 attempts and the run before them make ROWS_IN_VIEW + 3 rows, three
    // more than the window holds. The run was emitted first, so it must come last and start out of
    // view.
    for (int i = 0; i < StatsPageController::ROWS_IN_VIEW + 2; ++i) world.Get<EndlessEvents>().attemptEnded.Emit(attempt);

    OpenInn();
    Tap("book/statsButton");
    StatsPageController& stats = inn.Stats();
    EXPECT_FALSE(stats.HistoryShown()) << "the page opens on the statistics";
    Tap("stats/historyButton");
    ASSERT_TRUE(stats.HistoryShown());
    EXPECT_EQ(inn.Root().Find("stats/titleText")->GetText()->Text(), StatsPageController::HISTORY_TITLE);
    EXPECT_FALSE(inn.Root().Find("stats/rows")->ActiveInHierarchy());
    const auto& rows = stats.HistoryRows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(StatsPageController::ROWS_IN_VIEW + 3));
    EXPECT_NE(rows[0]->HeadingText().find("ENDLESS lap 2 phase 5"), std::string::npos);
    EXPECT_NE(rows[0]->OutcomeText().find("fled"), std::string::npos);
    const HistoryEntryController& oldest = *rows.back();
    EXPECT_NE(oldest.HeadingText().find("Duvezor Mire zone 4"), std::string::npos) << "named after its dungeon";
    EXPECT_NE(oldest.OutcomeText().find("defeated by Rat"), std::string::npos);
    EXPECT_FALSE(oldest.Root().ActiveSelf()) << "below the window until the list is dragged";

    // Far more than the list should need. The oldest row must still be in view afterwards, so the
    // scroll has to stop at the end of the list and not run past it.
    stats.ScrollHistory(-10000.0f);
    EXPECT_TRUE(oldest.Root().ActiveSelf());
    EXPECT_FALSE(rows[0]->Root().ActiveSelf());
    Tap("stats/historyButton");
    EXPECT_FALSE(stats.HistoryShown());
    EXPECT_TRUE(inn.Root().Find("stats/rows")->ActiveInHierarchy());
}

TEST_F(InnTest, TheStatisticsListTheNameThenEveryCounterInOrderWithSeparatorsAndAlternatingRows) {
    OpenInn();
    Tap("book/statsButton");
    const auto& rows = inn.Stats().Rows();
    // One row for the name and one for each counter in ALL, although the record was written with
    // only two of them.
    ASSERT_EQ(rows.size(), 1 + PlayerStatistics::ALL.size());
    EXPECT_EQ(rows[0]->KeyText(), StatsPageController::NAME_KEY);
    EXPECT_EQ(rows[0]->ValueText(), "Orla");
    EXPECT_TRUE(rows[0]->Coloured());
    EXPECT_TRUE(rows[0]->HasEditButton());
    // The record's own order: the two counters written first, then those the repair added.
    std::size_t i = 0;
    for (const auto& [key, value] : *Current().StatsDict) {
        // Incremented before use, so the first counter is compared with row 1 and the name in row
        // 0 is passed over. Even rows are the coloured ones: the name in row 0, then the second
        // counter in row 2.
        const StatEntryController& row = *rows[++i];
        SCOPED_TRACE(row.KeyText());
        EXPECT_EQ(row.KeyText(), key);
        EXPECT_EQ(row.Coloured(), i % 2 == 0) << "the first counter is clear, the second coloured";
        EXPECT_FALSE(row.HasEditButton());
    }
    EXPECT_EQ(rows[1]->KeyText(), PlayerStatistics::ENEMIES_DEFEATED);
    // Digits are grouped in threes from the right, so 1234567 gets two commas, while 999 below has
    // a single group and gets none.
    EXPECT_EQ(rows[1]->ValueText(), "1,234,567");
    EXPECT_EQ(rows[2]->KeyText(), PlayerStatistics::QUESTS_COMPLETED);
    EXPECT_EQ(rows[2]->ValueText(), "999");
    EXPECT_EQ(rows[3]->ValueText(), "0");
    EXPECT_FALSE(NamePopup().IsShowing()) << "a named player is not asked";

    // Opened again the page is rebuilt, not added to.
    Tap("backButton");
    Tap("book/statsButton");
    EXPECT_EQ(inn.Stats().Rows().size(), 1 + PlayerStatistics::ALL.size());
    // Counts the nodes as well as the controllers, since old rows could stay behind in the tree
    // even after the list of controllers had been emptied.
    EXPECT_EQ(inn.Root().Find("stats/rows")->Children().size(), 1 + PlayerStatistics::ALL.size());
}

TEST_F(InnTest, APlayerWithoutANameIsAskedForOneAsTheStatisticsOpenAndSeesItAfter) {
    // The test player comes with a name, so it is emptied here, before the statistics open, which
    // is when a missing name is noticed.
    Current().PlayerName = "";
    OpenInn();
    Tap("book/statsButton");
    ASSERT_TRUE(NamePopup().IsShowing());
    EXPECT_EQ(NamePopup().Heading(), NameEditPopupController::CHOOSE_HEADING);
    NamePopup().SetInputText("Bram");
    NamePopup().SubmitButton();
    EXPECT_FALSE(NamePopup().IsShowing());
    EXPECT_EQ(Current().PlayerName, "Bram");
    // Rows() is asked again after the submit, because a reference taken earlier could belong to a
    // row that the new setup replaced.
    EXPECT_EQ(inn.Stats().Rows()[0]->ValueText(), "Bram") << "the page is set up again";
}

TEST_F(InnTest, TheEditButtonRenamesThroughThePopupInItsEditMode) {
    OpenInn();
    Tap("book/statsButton");
    Tap("stats/rows/nameRow/editButton");
    ASSERT_TRUE(NamePopup().IsShowing());
    // The heading tells the two modes apart: a player who has a name gets the change heading, one
    // without gets the choose heading.
    EXPECT_EQ(NamePopup().Heading(), NameEditPopupController::CHANGE_HEADING);
    NamePopup().SetInputText("Orla the Bold");
    NamePopup().SubmitButton();
    EXPECT_EQ(Current().PlayerName, "Orla the Bold");
    EXPECT_EQ(inn.Stats().Rows()[0]->ValueText(), "Orla the Bold");
    // The renaming must change the name row in the list and leave the number of rows as it was.
    EXPECT_EQ(inn.Stats().Rows().size(), 1 + PlayerStatistics::ALL.size());
}

}  // namespace
}  // namespace delvyn::test
