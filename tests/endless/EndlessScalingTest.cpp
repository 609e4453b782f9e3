/*
 * Checks how the numbers of endless cards, gear and shop offers grow with the lap, and where a
 * value comes from when the endless document gives no usable override. Content is read from
 * SmallEndless, as it stands or extended by a test, against the shipped catalogue. An EndlessLap
 * is then passed to the value getters, so one content object can be asked about several laps in a
 * row. The lap counter is also tested alone, with its default steps.
 */
#include <gtest/gtest.h>

#include "endless/EndlessChestCard.h"
#include "endless/EndlessCombatPhase.h"
#include "endless/EndlessEnemyCard.h"
#include "endless/EndlessRestCard.h"
#include "endless/EndlessShopPhase.h"
#include "endless/EndlessTrapCard.h"
#include "EndlessFixtures.h"

namespace delvyn {
namespace {

// Uses EXPECT because the ASSERT macros need a function that returns void. A failed read therefore
// still returns, and the caller has to check for null.
std::shared_ptr<const EndlessContent> Small() {
    std::vector<ContentProblem> problems;
    auto content = EndlessContent::Read(test::SmallEndless(), test::ShippedCatalogue(), problems,
                                        &test::ShippedPictures());
    EXPECT_EQ(test::ProblemTexts(problems), std::vector<std::string>{});
    return content;
}

// Expects phase 0 to be a combat phase, as the static_cast does not check it. The card itself is
// cast by reference with dynamic_cast, so an index that hits another kind of card throws instead
// of being misread.
template <class T>
const T& CardOf(const EndlessContent& content, std::size_t index) {
    const auto& phase = static_cast<const EndlessCombatPhase&>(*content.phases[0]);
    return dynamic_cast<const T&>(*phase.decks[0].cards[index]);
}

// Expected numbers are base + lap x step. At lap 2 the enemy has 6 + 2 x 10 = 26 damage and 40 + 2
// x 20 = 80 health, and the chest holds 300 + 2 x 1000 = 2300 coins.
TEST(EndlessScaling, EveryValueIsItsBasePlusOneStepPerLap) {
    auto content = Small();
    ASSERT_NE(content, nullptr);
    const auto& enemy = CardOf<EndlessEnemyCard>(*content, 0);
    const auto& rest = CardOf<EndlessRestCard>(*content, 1);
    const auto& chest = CardOf<EndlessChestCard>(*content, 2);
    const auto& trap = CardOf<EndlessTrapCard>(*content, 3);
    const auto& shop = static_cast<const EndlessShopPhase&>(*content->phases[1]);
    const EndlessGear& blade = *content->startingWeapon;
    const EndlessGear& coat = *content->startingArmor;
    const EndlessLoot& hatchet = *shop.shopLoot[0];
    const EndlessLoot& rune = *shop.shopLoot[1];

    // The last two columns belong to the starting gear: damage is the blade's (12 plus 20 per lap)
    // and health the coat's (100 plus 50 per lap).
    struct Case {
        int lap;
        int score, enemyDamage, enemyHealth, heal, coins, trapDamage, tickets, gearCost, runeCost, damage, health;
    };
    // The file sets SCORE_MOD to 100; every other step keeps its default.
    for (const Case& c : {Case{0, 100, 6, 40, 25, 300, 12, 3, 500, 800, 12, 100},
                          Case{1, 200, 16, 60, 45, 1300, 22, 53, 1500, 800, 32, 150},
                          Case{2, 300, 26, 80, 65, 2300, 32, 103, 2500, 800, 52, 200},
                          Case{5, 600, 56, 140, 125, 5300, 62, 253, 5500, 800, 112, 350}}) {
        SCOPED_TRACE("lap " + std::to_string(c.lap));
        // Built with the content's own steps; with default ones the score would rise by 1000 per
        // lap instead of 100.
        const EndlessLap lap(content->steps, c.lap);
        EXPECT_EQ(enemy.GetScoreValue(lap), c.score);
        EXPECT_EQ(enemy.GetEnemyDamage(lap), c.enemyDamage);
        EXPECT_EQ(enemy.GetEnemyHealth(lap), c.enemyHealth);
        EXPECT_EQ(rest.GetHealAmount(lap), c.heal);
        EXPECT_EQ(chest.GetCoins(lap), c.coins);
        EXPECT_EQ(trap.GetDamage(lap), c.trapDamage);
        EXPECT_EQ(shop.GetTickets(lap), c.tickets);
        EXPECT_EQ(hatchet.GetCost(lap), c.gearCost);
        // A rune's price does not follow the lap: it stays 800 in each row, while gear gains 1000
        // per lap.
        EXPECT_EQ(rune.GetCost(lap), c.runeCost);
        EXPECT_EQ(blade.GetDamage(lap), c.damage);
        EXPECT_EQ(coat.GetHealth(lap), c.health);
    }
}

// A product is the step times the run number, so it is 0 in the first lap. After two moves the
// player's damage gains 2 x 20 = 40 and the score 2 x 1000 = 2000.
TEST(EndlessScaling, TheLapCounterOffersEachProductAndMovesOnOneLapAtATime) {
    EndlessLap lap;
    EXPECT_EQ(lap.GetCurrentRun(), 0);
    EXPECT_EQ(lap.GetScoreMod(), 0);
    lap.NextLap();
    lap.NextLap();
    EXPECT_EQ(lap.GetCurrentRun(), 2);
    EXPECT_EQ(lap.GetPlayerDamageMod(), 40);
    EXPECT_EQ(lap.GetPlayerHealthMod(), 100);
    EXPECT_EQ(lap.GetEnemyDamageMod(), 20);
    EXPECT_EQ(lap.GetEnemyHealthMod(), 40);
    EXPECT_EQ(lap.GetHealingMod(), 40);
    EXPECT_EQ(lap.GetBlueCoinMod(), 2000);
    EXPECT_EQ(lap.GetCostMod(), 2000);
    EXPECT_EQ(lap.GetScoreMod(), 2000);
    EXPECT_EQ(lap.GetTicketMod(), 100);
    lap.Restart();
    EXPECT_EQ(lap.GetCostMod(), 0);
}

// The catalogue's record behind an id, to compare the fallbacks with.
template <class T>
const T& CatalogueRecord(const RecordList<T>& list, const IdIndex& index, int id) {
    // The index maps an id to a position in the list, so the id must exist in the catalogue.
    return *list[*index.Find(id)];
}

TEST(EndlessScaling, OverridesAboveZeroWinAndZeroFallsBackToTheCatalogue) {
    Json document = test::SmallEndless();
    Json& cards = document["phases"][0]["decks"][0]["cards"];
    // The three new cards follow the four existing ones and are read back below as cards 4, 5 and
    // 6.
    cards.push_back({{"cardType", "Enemy"}, {"enemyID", 101}});
    cards.push_back({{"cardType", "Enemy"}, {"enemyID", 101}, {"overrideHealth", 150}, {"overrideDamage", -3}});
    cards.push_back({{"cardType", "Enemy"}, {"enemyID", 103}, {"overrideSprite", "enemy_cave_bat"}});
    document["gear"].push_back({{"key", "daggers"}, {"gearID", 23}, {"cost", 10}});
    document["gear"].push_back({{"key", "renamed"},
                                {"gearID", 23},
                                {"overrideName", "Frostbite Pair"},
                                {"overrideStatusID", 7},
                                {"overrideSprite", "weapon_glacier_edge"}});
    std::vector<ContentProblem> problems;
    auto content = EndlessContent::Read(document, test::ShippedCatalogue(), problems, &test::ShippedPictures());
    ASSERT_NE(content, nullptr) << test::ProblemTexts(problems).front();
    const ContentDocument& catalogue = test::ShippedCatalogue();
    const auto& rat = dynamic_cast<const EnemyCard&>(CatalogueRecord(catalogue.cards, catalogue.cardByID, 101));
    const auto& gloop = dynamic_cast<const EnemyCard&>(CatalogueRecord(catalogue.cards, catalogue.cardByID, 103));
    const Loot& icicles = CatalogueRecord(catalogue.loot, catalogue.lootByID, 23);
    // These guards keep the test meaningful: if the catalogue's own health were 150, or its
    // statuses 0, the expectations below would hold without showing which source was used.
    ASSERT_NE(rat.Health, 150);
    ASSERT_GT(gloop.StatusID, 0);
    ASSERT_GT(icicles.StatusID, 0);
    // At lap 1 exactly one step is added, which gives the + 20 and + 10 in the enemy expectations.
    const EndlessLap lap(content->steps, 1);

    const auto& plain = CardOf<EndlessEnemyCard>(*content, 4);
    EXPECT_EQ(plain.GetEnemyHealth(lap), rat.Health + 20);
    EXPECT_EQ(plain.GetEnemyDamage(lap), rat.Damage + 10);
    EXPECT_EQ(plain.GetSprite(), rat.CardImageKey);
    const auto& tough = CardOf<EndlessEnemyCard>(*content, 5);
    EXPECT_EQ(tough.GetEnemyHealth(lap), 150 + 20);
    EXPECT_EQ(tough.GetEnemyDamage(lap), rat.Damage + 10) << "a negative override falls back too";
    const auto& soaked = CardOf<EndlessEnemyCard>(*content, 6);
    EXPECT_EQ(soaked.GetStatusID(), 0) << "the campaign enemy's status is never used";
    EXPECT_EQ(soaked.GetSprite(), "enemy_cave_bat");

    const EndlessGear& daggers = *content->FindGear("daggers");
    EXPECT_EQ(daggers.GetStatusID(), icicles.StatusID);
    EXPECT_EQ(daggers.GetName(), icicles.Name);
    EXPECT_EQ(daggers.GetSprite(), icicles.InGameImageKey);
    EXPECT_EQ(daggers.GetDamage(lap), icicles.Damage + 20);
    EXPECT_TRUE(daggers.IsWeapon());
    const EndlessGear& renamed = *content->FindGear("renamed");
    // The same loot 23 as the daggers, but here each of the three overrides wins over the
    // catalogue's status, name and picture.
    EXPECT_EQ(renamed.GetStatusID(), 7);
    EXPECT_EQ(renamed.GetName(), "Frostbite Pair");
    EXPECT_EQ(renamed.GetSprite(), "weapon_glacier_edge");
    EXPECT_FALSE(content->startingArmor->IsWeapon());
    EXPECT_EQ(content->FindGear("nothing"), nullptr);
}

}  // namespace
}  // namespace delvyn
