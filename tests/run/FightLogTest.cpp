// The fight log's lines, and how a new line pushes the last one down.
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "platform/scene/RichText.h"
#include "run/FightLog.h"

namespace delvyn {
namespace {

// Checks the sentences FightLog builds for each kind of blow, then the two-line display that Add
// and Clear drive. The first test pairs each built line with its exact text, so wording,
// punctuation and the status endings are all pinned. The second builds its own small node tree, so
// neither test needs a run or a player.
struct LineCase {
    std::string line;
    std::string expected;
};

TEST(FightLog, EachKindOfBlowReadsAsOneSentence) {
    const LineCase cases[] = {
        {FightLog::PlayerHit("Cellar Rat", 6, false, StatusType::None), "You hit Cellar Rat for 6."},
        {FightLog::PlayerHit("Gloop", 9, true, StatusType::Fire), "Critical! You hit Gloop for 9, leaving it burning."},
        {FightLog::PlayerMiss("Cave Bat", false), "You miss Cave Bat."},
        {FightLog::PlayerMiss("Cave Bat", true), "Stunned, you swing wide of Cave Bat."},
        {FightLog::PlayerShocked(3), "The shock turns your blow on you: 3 damage."},
        {FightLog::EnemyHit("Root Spider", 4, StatusType::Poison), "Root Spider hits you for 4, leaving you poisoned."},
        {FightLog::EnemyBlocked("Goblin Bruiser"), "You block Goblin Bruiser's blow."},
        {FightLog::EnemyStunned("Sporecap"), "Sporecap is stunned and misses."},
        {FightLog::EnemyShocked("Sporecap", 2), "The shock turns Sporecap's blow on itself: 2 damage."},
        {FightLog::StatusTick(StatusType::Poison, "you", 2), "Poison deals 2 to you."},
        {FightLog::StatusTick(StatusType::Bleed, "Gloop", 5), "Bleeding deals 5 to Gloop."},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
    // wrong sentence.
    for (const LineCase& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST(FightLog, ANewLinePushesTheLastOneDownAndClearEmptiesBoth) {
    Node log("fightLog");
    log.AddChild("latestText").AddText("");
    log.AddChild("earlierText").AddText("");
    // Both named text children are in place before the log is built on their parent, and they
    // start out empty.
    FightLog fightLog(log);
    fightLog.Add("first");
    fightLog.Add("second");
    EXPECT_EQ(fightLog.Latest(), "second");
    EXPECT_EQ(fightLog.Earlier(), "first");
    fightLog.Clear();
    EXPECT_EQ(fightLog.Latest(), "");
    EXPECT_EQ(fightLog.Earlier(), "");
}

}  // namespace
}  // namespace delvyn
