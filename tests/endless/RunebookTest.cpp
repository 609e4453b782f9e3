/*
 * Takes a Runebook through adding, activating, ticking, upgrading and filling, and checks the
 * state it reports after each step. An added rune is activated into Active, worn down by duration
 * ticks until it is Charging, and brought back to Ready by charging ticks. The two kinds of tick
 * are separate calls, and the tests make both by hand. Each test builds its own book, so no state
 * carries over.
 */
#include "endless/Runebook.h"

#include <gtest/gtest.h>

#include <memory>

#include "endless/InvisibilityRune.h"
#include "endless/SpikesRune.h"

namespace delvyn {
namespace {

// The fields are set before the pointer becomes one to const, because callers cannot change the
// rune afterwards. The kind is not set here; InvisibilityRune brings its own.
std::shared_ptr<const Rune> Invisibility(int level, int duration, int chargeTime) {
    auto rune = std::make_shared<InvisibilityRune>();
    rune->level = level;
    rune->duration = duration;
    rune->chargeTime = chargeTime;
    return rune;
}

// Dereferences the lookup unchecked, so a rune of this kind must already be equipped.
PlayerRuneState StateOf(const Runebook& book, RuneType type) {
    return book.GetEquippedPlayerRuneByType(type)->CurrentState;
}

TEST(RunebookTest, ARuneWorksForItsDurationThenRechargesOverFlippedCards) {
    Runebook book;
    book.Setup();
    ASSERT_TRUE(book.AddPlayerRune(Invisibility(1, 2, 3)));
    EXPECT_FALSE(book.AddPlayerRune(Invisibility(2, 2, 3))) << "one rune per kind";
    ASSERT_TRUE(book.ActivatePlayerRune(RuneType::Invisibility));
    EXPECT_FALSE(book.ActivatePlayerRune(RuneType::Invisibility)) << "only a ready rune activates";
    ASSERT_NE(book.GetActivePlayerRuneByType(RuneType::Invisibility), nullptr);
    EXPECT_EQ(book.GetActivePlayerRuneByType(RuneType::Invisibility)->RemainingTurns, 2);

    // Three enemy blows: two dodging chances, charging at the third.
    book.TickDownDurationByRuneType(RuneType::Invisibility);
    // With a duration of 2, the first tick leaves one turn and the second moves the rune to
    // Charging.
    EXPECT_EQ(StateOf(book, RuneType::Invisibility), PlayerRuneState::Active);
    book.TickDownDurationByRuneType(RuneType::Invisibility);
    EXPECT_EQ(StateOf(book, RuneType::Invisibility), PlayerRuneState::Charging);
    // A charging rune drops out of the active lookup but stays equipped, which is why StateOf
    // still finds it.
    EXPECT_EQ(book.GetActivePlayerRuneByType(RuneType::Invisibility), nullptr);
    EXPECT_TRUE(book.CurrentlyActiveRunes().empty());

    // Charging starts from the full 3: two ticks leave 2 and 1, and the third makes the rune
    // Ready.
    for (int expected : {2, 1}) {
        book.TickDownAllChargingRunes();
        EXPECT_EQ(book.GetEquippedPlayerRuneByType(RuneType::Invisibility)->CurrentChargeTime, expected);
    }
    book.TickDownAllChargingRunes();
    EXPECT_EQ(StateOf(book, RuneType::Invisibility), PlayerRuneState::Ready);
}

TEST(RunebookTest, AChargeTimeOfZeroIsReadyAfterOneCard) {
    Runebook book;
    book.AddPlayerRune(Invisibility(1, 1, 0));
    book.ActivatePlayerRune(RuneType::Invisibility);
    book.TickDownDurationByRuneType(RuneType::Invisibility);
    // Even a charge time of 0 passes through Charging first; Ready comes with the next charging
    // tick.
    ASSERT_EQ(StateOf(book, RuneType::Invisibility), PlayerRuneState::Charging);
    book.TickDownAllChargingRunes();
    EXPECT_EQ(StateOf(book, RuneType::Invisibility), PlayerRuneState::Ready);
}

TEST(RunebookTest, UpgradingAnActiveRuneEndsItsActivityAndLeavesItReadyAtTheNewLevel) {
    Runebook book;
    book.AddPlayerRune(Invisibility(1, 3, 2));
    book.ActivatePlayerRune(RuneType::Invisibility);
    int activations = 0;
    // Connected after the activation above, so the counter can only hear activations caused by the
    // upgrade.
    Connection heard = book.activated.Connect([&](RuneType) { ++activations; });

    EXPECT_FALSE(book.UpgradePlayerRune(std::make_shared<SpikesRune>())) << "an unowned kind is not upgraded";
    ASSERT_TRUE(book.UpgradePlayerRune(Invisibility(2, 4, 2)));
    const PlayerRune& owned = *book.GetEquippedPlayerRuneByType(RuneType::Invisibility);
    EXPECT_EQ(owned.CurrentRune->level, 2);
    EXPECT_EQ(owned.CurrentState, PlayerRuneState::Ready);
    // Neither the old rune's 3 turns nor the new duration of 4 is left running.
    EXPECT_EQ(owned.RemainingTurns, 0);
    EXPECT_TRUE(book.CurrentlyActiveRunes().empty());
    EXPECT_EQ(activations, 0);
}

TEST(RunebookTest, TheBookIsFullWithSixKinds) {
    Runebook book;
    const RuneType kinds[] = {RuneType::Regeneration, RuneType::RestBoost, RuneType::Invisibility,
                              RuneType::Spikes,       RuneType::Mirror,    RuneType::Nimble};
    for (RuneType kind : kinds) {
        EXPECT_FALSE(book.IsRuneBookFull());
        auto rune = std::make_shared<Rune>();
        rune->runeType = kind;
        ASSERT_TRUE(book.AddPlayerRune(rune));
    }
    EXPECT_TRUE(book.IsRuneBookFull());
    auto seventh = std::make_shared<Rune>();
    seventh->runeType = RuneType::MarkOfLife;
    // This kind is not in the book yet, so the refusal comes from the limit of six and not from
    // the one-per-kind rule.
    EXPECT_FALSE(book.AddPlayerRune(seventh));
    book.Setup();
    EXPECT_TRUE(book.EquippedRunes().empty());
}

}  // namespace
}  // namespace delvyn
