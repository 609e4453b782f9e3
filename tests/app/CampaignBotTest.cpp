// The campaign bot's decisions on a two-dungeon campaign: what it buys in the town and when it
// saves, which zone it plays, that it keeps what it finds and earns from run to run, and that its
// table adds up.
#include <gtest/gtest.h>

#include <memory>

#include "app/CampaignBot.h"
#include "app/CampaignSummary.h"
#include "app/CampaignTown.h"
#include "content/AssetStorage.h"
#include "platform/Json.h"
#include "platform/headless/SeededRandom.h"
#include "profile/BoostMath.h"
#include "profile/PlayerController.h"
#include "profile/PotionController.h"
#include "run/RunEvents.h"

namespace delvyn::test {
namespace {

// Dungeon 1: zone 1 (a coin chest and a rat), zone 2 the boss (a gear chest that always holds the Iron Axe,
// then a rat). Dungeon 2 opens for 500 coins once zone 2 is complete: zone 3 (two coin chests),
// zone 4 the boss (two rats).
Json CampaignContent() {
    // The numbers are picked so that outcomes can be worked out by hand. Chances are 0 or 100, and
    // the loot group has a single entry, so the gear chest can only give LootID 3. A dungeon's
    // last zone names itself as NextZoneID. The level table stops at 3, far from the 99 that
    // dungeon 2 asks for, so in these tests that dungeon has to be bought.
    return Json::parse(R"({
        "loot": [
            {"LootID": 1, "Name": "Rusty Sword", "Rarity": 0, "Value": 5, "LootType": 0, "WeaponType": 1, "Damage": 10},
            {"LootID": 2, "Name": "Cloth Vest", "Rarity": 0, "Value": 5, "LootType": 1, "Health": 40},
            {"LootID": 3, "Name": "Iron Axe", "Rarity": 1, "Value": 30, "LootType": 0, "WeaponType": 3, "Damage": 12}
        ],
        "lootGroups": [{"LootGroupID": 1, "LootGroupItems": [{"LootGroupItemID": 1, "LootID": 3, "Weight": 1}]}],
        "statuses": [],
        "decks": [
            {"deckID": 1, "cardsListString": "[202,100]"},
            {"deckID": 2, "cardsListString": "[200,100]"},
            {"deckID": 3, "cardsListString": "[202,202]"},
            {"deckID": 4, "cardsListString": "[100,100]"}
        ],
        "quests": [],
        "cards": [
            {"CardID": 100, "CardName": "Rat", "CardType": 0, "Health": 10, "Damage": 1, "Armor": 0, "ExperienceGiven": 4},
            {"CardID": 200, "CardName": "Gear Chest", "CardType": 1, "CurrencyMin": 10, "CurrencyMax": 11,
             "CurrencyChance": 100, "LootGroupID": 1, "EquipmentMin": 1, "EquipmentMax": 1, "EquipmentChance": 100},
            {"CardID": 202, "CardName": "Coin Chest", "CardType": 1, "CurrencyMin": 20, "CurrencyMax": 21,
             "CurrencyChance": 100, "LootGroupID": 1, "EquipmentMin": 1, "EquipmentMax": 1, "EquipmentChance": 0}
        ],
        "trinkets": [{"TrinketID": 0, "Name": "Empty Pocket", "TrinketType": 0}],
        "dungeons": [
            {"DungeonID": 1, "DungeonName": "Cellars", "DefaultUnlocked": true, "PlayerLevelRequired": 1,
             "ZoneRequired": 1, "UnlockZone": 1, "Zones": [
                {"ZoneID": 1, "NextZoneID": 2, "DeckID": 1},
                {"ZoneID": 2, "NextZoneID": 2, "DeckID": 2, "ZoneType": 1}]},
            {"DungeonID": 2, "DungeonName": "Mire", "DefaultUnlocked": false, "PlayerLevelRequired": 99,
             "ZoneRequired": 2, "UnlockZone": 3, "CoinsRequired": 500, "GemsRequired": 5, "Zones": [
                {"ZoneID": 3, "NextZoneID": 4, "DeckID": 3},
                {"ZoneID": 4, "NextZoneID": 4, "DeckID": 4, "ZoneType": 1}]}
        ],
        "potions": [
            {"PotionID": 1, "PotionName": "Berserker", "PotionType": 0, "CurrentPrice": 5, "SalePrice": 5},
            {"PotionID": 2, "PotionName": "Endurance", "PotionType": 1, "CurrentPrice": 5, "SalePrice": 5}
        ],
        "backgrounds": [], "cardBacks": [], "cardBases": [], "cardImages": [], "cardInserts": [],
        "levelups": [
            {"LevelUpID": 1, "Level": 1, "ExperienceRequired": 30},
            {"LevelUpID": 2, "Level": 2, "ExperienceRequired": 40},
            {"LevelUpID": 3, "Level": 3, "ExperienceRequired": 50}
        ],
        "cardInsertBackgrounds": [], "trinketBags": [], "gifts": [],
        "version": {"VersionNumID": 1, "VersionNum": "1.0"}
    })");
}

class CampaignBotTest : public testing::Test {
protected:
    // players refers to the controller inside sandbox, so sandbox must be declared, and therefore
    // built, first. The catalogue is loaded here because NewPlayer and the price lookups in the
    // tests read from it.
    CampaignBotTest() : sandbox(std::make_unique<SeededRandom>(7)), players(sandbox.Players()) {
        EXPECT_TRUE(sandbox.Catalogue().LoadDocument(CampaignContent()));
    }

