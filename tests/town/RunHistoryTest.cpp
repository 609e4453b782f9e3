// The device's run history: what an ending becomes, the cap, damaged storage and a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "endless/EndlessEnding.h"
#include "platform/desktop/SqliteDatabase.h"
#include "platform/desktop/SqliteSettingsStore.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/io/TempFolder.h"
#include "run/RunEnding.h"
#include "town/RunHistory.h"

namespace delvyn::test {
namespace {

using namespace std::chrono;

// 24 December 2026, 23:30 UTC: a day later on a device two hours east.
DateTime ChristmasEve() { return DateTime(sys_days(year(2026) / December / 24) + hours(23) + minutes(30)); }

// The 5 cards, 1 pass and 8 experience set here turn up in the texts the tests expect, so a change
// here has to be made there too.
RunEnding Fled(int zoneID, int coins) {
    RunEnding ending;
    ending.zoneID = zoneID;
    ending.outcome = RunOutcome::Fled;
    ending.cardsCleared = 5;
    ending.passes = 1;
    ending.coins = coins;
    ending.experience = 8;
    return ending;
}

// Google Test builds a new fixture for each test, so storage starts empty. Within a test, a second
// RunHistory on the same settings plays the restart: it knows only what the first one stored.
class RunHistoryTest : public testing::Test {
protected:
    MemoryKeyValueStore settings;
    // 23:30 plus the 120 minutes of offset is 01:30 on the 25th, hence the 25 DEC in the expected
    // lines.
    ManualClock clock{ChristmasEve(), minutes(120)};
};

TEST_F(RunHistoryTest, ARunAndAnAttemptEachAddARowNewestFirst) {
    RunHistory history(settings, clock);
    history.AddRun(Fled(3, 1200), "Vadodadir Ezeded");
    clock.Advance(60.0);
    EndlessEnding attempt;
    attempt.lap = 1;
    attempt.phase = 4;
    attempt.tickets = 3;
    attempt.byTrap = true;
    history.AddAttempt(attempt);

    ASSERT_EQ(history.Entries().size(), 2u);
    const RunHistoryEntry& newest = history.Entries()[0];
    EXPECT_EQ(newest.Kind, RunHistoryEntry::ENDLESS);
    // The bytes C2 B7 are the middle dot in UTF-8. No score was set and the line has no score
    // part; the restart test sets 4500 and gets one.
    EXPECT_EQ(newest.Line(), "25 DEC \xC2\xB7 ENDLESS lap 1 phase 4 \xC2\xB7 defeated by a trap \xC2\xB7 3 tickets");
    const RunHistoryEntry& run = history.Entries()[1];
    EXPECT_EQ(run.Kind, RunHistoryEntry::RUN);
    EXPECT_EQ(run.ZoneID, 3);
    EXPECT_EQ(run.Coins, 1200);
    // Dates count milliseconds, so the clock's 60 seconds come out as 60'000.
    EXPECT_EQ(newest.Date - run.Date, 60'000) << "dated by the clock, in local time";
    EXPECT_EQ(run.Heading(), "25 DEC \xC2\xB7 Vadodadir Ezeded zone 3 \xC2\xB7 5 cards \xC2\xB7 1 pass");
    EXPECT_EQ(run.Outcome(), "fled \xC2\xB7 1,200 coins \xC2\xB7 8 exp");
}

struct EndingCase {
    RunOutcome outcome;
    const char* defeatedBy;
    const char* outcomeText;
};

class RunEndingWords : public RunHistoryTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(RunEndingWords, TellHowTheRunEnded) {
    RunHistory history(settings, clock);
    RunEnding ending = Fled(1, 0);
    ending.outcome = GetParam().outcome;
    ending.defeatedBy = GetParam().defeatedBy;
    // Zero experience leaves the exp part out of the text, while zero coins are still written.
    ending.experience = 0;
    history.AddRun(ending, "Cellars");
    EXPECT_EQ(history.Entries()[0].Outcome(), GetParam().outcomeText);
}

INSTANTIATE_TEST_SUITE_P(Endings, RunEndingWords,
                         testing::Values(EndingCase{RunOutcome::Completed, "", "completed \xC2\xB7 0 coins"},
                                         EndingCase{RunOutcome::Fled, "", "fled \xC2\xB7 0 coins"},
                                         EndingCase{RunOutcome::Lost, "Ogre", "defeated by Ogre \xC2\xB7 0 coins"}));

TEST_F(RunHistoryTest, TheHundredAndFirstEndingDropsTheOldest) {
    RunHistory history(settings, clock);
    // Each zone number is used once and so names its entry: after 101 adds zone 1 is gone, and 101
    // down to 2 makes 100.
    for (int zone = 1; zone <= 101; ++zone) history.AddRun(Fled(zone, zone), "Cellars");
    ASSERT_EQ(history.Entries().size(), RunHistory::HISTORY_LIMIT);
    EXPECT_EQ(history.Entries().front().ZoneID, 101);
    EXPECT_EQ(history.Entries().back().ZoneID, 2);

    // Nothing is saved by hand in between, so the adds themselves must have written the trimmed
    // list.
    const RunHistory restarted(settings, clock);
    ASSERT_EQ(restarted.Entries().size(), RunHistory::HISTORY_LIMIT);
    EXPECT_EQ(restarted.Entries().back().ZoneID, 2);
}

TEST_F(RunHistoryTest, ARestartReadsEveryFactBack) {
    RunHistory history(settings, clock);
    history.AddRun(Fled(3, 120), "Cellars");
    EndlessEnding attempt;
    attempt.fled = true;
    attempt.lap = 2;
    attempt.phase = 7;
    attempt.score = 4500;
    attempt.tickets = 9;
    history.AddAttempt(attempt);

    const RunHistory restarted(settings, clock);
    ASSERT_EQ(restarted.Entries().size(), 2u);
    EXPECT_EQ(restarted.DamagedLines(), 0);
    for (std::size_t i = 0; i < 2; ++i) {
        // Comparing the JSON covers the fields an entry writes out; one that ToJson omits would go
        // unnoticed here.
        EXPECT_EQ(restarted.Entries()[i].ToJson(), history.Entries()[i].ToJson());
    }
    EXPECT_EQ(restarted.Entries()[0].Line(),
              "25 DEC \xC2\xB7 ENDLESS lap 2 phase 7 \xC2\xB7 fled \xC2\xB7 4,500 score \xC2\xB7 9 tickets");
}

TEST_F(RunHistoryTest, TheDevicesSettingsFileKeepsTheHistoryOverARestart) {
    // Declared first and so destroyed last, after the stores whose database file lies in it.
    TempFolder folder;
    auto open = [&] {
        return std::make_unique<SqliteSettingsStore>(SqliteDatabase::OpenWithRecovery(folder / "settings.db", clock));
    };
    {
        // The block ends the first session: history goes before the store it was built on, and
        // both are gone before the file is opened again.
        auto store = open();
        RunHistory history(*store, clock);
        history.AddRun(Fled(3, 120), "Cellars");
        history.AddRun(Fled(4, 80), "Cellars");
    }
    auto store = open();
    const RunHistory restarted(*store, clock);
    ASSERT_EQ(restarted.Entries().size(), 2u);
    EXPECT_EQ(restarted.Entries()[0].ZoneID, 4);
    EXPECT_EQ(restarted.Entries()[1].Coins, 120);
}

TEST_F(RunHistoryTest, DamagedLinesAreSkippedAndTheRestKept) {
    {
        RunHistory history(settings, clock);
        for (int zone = 1; zone <= 3; ++zone) history.AddRun(Fled(zone, 10), "Cellars");
    }
    settings.SetInt("MUSIC_VOLUME", 7);
    std::string text = settings.GetString(RunHistory::HISTORY_KEY);
    // One past the first line break is where the second line starts. Twelve characters give way to
    // nine, which spoils the start of that entry but keeps its line break.
    const std::size_t second = text.find('\n') + 1;
    text.replace(second, 12, "#garbage#");                // the middle line torn
    // This relies on the stored text ending in a line break; otherwise the short entry would join
    // the last good line and spoil that too.
    text += "{\"Date\":1,\"Kind\":\"RUN\"}\n{\"Date\":";  // a short entry, then a cut-off one
    settings.SetString(RunHistory::HISTORY_KEY, text);

    RunHistory history(settings, clock);
    ASSERT_EQ(history.Entries().size(), 2u);
    EXPECT_EQ(history.Entries()[0].ZoneID, 3);
    EXPECT_EQ(history.Entries()[1].ZoneID, 1);
    EXPECT_EQ(history.DamagedLines(), 3);
    EXPECT_EQ(settings.GetInt("MUSIC_VOLUME"), 7) << "the other settings are untouched";

    // The two entries that survived plus this one make three.
    history.AddRun(Fled(9, 10), "Cellars");
    const RunHistory restarted(settings, clock);
    ASSERT_EQ(restarted.Entries().size(), 3u);
    EXPECT_EQ(restarted.DamagedLines(), 0) << "the next save writes only what could be read";
}

TEST_F(RunHistoryTest, AValueThatIsNotTextAtAllStartsAfresh) {
    // The explicit length of 6 is needed because the text begins with a zero byte: without it the
    // string would end there and be empty.
    settings.SetString(RunHistory::HISTORY_KEY, std::string("\x00\xff\xfe[[[", 6));
    RunHistory history(settings, clock);
    EXPECT_TRUE(history.Entries().empty());
    history.AddRun(Fled(2, 5), "Cellars");
    EXPECT_EQ(RunHistory(settings, clock).Entries().size(), 1u);
}

}  // namespace
}  // namespace delvyn::test
