// The endless simulator's table over four attempts of a three-phase lap (two piles and a shop):
// the share that reached each phase, the nearest-rank percentiles, the score kept only by flight,
// and the endings.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/EndlessSummary.h"

namespace delvyn::test {
namespace {

// Fields other than these three keep the defaults of EndlessResult, so the checks below may rest
// only on the ending, the phases reached and the score.
EndlessResult Attempt(EndlessOutcome outcome, int phasesReached, int score) {
    EndlessResult result;
    result.outcome = outcome;
    result.phasesReached = phasesReached;
    result.score = score;
    return result;
}

// With three phases to a lap, the phases reached turn into places in the run: 1 is lap 1 phase 1,
// 3 is lap 1 phase 3, 4 is lap 2 phase 1 and 7 is lap 3 phase 1. The expected numbers below all
// derive from these four attempts, so changing one means working them out again.
class EndlessSummaryTest : public testing::Test {
protected:
    EndlessSummaryTest() : summary({"combat", "combat", "shop"}) {
        summary.Add(Attempt(EndlessOutcome::Fled, 1, 100));
        summary.Add(Attempt(EndlessOutcome::Fled, 3, 300));
        summary.Add(Attempt(EndlessOutcome::DiedToEnemy, 4, 500));
        summary.Add(Attempt(EndlessOutcome::DiedToTrap, 7, 900));
    }
    std::string Printed() const {
        std::ostringstream out;
        summary.Print(out);
        return out.str();
    }

    EndlessSummary summary;
};

TEST_F(EndlessSummaryTest, AnAttemptCountsForEveryPhaseUpToTheOneItEndedIn) {
    EXPECT_DOUBLE_EQ(summary.ReachedShare(0, 1), 100.0);
    // The lap counts from zero and the phase from one, so (0, 3) is the third phase overall.
    // Attempts that reached 3, 4 and 7 count, which is 3 of 4. In the same way (1, 1) is the
    // fourth phase, reached by 2 of 4.
    EXPECT_DOUBLE_EQ(summary.ReachedShare(0, 3), 75.0);
    EXPECT_DOUBLE_EQ(summary.ReachedShare(1, 1), 50.0);
    EXPECT_DOUBLE_EQ(summary.ReachedShare(2, 1), 25.0);
    EXPECT_DOUBLE_EQ(summary.ReachedShare(2, 2), 0.0);
}

TEST_F(EndlessSummaryTest, TheReachTableStopsAtThePhaseNobodyReached) {
    const std::string text = Printed();
    EXPECT_NE(text.find("| lap 1, phase 3 (shop) | 75.0 % |"), std::string::npos) << text;
    EXPECT_NE(text.find("| lap 3, phase 1 (combat) | 25.0 % |"), std::string::npos) << text;
    // One row at zero is still printed, to show where the run ends; the row after it must be
    // absent.
    EXPECT_NE(text.find("| lap 3, phase 2 (combat) | 0.0 % |"), std::string::npos) << text;
    EXPECT_EQ(text.find("lap 3, phase 3"), std::string::npos) << text;
}

TEST_F(EndlessSummaryTest, OnlyAFlightKeepsItsScoreAndTheEndingsAddUp) {
    const std::string text = Printed();
    // Scores 100, 300, 500, 900 as held; kept 100, 300, 0, 0.
    EXPECT_NE(text.find("| score at the end | 450.0 | 100 | 100 | 300 | 500 | 900 | 900 |"), std::string::npos) << text;
    // Sorted, the kept scores are 0, 0, 100, 300. The first column is their mean, 400 / 4 = 100,
    // and the rest run from the lowest to the highest.
    EXPECT_NE(text.find("| high score kept | 100.0 | 0 | 0 | 0 | 100 | 300 | 300 |"), std::string::npos) << text;
    EXPECT_NE(text.find("| fled | 50.0 % |"), std::string::npos) << text;
    EXPECT_NE(text.find("| died to an enemy | 25.0 % |"), std::string::npos) << text;
    EXPECT_NE(text.find("| died to a trap | 25.0 % |"), std::string::npos) << text;
    // An ending that no attempt had gets no row, rather than one at 0 %.
    EXPECT_EQ(text.find("stuck"), std::string::npos) << text;
}

TEST(EndlessSummaryPercentile, NearestRank) {
    const std::vector<double> values = {5, 1, 3, 2, 4};
    // The rank is the share times the count, rounded up: 0.1 * 5 = 0.5 gives the 1st, 0.25 * 5 =
    // 1.25 the 2nd. The values are passed unsorted on purpose.
    EXPECT_EQ(EndlessSummary::Percentile(values, 0.1), 1);
    EXPECT_EQ(EndlessSummary::Percentile(values, 0.25), 2);
    EXPECT_EQ(EndlessSummary::Percentile(values, 0.5), 3);
    EXPECT_EQ(EndlessSummary::Percentile(values, 1.0), 5);
    EXPECT_EQ(EndlessSummary::Percentile({}, 0.5), 0);
}

TEST_F(EndlessSummaryTest, TheCsvHasAHeaderAndALinePerAttempt) {
    std::ostringstream out;
    summary.PrintCsv(out);
    std::istringstream lines(out.str());
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].rfind("attempt,ended,lap,phase,phasesReached,", 0), 0u);
    // Lap and phase are both zero-based in the CSV: 4 phases reached is index 3, so lap 1, phase
    // 0. The printed table would call the same place lap 2, phase 1.
    EXPECT_EQ(rows[3].rfind("3,died to an enemy,1,0,4,", 0), 0u) << rows[3];
}

}  // namespace
}  // namespace delvyn::test