    // A new player with `coins` and `gems`, optionally with the first dungeon already cleared.
    void StartAs(int coins, int gems, bool firstDungeonCleared = false, int weaponLevel = 0) {
        Player start;
        start.PlayerID = 1;
        start.PlayerName = "Bot";
        start.Level = 1;
        start.Coins = coins;
        start.Gems = gems;
        start.WeaponID = 1;
        start.ArmorID = 2;
        start.DamageBoost = weaponLevel;
        // The potion counts and the quest are given empty values rather than left unset, so the
        // player starts with no potions and a blank quest.
        start.PotionCounts = PlayerPotionCount{};
        start.PlayerQuest = PlayerQuest{};
        // NewPlayer adds the zone list, which the lines below rely on: entries 0 and 1 are zones 1
        // and 2, in the order of the content.
        Player player = CampaignBot::NewPlayer(sandbox.Catalogue(), start);
        // Writing the statuses directly skips whatever finishing a zone would set off, so zone 3
        // is still locked and the bot has to open it itself.
        if (firstDungeonCleared) {
            player.PlayerZones[0].PlayerZoneStatus = ZoneStatus::Complete;
            player.PlayerZones[1].PlayerZoneStatus = ZoneStatus::Complete;
        }
        // Replaces the current player completely, which lets a test call StartAs again for each
        // case without a new sandbox.
        players.SetupPlayer(player, true);
    }

    // Refers to the live player, so values read through it change as the bot spends; copy it to
    // keep a snapshot.
    const Player& Now() const { return *players.PeekPlayer(); }
    // Dereferences the lookup unchecked, so it may only be asked about zones on the player's list,
    // 1 to 4 here.
    ZoneStatus StatusOf(int zoneID) { return players.GetPlayerZoneByZoneID(zoneID)->PlayerZoneStatus; }

