// Cards as they are laid out: chest rolls, enemy scaling, the golden test, shown numbers.
#include <cmath>

#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

// Lays out single cards from the catalogue and checks what their setup rolled, scaled and
// displayed, then hits enemies and follows the marks over time. Random results are controlled in
// two ways: exact integers are queued before a layout when a test needs one outcome, and a fixed
// seed is set when it measures frequencies. Queued values are used in the order the card asks for
// them, so they must be pushed before the card is laid out. The parameterised fixtures build on
// the same helper and add a table of cases.
class EncounterCardTest : public RunTest {
protected:
    EncounterCardTest() { SetUpPlayer(); }

    // One card laid out on its own at a multiplier.
    EncounterCardController& LayOut(int cardID, float mult, int deckID = 1) {
        Node& deck = RequireNode(gameflow.DungeonRoot(), "deck");
        // The count of cards so far goes into the node name, so several test cards under one deck
        // keep distinct names.
        Node& node = EncounterCardLayout::Build(deck, "testCard" + std::to_string(cards.size()));
        cards.push_back(std::make_unique<EncounterCardController>(node, sounds));
        cards.back()->Setup(catalogue.GetCardByID(cardID), mult, deckID);
        return *cards.back();
    }

    // Keeps each controller alive until the test ends. The pointers matter: LayOut hands out
    // references, and these stay valid when the vector grows and moves its elements.
    std::vector<std::unique_ptr<EncounterCardController>> cards;
};

TEST_F(EncounterCardTest, ChestCoinEndsRoundHalvesToEven) {
    // 10..11 at 1: always 10 (the upper end is excluded).
    random->PushInts({0, 10, 1, 99});
    EncounterCardController& plain = LayOut(202, 1.0f);
    EXPECT_EQ(plain.currencyAmount, 10);
    // At 1.25: 12.5 rounds to 12 and 13.75 to 14, so 12 or 13. The roll asks for that range.
    random->ClearRolls();
    // Clearing the record first makes index 1 below this card's amount roll and not the first
    // card's. The queued 13 is the highest amount the range 12 to 14 allows, its upper end being
    // excluded.
    random->PushInts({0, 13, 1, 99});
    EncounterCardController& harder = LayOut(202, 1.25f);
    EXPECT_EQ(harder.currencyAmount, 13);
    // Stops the test here if too few rolls were made, before index 1 is read.
    ASSERT_GE(random->Rolls().size(), 2u);
    EXPECT_EQ(random->Rolls()[1].min, 12);
    EXPECT_EQ(random->Rolls()[1].max, 14);
    EXPECT_EQ(harder.CoinText(), "13");
}

TEST_F(EncounterCardTest, ChestChancesAreTestedAgainstFreshRolls) {
    random->PushInts({99, 1, 0});  // CurrencyChance 0 never passes; EquipmentChance 0 neither
    EncounterCardController& empty = LayOut(201, 1.0f);
    EXPECT_EQ(empty.currencyAmount, 0);
    EXPECT_TRUE(empty.loot.empty());
}

TEST_F(EncounterCardTest, TwoItemChestsAlwaysHoldTwoItemsEvenTheSameTwice) {
    random->PushInts({0, 10, 2, 99});
    EncounterCardController& chest = LayOut(203, 1.0f);
    ASSERT_EQ(chest.loot.size(), 2u);
    // Both entries carry the same LootID: the second draw is kept even when it repeats the first.
    EXPECT_EQ(chest.loot[0].LootID, 3);
    EXPECT_EQ(chest.loot[1].LootID, 3);
}

TEST_F(EncounterCardTest, EnemiesScaleHealthAndDamageUpButNotArmour) {
    EncounterCardController& rat = LayOut(100, 1.25f);
    EXPECT_EQ(rat.currentHealth, 13);  // ceiling(12.5)
    EXPECT_EQ(rat.currentDamage, 4);   // ceiling(3.75)
    EncounterCardController& beetle = LayOut(101, 2.0f);
    // A multiplier of 2 would double the armour if it were scaled, so 34 shows that it is left
    // alone.
    EXPECT_EQ(beetle.currentArmor, 34);
    EXPECT_EQ(beetle.currentHealth, 20);
}

TEST_F(EncounterCardTest, EveryCardShowsItsNameLongOnesSmaller) {
    EncounterCardController& rat = LayOut(100, 1.0f);
    const RichText& name = RequireText(rat.GetNode(), "namePlate/nameText");
    EXPECT_EQ(name.Text(), catalogue.GetCardByID(100)->CardName);
    EXPECT_FLOAT_EQ(name.FontSize(), EncounterCardLayout::NAME_FONT_SIZE);
    EncounterCardController& chest = LayOut(202, 1.0f);
    EXPECT_EQ(RequireText(chest.GetNode(), "namePlate/nameText").Text(), catalogue.GetCardByID(202)->CardName);
}

TEST_F(EncounterCardTest, HealthTextNeverShowsBelowZero) {
    EncounterCardController& rat = LayOut(100, 1.0f);
    rat.UpdateHealthText(-4);
    EXPECT_EQ(RequireText(rat.GetNode(), "enemyArea/healthText").Text(), "0");
}

TEST_F(EncounterCardTest, FortunePreviewShowsInGoldWithoutChangingTheChest) {
    random->PushInts({0, 10, 1, 99});
    EncounterCardController& chest = LayOut(202, 1.0f);
    // Only the displayed text takes the 13; currencyAmount keeps the 10 that was rolled.
    chest.SetFortuneCard(13);
    EXPECT_EQ(chest.CoinText(), "13");
    EXPECT_EQ(chest.currencyAmount, 10);
}

