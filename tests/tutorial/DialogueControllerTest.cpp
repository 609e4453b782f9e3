// What the shopkeepers choose to say: first visits and their keys, the lists' fixed places (the
// sale greeting, the two-speaker lines), the rolls' ranges, and no line said twice in a row where
// the list has another. Rolls are scripted (strictly: an unexpected roll fails the test); the lines
// are labels, so a wrong index shows in the message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/ScriptedRandom.h"
#include "tutorial/DialogueController.h"

namespace delvyn {
namespace {

using Lines = std::vector<std::string>;

// Labels("forge", 4) gives forge0 to forge3, so the number in a returned line is its index in the
// list.
DialogueLines::List Labels(const std::string& name, int count) {
    DialogueLines::List list;
    for (int i = 0; i < count; ++i) list.push_back(name + std::to_string(i));
    return list;
}

// The sizes set the ranges the tests expect: six treasure greetings, for instance, make the roll
// 1..6. Lists not named here stay empty, which the empty-list test uses.
DialogueLines TestLines() {
    DialogueLines d;
    d.trainingGroundsGreetings = Labels("train", 4);
    d.forgeGreetings = Labels("forge", 4);
    d.forgeGearMenu = Labels("gear", 3);
    d.treasureGreetings = Labels("treasure", 6);
    d.diriraGreetings = Labels("dirira", 2);
    d.treasureNotOpenedBag = Labels("bag", 3);
    d.ruvodadNotOpenedBag = Labels("ruvodad", 1);
    d.vozurCartGreetings = Labels("cart", 3);
    d.vozurCartUpgradeDialogues = Labels("cartUp", 5);
    d.endlessShopGreetings = Labels("endless", 4);
    d.cardBackGreetings = Labels("deziv", 3);
    d.reveduGreetings = Labels("revedu", 4);
    d.pennyGreetings = Labels("penny", 1);
    d.reveduBanter = Labels("rBanter", 4);
    d.pennyBanter = Labels("pBanter", 4);
    d.potionShopNotTravelGreetings = Labels("town", 5);
    d.potionShopNotTravelSelectDialogues = Labels("townSelect", 3);
    d.potionShopTravelGreetings = Labels("travel", 3);
    return d;
}

// Runs the controller on a memory store and scripted rolls. A test pushes just the rolls its calls
// should take; as an extra roll fails, the pushed values also check which lines are chosen without
// one.
class DialogueControllerTest : public testing::Test {
protected:
    DialogueControllerTest() { random.SetStrict(true); }

    // The range of the last roll taken, as "min..max".
    std::string LastRange() const {
        // Needs at least one roll taken, as back() on an empty list is undefined. The upper end is
        // exclusive: 1..4 can give 1, 2 or 3.
        const auto& roll = random.Rolls().back();
        return std::to_string(static_cast<int>(roll.min)) + ".." + std::to_string(static_cast<int>(roll.max));
    }