    RunSandbox sandbox;
    PlayerController& players;
};

TEST_F(CampaignBotTest, ANewPlayerHasEveryZoneListedAndOnlyTheFirstOpen) {
    StartAs(100, 10);
    // Zones of the still closed second dungeon are listed as well, as Locked, so a later unlock
    // only has to change a status.
    ASSERT_EQ(Now().PlayerZones.size(), 4u);
    EXPECT_EQ(StatusOf(1), ZoneStatus::Unlocked);
    for (int zone : {2, 3, 4}) EXPECT_EQ(StatusOf(zone), ZoneStatus::Locked) << zone;
}

// What one visit buys, by purse. The Rusty Sword's +1 costs 120 coins, the Cloth Vest's 360.
TEST_F(CampaignBotTest, TheTownVisitBuysWhatIsAffordableAndNeverGoesBelowZero) {
    struct Case {
        const char* name;
        int coins, gems, weaponLevel;
        bool cleared;
        int wantCoins, wantGems, wantWeapon, wantArmor;
        bool wantSecondOpen;
    };
    // GetUpgradeCost is given a slot (0 weapon, 1 armour) and a level but no item, so a player
    // wearing the gear has to be set up before prices are asked for.
    StartAs(0, 0);
    const int swordUp = players.GetUpgradeCost(0, 1);
    const int vestUp = players.GetUpgradeCost(1, 1);
    const int swordTop = players.GetUpgradeCost(0, 3);
    ASSERT_EQ(swordUp, 120);
    ASSERT_EQ(vestUp, 360);
    // Prices are used with one coin or gem too few as well as exactly, to pin the comparison at
    // its edge. With 619 coins the dungeon takes 500 and leaves 119, one short of the sword. With
    // 499 nothing is bought, though 480 would pay for both first levels: saving for the dungeon
    // comes first. In the gem cases the vest still takes its 360 coins, whether or not the sword's
    // +3 can be paid.
    const Case cases[] = {
        {"nothing affordable", swordUp - 1, 0, 0, false, swordUp - 1, 0, 0, 0, false},
        {"the sword's level exactly", swordUp, 0, 0, false, 0, 0, 1, 0, false},
        {"both first levels", swordUp + vestUp, 0, 0, false, 0, 0, 1, 1, false},
        {"+3 is bought with gems only", vestUp, swordTop, 2, false, 0, 0, 3, 1, false},
        {"+3 short of gems", vestUp, swordTop - 1, 2, false, 0, swordTop - 1, 2, 1, false},
        {"a cleared dungeon opens the next first", 500 + swordUp - 1, 0, 0, true, swordUp - 1, 0, 0, 0, true},
        {"and is saved for before any upgrade", 499, 0, 0, true, 499, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAs(c.coins, c.gems, c.cleared, c.weaponLevel);
        // Built anew for each case, so nothing one visit remembers can reach the next.
        CampaignTown town(players, sandbox.Catalogue());
        const TownSpending spent = town.Visit();
        EXPECT_EQ(Now().Coins, c.wantCoins);
        EXPECT_EQ(Now().Gems, c.wantGems);
        EXPECT_EQ(Now().DamageBoost, c.wantWeapon);
        EXPECT_EQ(Now().HealthBoost, c.wantArmor);
        EXPECT_EQ(StatusOf(3) == ZoneStatus::Unlocked, c.wantSecondOpen);
        // The reported spending must match what really left the purse, since the campaign's table
        // is added up from such figures.
        EXPECT_EQ(spent.coins, c.coins - Now().Coins);
        EXPECT_EQ(spent.gems, c.gems - Now().Gems);
        EXPECT_GE(Now().Coins, 0);
    }
}

TEST_F(CampaignBotTest, WithTheGearAtTheTopTheCoinsGoIntoTheCheaperBoost) {
    // Enough for two boosts at the level 1 price plus all but one coin of a level 2. Both gear
    // slots must stand at +3 or the coins would go to upgrades; StartAs sets only the weapon's
    // level, so the armour's is set on the next line.
    StartAs(BoostMath::CoinPrice(1) * 2 + BoostMath::CoinPrice(2) - 1, 0, false, 3);
    players.SetPlayerBoost(1, 3);
    CampaignTown town(players, sandbox.Catalogue());
    const TownSpending spent = town.Visit();
    // Coin level 1, then experience level 1 (now the cheaper), then level 2 is one coin short.
    EXPECT_EQ(players.GetCurrentCoinBoost(), 1);
    EXPECT_EQ(players.GetCurrentExpBoost(), 1);
    EXPECT_EQ(spent.boosts, 2);
    EXPECT_EQ(Now().Coins, BoostMath::CoinPrice(2) - 1);
}

TEST_F(CampaignBotTest, BeforeABossItBuysTheStrengthAndHealingPotionsItLacksWhenItCanPay) {
    StartAs(0, 0);
    // Priced for level 1, the level StartAs gives the player.
    const int berserker = PotionController::CoinCostAtLevel(*sandbox.Catalogue().GetPotionByType(PotionType::Berserker),
                                                            1);
    const int endurance = PotionController::CoinCostAtLevel(*sandbox.Catalogue().GetPotionByType(PotionType::Endurance),
                                                            1);
    ASSERT_GT(berserker, 0);
    CampaignTown town(players, sandbox.Catalogue());

    // The Berserker is bought first, so the missing coin is felt at the Endurance: berserker +
    // endurance - 1 less berserker leaves endurance - 1.
    players.AddCoinsToPlayer(berserker + endurance - 1);  // one short of both
    TownSpending spent = town.BuyBossPotions();
    EXPECT_EQ(spent.potions, 1);
    EXPECT_EQ(players.GetPlayerPotionCountByType(PotionType::Berserker), 1);
    EXPECT_EQ(players.GetPlayerPotionCountByType(PotionType::Endurance), 0);
    EXPECT_EQ(Now().Coins, endurance - 1);

    // The purse now covers both potions again, so buying only one shows that the stock decided it
    // and not the money.
    players.AddCoinsToPlayer(berserker + endurance);
    spent = town.BuyBossPotions();  // the Berserker is still owned: only the Endurance
    EXPECT_EQ(spent.coins, endurance);
    EXPECT_EQ(players.GetPlayerPotionCountByType(PotionType::Berserker), 1);
    EXPECT_EQ(players.GetPlayerPotionCountByType(PotionType::Endurance), 1);
    EXPECT_EQ(town.BuyBossPotions().potions, 0);
}

// With a threshold it can never meet the bot always wants to flee: in a boss's zone it first drinks
// what it has, through the run's potion menu; elsewhere it keeps its potions.
TEST_F(CampaignBotTest, InABossZoneItDrinksItsPotionsRatherThanFlee) {
    RunBot bot(sandbox, RunBotPolicy{101, 0, true, true, true});
    StartAs(0, 0);
    // Finishing zone 1 opens the boss's zone 2, which the second run below plays.
    players.FinishPlayerZone(1);
    players.AddPotionsToPlayer(PotionType::Endurance, 1);
    players.AddPotionsToPlayer(PotionType::Berserker, 1);
    int drunk = 0;
    // The handler counts through a reference, so drunk is declared before the connection and
    // outlives it. Counting the event shows that the potions were drunk in the run and did not
    // just vanish from the stock.
    Connection heard = sandbox.GetWorld().Get<RunEvents>().potionUsed.Connect([&](PotionType) { ++drunk; });

    const RunResult ordinary = bot.Play(*sandbox.Catalogue().GetZoneByID(1));
    EXPECT_EQ(ordinary.outcome, RunOutcome::Fled);
    EXPECT_EQ(drunk, 0);

    bot.Play(*sandbox.Catalogue().GetZoneByID(2));
    EXPECT_EQ(drunk, 2);
    EXPECT_EQ(players.GetPlayerPotionCountByType(PotionType::Endurance), 0);
    EXPECT_EQ(players.GetPlayerPotionCountByType(PotionType::Berserker), 0);
}

TEST_F(CampaignBotTest, ItPlaysTheNextZoneAndFarmsTheLastFinishedOneAfterDeathsInARow) {
    CampaignPolicy policy;
    // Small limits keep the sequence short enough to follow by hand: two deaths in a row start the
    // farming, and three choices use it up.
    policy.deathsBeforeFarming = 2;
    policy.farmingRuns = 3;
    CampaignBot bot(sandbox, policy);
    StartAs(0, 0);
    EXPECT_EQ(bot.ChooseZone()->ZoneID, 1);
    players.FinishPlayerZone(1);
    const Zone& boss = *sandbox.Catalogue().GetZoneByID(2);
    ASSERT_EQ(bot.ChooseZone()->ZoneID, 2);

    // The results are made by hand and passed to Learn, so the choice of zone is tested without
    // playing a run or depending on its luck.
    RunResult died;
    died.outcome = RunOutcome::Lost;
    RunResult fled;
    fled.outcome = RunOutcome::Fled;
    bot.Learn(boss, died);
    bot.Learn(boss, fled);  // a flight neither counts nor breaks the count
    EXPECT_EQ(bot.ChooseZone()->ZoneID, 2);
    // The second death brings the count to 2 and farming starts. The next three choices give zone
    // 1 and the fourth returns to the boss. Learn is not called in between, so it is ChooseZone
    // itself that counts the farming runs down; calling it just to look would use one up.
    bot.Learn(boss, died);
    for (int run = 0; run < 3; ++run) EXPECT_EQ(bot.ChooseZone()->ZoneID, 1) << run;
    EXPECT_EQ(bot.ChooseZone()->ZoneID, 2);
}

TEST_F(CampaignBotTest, WithNothingOpenLeftItFarmsTowardsTheNextDungeon) {
    CampaignBot bot(sandbox, CampaignPolicy{});
    StartAs(0, 0, true);
    // The boss zone is finished too, but the bot farms the last ordinary zone.
    EXPECT_EQ(bot.ChooseZone()->ZoneID, 1);
}

TEST_F(CampaignBotTest, APlaythroughKeepsItsFindsAndPurseAndItsTableAddsUp) {
    CampaignPolicy policy;
    // Caps the playthrough at 200 runs, so a bot that makes no progress fails the check on
    // finished instead of running on.
    policy.runLimit = 200;
    CampaignBot bot(sandbox, policy);
    StartAs(0, 0);
    // A copy, because Now() refers to the live player, which Play goes on to change.
    const Player start = Now();
    const CampaignResult result = bot.Play(start);

    ASSERT_TRUE(result.finished);
    EXPECT_FALSE(result.stuck);
    // The boss's chest held the Iron Axe, stronger than the sword: it is still worn at the end.
    EXPECT_EQ(Now().WeaponID, 3);
    for (int zone : {1, 2, 3, 4}) EXPECT_EQ(StatusOf(zone), ZoneStatus::Complete) << zone;
    ASSERT_EQ(result.dungeons.size(), 2u);
    int runs = 0;
    long long earned = 0;
    long long spent = 0;
    for (const DungeonFigures& dungeon : result.dungeons) {
        EXPECT_TRUE(dungeon.cleared);
        EXPECT_GT(dungeon.runs, 0);
        EXPECT_GT(dungeon.gameSeconds, 0.0);
        runs += dungeon.runs;
        earned += dungeon.coinsEarned;
        spent += dungeon.coinsSpent;
    }
    EXPECT_EQ(runs, result.runs);
    // The second dungeon's price was paid out of what the runs brought home.
    EXPECT_GE(result.dungeons[1].coinsSpent, 500);
    // Every coin must be booked to some dungeon: the starting purse plus all earnings less all
    // spending has to give the final purse. Income or a purchase left out of the figures breaks
    // the sum.
    EXPECT_EQ(result.startCoins + earned - spent, result.endCoins);
    EXPECT_EQ(result.endCoins, Now().Coins);
}

TEST_F(CampaignBotTest, ThePlaythroughIsTheSameForTheSameSeed) {
    // Each playthrough gets its own sandbox and its own generator; sharing either would let the
    // first one change the rolls or the player of the second.
    auto play = [](unsigned long long seed) {
        RunSandbox own(std::make_unique<SeededRandom>(seed));
        EXPECT_TRUE(own.Catalogue().LoadDocument(CampaignContent()));
        Player start;
        start.PlayerID = 1;
        start.Level = 1;
        start.WeaponID = 1;
        start.ArmorID = 2;
        start.PotionCounts = PlayerPotionCount{};
        start.PlayerQuest = PlayerQuest{};
        CampaignBot bot(own, CampaignPolicy{});
        return bot.Play(CampaignBot::NewPlayer(own.Catalogue(), start));
    };
    const CampaignResult first = play(3);
    const CampaignResult again = play(3);
    // The lambda has made and destroyed two other sandboxes by now, so the fixture's own is made
    // the current one again before the test goes on.
    sandbox.MakeCurrent();
    ASSERT_EQ(first.dungeons.size(), again.dungeons.size());
    EXPECT_EQ(first.runs, again.runs);
    EXPECT_EQ(first.endCoins, again.endCoins);
    for (size_t i = 0; i < first.dungeons.size(); ++i) {
        // Exact equality on a floating-point time is intended: the same steps added in the same
        // order give the same bits.
        EXPECT_EQ(first.dungeons[i].gameSeconds, again.dungeons[i].gameSeconds);
        EXPECT_EQ(first.dungeons[i].coinsEarned, again.dungeons[i].coinsEarned);
    }
}

TEST(CampaignSummaryTest, MeansAndMediansPerDungeonAndTheCampaignRowSumsThem) {
    // Builds a playthrough with an hour of game time per run, so the hours must come out equal to
    // the runs. The second dungeon is a copy of the first with some fields replaced, and keeps the
    // same coinsSpent.
    auto playthrough = [](int runs1, int runs2, long long spent1, bool finished) {
        CampaignResult result;
        DungeonFigures first;
        first.dungeonID = 1;
        first.cleared = true;
        first.runs = runs1;
        first.gameSeconds = 3600.0 * runs1;
        first.coinsSpent = spent1;
        first.level = 4;
        DungeonFigures second = first;
        second.dungeonID = 2;
        second.cleared = finished;
        second.runs = runs2;
        second.gameSeconds = 3600.0 * runs2;
        second.level = 9;
        result.dungeons = {first, second};
        result.runs = runs1 + runs2;
        result.finished = finished;
        return result;
    };
    CampaignSummary summary;
    // Dungeon 1 takes 10, 20 and 60 runs, a mean of 30 but a median of 20, so swapping the two
    // would show. The last playthrough is unfinished, which makes dungeon 2 and the whole campaign
    // cleared twice out of three.
    summary.Add(playthrough(10, 30, 100, true));
    summary.Add(playthrough(20, 31, 0, true));
    summary.Add(playthrough(60, 32, 50, false));
    const std::vector<DungeonRow> rows = summary.Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].dungeonID, 1);
    EXPECT_DOUBLE_EQ(rows[0].runs.mean, 30.0);
    EXPECT_DOUBLE_EQ(rows[0].runs.median, 20.0);
    EXPECT_DOUBLE_EQ(rows[0].hours.median, 20.0);
    EXPECT_DOUBLE_EQ(rows[0].coinsSpent.mean, 50.0);
    EXPECT_EQ(rows[1].cleared, 2);
    // The last row stands for the whole campaign and is marked by dungeon ID 0. Its figures come
    // from the total of each playthrough, 40, 51 and 92 runs: the mean is 61 and the median 51.
    EXPECT_EQ(rows[2].dungeonID, 0);
    EXPECT_EQ(rows[2].cleared, 2);
    EXPECT_DOUBLE_EQ(rows[2].runs.mean, (40.0 + 51.0 + 92.0) / 3.0);
    EXPECT_DOUBLE_EQ(rows[2].runs.median, 51.0);
    EXPECT_DOUBLE_EQ(rows[2].level.median, 9.0);  // the level at the end, not a sum
    EXPECT_EQ(summary.TotalRuns(), 40 + 51 + 92);
    // An even count takes the mean of the middle two, (2 + 3) / 2, and the unsorted input shows
    // that Spread does its own ordering.
    EXPECT_DOUBLE_EQ(CampaignSummary::Spread({4.0, 1.0, 3.0, 2.0}).median, 2.5);
}

}  // namespace
}  // namespace delvyn::test
