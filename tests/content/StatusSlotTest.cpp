/*
 * Checks the slot that holds at most one status and its remaining duration. Apply fills the slot,
 * the TickDown methods lower the duration for certain kinds, and the CheckStatus methods remove a
 * status that has reached zero. Ticking alone removes nothing, so a tick has to be followed by the
 * matching check. Poison lasts until the check after combat, whereas bleed, which shares its tick,
 * already goes at the check after defending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/Fire.h"
#include "content/Frost.h"
#include "content/Poison.h"
#include "content/StatusSlot.h"
#include "platform/headless/ScriptedRandom.h"

namespace delvyn {
namespace {

// Builds a status whose ID is its type code plus one, so Fire (0) gets 1 and Poison (4) gets 5.
// Kind sets the class and type the code, independently of each other.
template <class Kind = Status>
std::shared_ptr<const Kind> MakeStatus(StatusType type, int duration, float chance = 50.0f) {
    auto status = std::make_shared<Kind>();
    status->StatusID = static_cast<int>(type) + 1;
    status->StatusType = type;
    status->Duration = duration;
    status->StatusChance = chance;
    return status;
}

class StatusSlotTest : public ::testing::Test {
protected:
    StatusSlot slot;
    std::vector<std::string> shown;

    void SetUp() override {
        // The callbacks write to one list, so a test can check both what was shown or hidden and
        // in which order.
        slot.onStatusApplied = [this](const Status& s) { shown.push_back("show " + std::to_string(s.StatusID)); };
        slot.onStatusRemoved = [this] { shown.push_back("hide"); };
    }
};

TEST_F(StatusSlotTest, ApplyReplacesWithFullDurationAndNullDoesNothing) {
    auto poison = MakeStatus<Poison>(StatusType::Poison, 3);
    slot.Apply(poison);
    slot.TickDownPoison();
    EXPECT_EQ(slot.currentStatusDuration, 2);
    slot.Apply(poison);  // the same poison again: full duration again
    EXPECT_EQ(slot.currentStatusDuration, 3);
    auto fire = MakeStatus<Fire>(StatusType::Fire, 2);
    slot.Apply(fire);
    EXPECT_EQ(slot.currentStatus, fire);
    EXPECT_EQ(slot.currentStatusDuration, 2);
    slot.Apply(nullptr);
    EXPECT_EQ(slot.currentStatus, fire);
    // Putting fire in place of poison gives no "hide" between the two, and the null Apply adds no
    // entry.
    EXPECT_EQ(shown, (std::vector<std::string>{"show 5", "show 5", "show 1"}));
}

// Durations after three ticks made one after another on the same slot. They add up: Frost starts
// at 5, is lowered to 4 by the second tick and still has 4 after the third.
struct TickCase {
    StatusType type;
    int afterPoisonTick;
    int afterDealTick;
    int afterTakeTick;
};

class StatusTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(StatusTicks, EachTickMovesOnlyItsOwnKinds) {
    const TickCase& c = GetParam();
    StatusSlot slot;
    // The status is a plain Status even for Poison and Bleed, so the ticks have to go by
    // StatusType and not by class. The slot has no callbacks here, and Apply has to work without
    // them.
    slot.Apply(MakeStatus(c.type, 5));
    slot.TickDownPoison();
    EXPECT_EQ(slot.currentStatusDuration, c.afterPoisonTick);
    slot.TickDownAfterDamageDealStatus();
    EXPECT_EQ(slot.currentStatusDuration, c.afterDealTick);
    slot.TickDownAfterTakeDamageStatus();
    EXPECT_EQ(slot.currentStatusDuration, c.afterTakeTick);
}

INSTANTIATE_TEST_SUITE_P(StatusSlot, StatusTicks,
                         ::testing::Values(TickCase{StatusType::Fire, 5, 5, 4}, TickCase{StatusType::Frost, 5, 4, 4},
                                           TickCase{StatusType::Stun, 5, 4, 4}, TickCase{StatusType::Shock, 5, 4, 4},
                                           TickCase{StatusType::Poison, 4, 4, 4}, TickCase{StatusType::Water, 5, 4, 4},
                                           TickCase{StatusType::Bleed, 4, 4, 4}));

// Both statuses start at 1 and reach zero with one poison tick, so only their type decides which
// check removes them.
TEST_F(StatusSlotTest, AfterStrikeChecksKeepPoisonButRemoveBleed) {
    slot.Apply(MakeStatus<Poison>(StatusType::Poison, 1));
    slot.TickDownPoison();
    slot.CheckStatusAfterAttack();
    slot.CheckStatusAfterDefend();
    EXPECT_TRUE(slot.Holds(StatusType::Poison));
    slot.CheckStatusAfterCombat();
    EXPECT_TRUE(slot.IsEmpty());

    slot.Apply(MakeStatus<Poison>(StatusType::Bleed, 1));
    slot.TickDownPoison();
    slot.CheckStatusAfterDefend();
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(shown.back(), "hide");
}

TEST_F(StatusSlotTest, ChecksRemoveOnlyAtExactlyZero) {
    slot.Apply(MakeStatus<Frost>(StatusType::Frost, 1));
    // The duration is still 1, so this check leaves the frost in place.
    slot.CheckStatusAfterAttack();
    EXPECT_FALSE(slot.IsEmpty());
    slot.TickDownAfterDamageDealStatus();
    slot.TickDownAfterDamageDealStatus();  // -1: below zero is never removed by a check
    slot.CheckStatusAfterAttack();
    slot.CheckStatusAfterCombat();
    EXPECT_TRUE(slot.Holds(StatusType::Frost));
    EXPECT_EQ(slot.currentStatusDuration, -1);
    // Clear ignores the duration and resets it to 0, which makes it the way out for a status below
    // zero.
    slot.Clear();
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.currentStatusDuration, 0);
}

TEST_F(StatusSlotTest, ANonPoisonStatusOfDurationZeroGoesAtTheNextCheck) {
    // No tick is needed: the check looks at the duration alone, and it is zero from the start.
    slot.Apply(MakeStatus(StatusType::Stun, 0));
    slot.CheckStatusAfterDefend();
    EXPECT_TRUE(slot.IsEmpty());
}

TEST_F(StatusSlotTest, BurnForTwoIsGoneAfterTwoMissedStrikes) {
    slot.Apply(MakeStatus<Fire>(StatusType::Fire, 2));
    for (int strike = 0; strike < 2; ++strike) {
        EXPECT_FALSE(slot.IsEmpty());
        // The tick has to come before the check. The duration goes 2, 1, 0, and the check removes
        // the status in the second round.
        slot.TickDownAfterTakeDamageStatus();
        slot.CheckStatusAfterDefend();
    }
    EXPECT_TRUE(slot.IsEmpty());
}

TEST_F(StatusSlotTest, PoisonCheckFindsOnlyThePoisonKinds) {
    EXPECT_EQ(slot.PoisonCheck(), nullptr);
    EXPECT_EQ(slot.CurrentType(), StatusType::None);
    auto bleed = MakeStatus<Poison>(StatusType::Bleed, 2);
    slot.Apply(bleed);
    // The very status that was applied comes back, as the same shared pointer and not as a copy.
    EXPECT_EQ(slot.PoisonCheck(), bleed);
    slot.Apply(MakeStatus(StatusType::Water, 2));
    EXPECT_EQ(slot.PoisonCheck(), nullptr);
    EXPECT_EQ(slot.CurrentType(), StatusType::Water);
}

TEST(StatusRolls, InflictedWhenTheChanceIsAboveTheRoll) {
    ScriptedRandom random;
    random.SetStrict(true);
    auto status = MakeStatus(StatusType::Fire, 2, 30.0f);
    // The chance of 30 has to be greater than the roll: 29 inflicts and 30 doesn't. The last roll,
    // 0, shows that a chance of 0 fails even against the lowest roll.
    random.PushInts({29, 30, 0});
    EXPECT_TRUE(StatusSlot::IsInflicted(*status, random));
    EXPECT_FALSE(StatusSlot::IsInflicted(*status, random));
    auto never = MakeStatus(StatusType::Fire, 2, 0.0f);
    EXPECT_FALSE(StatusSlot::IsInflicted(*never, random));
    // Three rolls for three calls: a roll is used up even when the chance is 0.
    ASSERT_EQ(random.Rolls().size(), 3u);
    EXPECT_EQ(random.Rolls()[0].min, 0);
    EXPECT_EQ(random.Rolls()[0].max, 100);
}

}  // namespace
}  // namespace delvyn