// One hit and everything it should leave behind. The crit field is what is passed in, while
// critShown is what appears; the two differ for a miss.
struct EnemyHitCase {
    const char* what;
    int heldStatusID;  // 0: none
    int damage;
    StatusType type;
    bool crit;
    int healthAfter;
    const char* flyoff;  // "" when nothing flies
    bool iconShown;
    bool missShown;
    bool critShown;
};

class EnemyHitTest : public EncounterCardTest, public testing::WithParamInterface<EnemyHitCase> {};

TEST_P(EnemyHitTest, TakesShowsAndMarksTheHit) {
    const EnemyHitCase c = GetParam();
    SCOPED_TRACE(c.what);
    EncounterCardController& card = LayOut(107, 1.0f);  // ogre: 200 health
    // The status has to be on the enemy before the hit, or it could not affect the damage.
    if (c.heldStatusID > 0) card.ApplyStatusesToEnemy(catalogue.GetStatusByID(c.heldStatusID));
    const bool dead = card.TakeDamage(c.damage, c.type, 0.2f, c.crit);
    EXPECT_FALSE(dead);
    EXPECT_EQ(card.currentHealth, c.healthAfter);
    EXPECT_EQ(RequireText(card.GetNode(), "enemyArea/healthText").Text(), std::to_string(c.healthAfter));
    EXPECT_EQ(card.GetAnimator().TimesTriggered("shake"), 1);
    Animator& flyoff = *RequireNode(card.GetNode(), "flyoff").GetAnimator();
    EXPECT_EQ(flyoff.TimesTriggered("fly_off"), std::string(c.flyoff).empty() ? 0 : 1);
    // Text and icon are compared only when something flew off; on a miss iconShown is not looked
    // at.
    if (!std::string(c.flyoff).empty()) {
        EXPECT_EQ(card.FlyoffText(), c.flyoff);
        EXPECT_EQ(RequireNode(card.GetNode(), "flyoff/flyoffStatusIcon").ActiveSelf(), c.iconShown);
    }
    // Marks wait the given 0.2 s; the miss mark then shows for 0.7 s.
    EXPECT_FALSE(card.MissShown());
    EXPECT_FALSE(card.CritShown());
    // 0.25 s is just past the 0.2 s delay. The miss mark then lasts until 0.9 s, and the next step
    // reaches 0.95 s.
    Advance(0.25);
    EXPECT_EQ(card.MissShown(), c.missShown);
    EXPECT_EQ(card.CritShown(), c.critShown);
    Advance(0.7);
    EXPECT_FALSE(card.MissShown());
}

// The ogre starts at 200. Burning turns 7 into 10.5, rounded up to 11, leaving 189, but a poison
// tick keeps its 7. A critical hit takes the given 15 without multiplying it again. Zero damage
// counts as a miss even with the crit flag set.
INSTANTIATE_TEST_SUITE_P(
    Hits, EnemyHitTest,
    testing::Values(
        EnemyHitCase{"plain", 0, 7, StatusType::None, false, 193, "-7", false, false, false},
        EnemyHitCase{"burning takes half again", 1, 7, StatusType::None, false, 189, "-11", true, false, false},
        EnemyHitCase{"poison tick while burning", 1, 7, StatusType::Poison, false, 193, "-7", true, false, false},
        EnemyHitCase{"critical", 0, 15, StatusType::None, true, 185, "-15", false, false, true},
        EnemyHitCase{"miss", 0, 0, StatusType::None, true, 200, "", false, true, false},
        EnemyHitCase{"shock self-hit", 0, 5, StatusType::Shock, false, 195, "-5", true, false, false}));

TEST(GoldenDraw, UpperEndGrowsWithTheDeck) {
    // The rows sit on both sides of each step: deck 10 still draws up to 10 while deck 11 already
    // draws up to 40, and the same change comes after 20 and 30.
    const std::pair<int, int> cases[] = {{1, 10},  {2, 10},  {10, 10},  {11, 40}, {20, 40},
                                         {21, 80}, {30, 80}, {31, 120}, {40, 120}};
    for (auto [deck, upper] : cases) EXPECT_EQ(EncounterCardController::GoldenDrawUpper(deck), upper) << deck;
}

TEST_F(EncounterCardTest, DeckOneIsNeverGolden) {
    random->Seed(3);
    for (int i = 0; i < 400; ++i) EXPECT_FALSE(LayOut(100, 1.0f, 1).isGolden);
}

struct GoldenShare {
    int deckID;
    double share;
};

class GoldenShareTest : public EncounterCardTest, public testing::WithParamInterface<GoldenShare> {};

TEST_P(GoldenShareTest, MatchesTheTruncatedNormalsShareBelowAHalf) {
    const GoldenShare c = GetParam();
    random->Seed(17);
    EncounterCardController& rat = LayOut(100, 1.0f, c.deckID);
    // For a share of 0.041, this many draws give a standard error of about 0.0014, so the result
    // may be off by about 0.0056.
    const int draws = 20000;
    int golden = 0;
    // Draws again on the same card, each true result adding 1, so no new card is laid out per
    // draw.
    for (int i = 0; i < draws; ++i) golden += rat.IsGoldenEnemy(c.deckID);
    // Four standard errors of a binomial share.
    EXPECT_NEAR(double(golden) / draws, c.share, 4.0 * std::sqrt(c.share * (1 - c.share) / draws)) << c.deckID;
}

// One deck from each band of GoldenDrawUpper. The share falls roughly as the upper end grows:
// 0.0099 at 40, about half that at 80.
INSTANTIATE_TEST_SUITE_P(Decks, GoldenShareTest,
                         testing::Values(GoldenShare{5, 0.041}, GoldenShare{15, 0.0099}, GoldenShare{25, 0.0049},
                                         GoldenShare{35, 0.0033}));

}  // namespace
}  // namespace delvyn::test