    MemoryKeyValueStore settings;
    ScriptedRandom random;
    // Declared last because it is built from settings and random.
    DialogueController dialogue{settings, random, TestLines()};
};

TEST_F(DialogueControllerTest, TheEndlessShopIntroducesItselfOnceAndNeverAgain) {
    EXPECT_EQ(dialogue.GetEndlessShopGreeting(), "endless0");
    EXPECT_EQ(random.RollsTaken(), 0u) << "the first greeting is not rolled";
    // The key marks the introduction as said, and the next call goes on to roll.
    EXPECT_EQ(settings.GetInt(DialogueController::FIRST_TIME_VISIT_ENDLESS_SHOP), 1);
    random.PushInts({1, 2});
    EXPECT_EQ(dialogue.GetEndlessShopGreeting(), "endless1");
    EXPECT_EQ(LastRange(), "1..4") << "greeting 0 is out of the roll";
    // Greeting 1 was said last: it is left out and the rest close up (roll 2 of 1..3 is line 3).
    EXPECT_EQ(dialogue.GetEndlessShopGreeting(), "endless3");
    EXPECT_EQ(LastRange(), "1..3");
}

TEST_F(DialogueControllerTest, TheForgeAndTheTrainingGroundsIntroduceEachOtherInEitherOrder) {
    EXPECT_EQ(dialogue.GetForgeGreeting(), "forge0");
    EXPECT_EQ(dialogue.GetTrainingGroundsGreeting(), "train1") << "met second: the line that knows the forge";
    random.PushInts({2, 3});
    EXPECT_EQ(dialogue.GetForgeGreeting(), "forge2");
    EXPECT_EQ(LastRange(), "2..4");
    EXPECT_EQ(dialogue.GetTrainingGroundsGreeting(), "train3");

    // An empty store makes both visits first ones again, now in the other order. The random source
    // is shared but has no scripted rolls left, so these introductions have to come without one.
    MemoryKeyValueStore otherDevice;
    DialogueController other{otherDevice, random, TestLines()};
    EXPECT_EQ(other.GetTrainingGroundsGreeting(), "train0");
    EXPECT_EQ(other.GetForgeGreeting(), "forge1");
    EXPECT_EQ(otherDevice.GetInt(DialogueController::FIRST_TIME_VISIT_FORGE), 1);
    EXPECT_EQ(otherDevice.GetInt(DialogueController::FIRST_TIME_VISIT_TRAINING_GROUNDS), 1);
}

TEST_F(DialogueControllerTest, TrinketVisitsWalkTheIntroductionsThenRollFromOneWithTheTwoSpeakerLine) {
    EXPECT_EQ(dialogue.GetTrinketGreetings(), (Lines{"treasure0"}));
    EXPECT_EQ(dialogue.GetTrinketGreetings(), (Lines{"treasure2"}));
    EXPECT_EQ(dialogue.GetTrinketGreetings(), (Lines{"treasure3"}));
    EXPECT_EQ(random.RollsTaken(), 0u);
    EXPECT_EQ(settings.GetInt(DialogueController::TRINKET_VISITS), 3);
    // The fourth visit rolls from 1: roll 1 is the merchant and the apprentice together.
    random.PushInts({1, 4});
    EXPECT_EQ(dialogue.GetTrinketGreetings(), (Lines{"treasure1", "dirira0"}));
    EXPECT_EQ(LastRange(), "1..6");
    EXPECT_EQ(dialogue.GetTrinketGreetings(), (Lines{"treasure5"})) << "4 of 1..5 skips the last line, 1";
    // Rolled visits are counted as well: three introductions and two rolls make 5.
    EXPECT_EQ(settings.GetInt(DialogueController::TRINKET_VISITS), 5);
}

TEST_F(DialogueControllerTest, TwoSpeakerReactionsComeOnARollOfZero) {
    random.PushInts({0, 1});
    EXPECT_EQ(dialogue.GetTrinketBagSelectNotOpened(), (Lines{"bag0", "ruvodad0"}));
    EXPECT_EQ(dialogue.GetTrinketBagSelectNotOpened(), (Lines{"bag2"})) << "1 of 0..2 skips line 0";
}

TEST_F(DialogueControllerTest, ATownPotionShopWithoutASaleNeverSaysTheSaleGreeting) {
    // The first argument picks the travelling cart's lines, the second says whether there is a
    // sale. Town and cart keep separate first-visit keys, so this call leaves the cart's at 0.
    EXPECT_EQ(dialogue.GetPotionShopGreetings(false, true), "town0") << "the first visit says line 0 even on a sale";
    EXPECT_EQ(settings.GetInt(DialogueController::FIRST_TIME_POTION_TOWN), 1);
    EXPECT_EQ(settings.GetInt(DialogueController::FIRST_TIME_POTION_TRAVEL), 0);
    random.PushInts({2, 1});
    EXPECT_EQ(dialogue.GetPotionShopGreetings(false, false), "town2");
    EXPECT_EQ(LastRange(), "2..5") << "no sale: line 1 is out of the roll";
    EXPECT_EQ(dialogue.GetPotionShopGreetings(false, true), "town1");
    EXPECT_EQ(LastRange(), "1..4") << "a sale: from line 1, the last line said left out";

    EXPECT_EQ(dialogue.GetPotionShopGreetings(true, false), "travel0");
    // The cart's introduction is not held back as the last line, so a roll of 0 says it again
    // straight away.
    random.PushInt(0);
    EXPECT_EQ(dialogue.GetPotionShopGreetings(true, false), "travel0");
    EXPECT_EQ(LastRange(), "0..3") << "the cart's later greetings roll over the whole list";
}

TEST_F(DialogueControllerTest, ThePotionSelectRemarkOnSaleIsLineZeroAndOnlyForSales) {
    random.PushInts({0, 1});
    EXPECT_EQ(dialogue.GetPotionShopSelect(false, true), "townSelect0");
    EXPECT_EQ(LastRange(), "0..3");
    EXPECT_EQ(dialogue.GetPotionShopSelect(false, false), "townSelect1");
    EXPECT_EQ(LastRange(), "1..3");
}

TEST_F(DialogueControllerTest, VozurThanksForGemsAndCoinsApartAndSharesTheRest) {
    struct Case {
        int roll;
        bool gems;
        const char* said;
    };
    for (const Case& c :
         {Case{0, true, "cartUp0"}, Case{0, false, "cartUp1"}, Case{2, true, "cartUp3"}, Case{3, false, "cartUp4"}}) {
        // A new controller for each case has no last line; a shared one would shorten the range
        // and shift the rolls.
        DialogueController fresh{settings, random, TestLines()};
        random.PushInt(c.roll);
        EXPECT_EQ(fresh.GetVozurAfterUpgrade(c.gems), c.said) << "roll " << c.roll;
        EXPECT_EQ(LastRange(), "0..4") << "the roll leaves one slot for the two thanks";
    }
    EXPECT_EQ(dialogue.GetVozurCartGreeting(), "cart0");
    random.PushInt(0);
    EXPECT_EQ(dialogue.GetVozurCartGreeting(), "cart0") << "later visits roll over every greeting";
}

TEST_F(DialogueControllerTest, TheInnGreetsWithBothOnTheFirstVisitAndDuzorChimesInThirtyPercentOfTheTime) {
    EXPECT_EQ(dialogue.GetInnGreetings(), (Lines{"revedu0", "penny0"}));
    // The rolls come in order: the greeting, the chance, then Duzor's line. 29 is just under the
    // limit of 30, so he speaks, and from the banter list, not the greetings.
    random.PushInts({2, 29, 3});
    EXPECT_EQ(dialogue.GetInnGreetings(), (Lines{"revedu2", "pBanter3"}));
    random.PushInts({1, 30});
    EXPECT_EQ(dialogue.GetInnGreetings(), (Lines{"revedu1"}));
}

TEST_F(DialogueControllerTest, InnBanterStartsWithReveduAloneThenDuzorAnswers) {
    EXPECT_EQ(dialogue.GetInnBanter(), (Lines{"rBanter0"}));
    EXPECT_EQ(settings.GetInt(DialogueController::FIRST_TIME_INN_BANTER), 1);
    // Three values for two calls: Duzor's first answer, pBanter0, is not rolled, so the first of
    // these calls takes 1 and the next takes 2 and 3.
    random.PushInts({1, 2, 3});
    EXPECT_EQ(dialogue.GetInnBanter(), (Lines{"rBanter1", "pBanter0"}));
    EXPECT_EQ(dialogue.GetInnBanter(), (Lines{"rBanter3", "pBanter3"})) << "2 of 0..3 skips line 1";
}

TEST_F(DialogueControllerTest, AListOfOneSaysItsLineAgainAndAnEmptyListSaysNothing) {
    random.PushInt(0);
    EXPECT_EQ(dialogue.GetTrinketBagSelectNotOpened().size(), 2u);
    // TestLines leaves the card back taps empty. No roll is scripted for this call, so the empty
    // list has to be caught before the draw.
    EXPECT_EQ(dialogue.GetCardBackTap(), "") << "no lines, no words";
    DialogueLines one = TestLines();
    one.forgeGearMenu = {"only"};
    DialogueController single{settings, random, one};
    // Leaving out the last line would empty a list of one, so the rule gives way and roll 0 is the
    // same line again.
    random.PushInts({0, 0});
    EXPECT_EQ(single.GetForgeGearMenuDialogue(), "only");
    EXPECT_EQ(single.GetForgeGearMenuDialogue(), "only");
}

// The game's own lines are long enough for every rule that draws from them.
TEST(DialogueLinesTest, EveryAuthoredListHoldsWhatItsRollsNeed) {
    const DialogueLines& d = DialogueLines::Authored();
    // Pairs a list with the smallest size its rules can work with. The list is held by reference,
    // so d has to outlive the table.
    struct Need {
        const char* name;
        const DialogueLines::List& list;
        size_t atLeast;
    };
    const std::vector<Need> needs = {{"trainingGroundsGreetings", d.trainingGroundsGreetings, 3},
                                     {"forgeGreetings", d.forgeGreetings, 3},
                                     {"trainingGroundsAfterUpgrade", d.trainingGroundsAfterUpgrade, 1},
                                     {"forgeGearMenu", d.forgeGearMenu, 1},
                                     {"forgeAfterUpgrade", d.forgeAfterUpgrade, 1},
                                     {"treasureGreetings", d.treasureGreetings, 4},
                                     {"diriraGreetings", d.diriraGreetings, 1},
                                     {"treasureNotOpenedBag", d.treasureNotOpenedBag, 1},
                                     {"ruvodadNotOpenedBag", d.ruvodadNotOpenedBag, 1},
                                     {"treasureRevealDialogue", d.treasureRevealDialogue, 1},
                                     {"diriraRevealDialogue", d.diriraRevealDialogue, 1},
                                     {"vozurCartGreetings", d.vozurCartGreetings, 1},
                                     {"vozurCartUpgradeDialogues", d.vozurCartUpgradeDialogues, 2},
                                     {"endlessShopGreetings", d.endlessShopGreetings, 2},
                                     {"endlessShopGearTaps", d.endlessShopGearTaps, 1},
                                     {"endlessShopRuneTaps", d.endlessShopRuneTaps, 1},
                                     {"endlessShopPurchases", d.endlessShopPurchases, 1},
                                     {"endlessShopLeaving", d.endlessShopLeaving, 1},
                                     {"cardBackGreetings", d.cardBackGreetings, 2},
                                     {"cardBackVuvoviPicks", d.cardBackVuvoviPicks, 1},
                                     {"cardBacksSelect", d.cardBacksSelect, 1},
                                     {"cardBacksPurchases", d.cardBacksPurchases, 1},
                                     {"cardBackPopup", d.cardBackPopup, 1},
                                     {"reveduGreetings", d.reveduGreetings, 2},
                                     {"pennyGreetings", d.pennyGreetings, 1},
                                     {"reveduBanter", d.reveduBanter, 2},
                                     {"pennyBanter", d.pennyBanter, 2},
                                     {"potionShopNotTravelGreetings", d.potionShopNotTravelGreetings, 3},
                                     {"potionShopNotTravelSelectDialogues", d.potionShopNotTravelSelectDialogues, 2},
                                     {"potionShopTravelGreetings", d.potionShopTravelGreetings, 1},
                                     {"potionShopTravelSelectDialogues", d.potionShopTravelSelectDialogues, 2},
                                     {"potionShopPurchaseDialogues", d.potionShopPurchaseDialogues, 1}};
    for (const Need& need : needs) {
        // EXPECT lets the loop go on, so one run names each list that is too short or holds an
        // empty line.
        EXPECT_GE(need.list.size(), need.atLeast) << need.name;
        for (const std::string& line : need.list) EXPECT_FALSE(line.empty()) << need.name;
    }
}

}  // namespace
}  // namespace delvyn
