// Which operations save and which also send; currencies, experience, zones and statistics.
#include <gtest/gtest.h>

#include <functional>

#include "content/Potion.h"
#include "content/Trinket.h"
#include "profile/PlayerStatistics.h"
#include "profile/ProfileTestWorld.h"

namespace delvyn::test {
namespace {

// One controller call with the number of saves to the device and of copies sent that it must
// cause. The catalogue is passed in for calls that need a loot, potion or trinket record.
struct SaveSendCase {
    const char* name;
    std::function<void(PlayerController&, const AssetStorage&)> operation;
    int saves;
    int sends;
};

// gtest finds this overload by the argument's type, so it has to stay in the same namespace as
// SaveSendCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const SaveSendCase& c, std::ostream* os) { *os << c.name; }

class ProfileSaveSendTest : public ProfileTest, public testing::WithParamInterface<SaveSendCase> {};

TEST_P(ProfileSaveSendTest, SavesAfterEveryChangeAndSendsOnlyAfterTheNamedOnes) {
    // SetUpPlayer returns the live player, so the stamp is copied before the operation can change
    // it.
    DateTime previousStamp = SetUpPlayer().LastSync;
    GetParam().operation(controller, catalogue);
    EXPECT_EQ(SavesSinceSetUp(), GetParam().saves);
    EXPECT_EQ(static_cast<int>(sender.sent.size()), GetParam().sends);
    if (GetParam().saves > 0) {
        // The saved record must equal the live one in full. A change made after an operation's
        // last save would show up here.
        EXPECT_EQ(DeviceCopy(), *controller.GetCurrentPlayer());
    }
    // The clock stands still, yet every copy sent is stamped later than the one before.
    for (const auto& sent : sender.sent) {
        // The comparison is strict and the stamp moves on with each copy, so rows with two sends
        // also check the second against the first. With a standing clock, equal stamps would leave
        // the order of the copies unknown.
        EXPECT_GT(sent.player.LastSync, previousStamp);
        previousStamp = sent.player.LastSync;
    }
}

using PC = PlayerController;
using AS = AssetStorage;

// Composite calls add up their parts. Spending saves the statistic and then the balance (2 saves,
// 1 send), and adding potions is 1 and 1, so buying potions makes 3 saves and 2 sends. A zone
// attempt saves twice because it counts in the zone and in a statistic. UnlockZone and
// SeeEquipment save nothing, so their changes wait for a later save. Finishing a zone the player
// lacks still saves and sends.
INSTANTIATE_TEST_SUITE_P(
    Operations, ProfileSaveSendTest,
    testing::Values(
        // Coins and gems go through AddToStat first when spent, which saves too.
        SaveSendCase{"GainCoins", [](PC& c, const AS&) { c.AddCoinsToPlayer(5); }, 1, 1},
        SaveSendCase{"SpendCoins", [](PC& c, const AS&) { c.AddCoinsToPlayer(-5); }, 2, 1},
        SaveSendCase{"RemoveCoins", [](PC& c, const AS&) { c.RemoveCoinsFromPlayer(5); }, 1, 0},
        SaveSendCase{"GainGems", [](PC& c, const AS&) { c.AddGemsToPlayer(5); }, 1, 1},
        SaveSendCase{"AddTickets", [](PC& c, const AS&) { c.AddTicketsToPlayer(2); }, 1, 1},
        SaveSendCase{"AddExperience", [](PC& c, const AS&) { c.AddExperienceToPlayer(1); }, 1, 0},
        SaveSendCase{"BetterHighScore", [](PC& c, const AS&) { c.UpdateHighScore(10); }, 1, 0},
        SaveSendCase{"WorseHighScore", [](PC& c, const AS&) { c.UpdateHighScore(0); }, 0, 0},
        SaveSendCase{"ZoneAttempt", [](PC& c, const AS&) { c.AddAttemptToPlayerZone(1); }, 2, 0},
        SaveSendCase{"ZoneCoins", [](PC& c, const AS&) { c.AddCoinsToPlayerZone(10, 1); }, 1, 0},
        SaveSendCase{"ZoneLoot", [](PC& c, const AS&) { c.AddLootToPlayerZone(1, 1); }, 1, 0},
        SaveSendCase{"FinishZone", [](PC& c, const AS&) { c.FinishPlayerZone(1); }, 1, 1},
        SaveSendCase{"FinishUnknownZone", [](PC& c, const AS&) { c.FinishPlayerZone(99); }, 1, 1},
        SaveSendCase{"UnlockZone", [](PC& c, const AS&) { c.UnlockZone(2); }, 0, 0},
        SaveSendCase{"AddToStat", [](PC& c, const AS&) { c.AddToStat("Times Fled", 1); }, 1, 0},
        SaveSendCase{"AddToUnknownStat", [](PC& c, const AS&) { c.AddToStat("Naps", 1); }, 0, 0},
        SaveSendCase{"SetStat", [](PC& c, const AS&) { c.SetStat("Times Fled", 4); }, 1, 0},
        SaveSendCase{"SetPlayerBoost", [](PC& c, const AS&) { c.SetPlayerBoost(0, 2); }, 1, 0},
        SaveSendCase{"EquipLoot", [](PC& c, const AS& a) { c.UpdatePlayerLoot(*a.GetLootByID(14)); }, 1, 0},
        SaveSendCase{"SeeEquipment", [](PC& c, const AS&) { c.SeeEquipmentByID(14); }, 0, 0},
        SaveSendCase{"UsePotion", [](PC& c, const AS&) { c.UsePotionByType(PotionType::Fortune); }, 1, 0},
        SaveSendCase{"AddPotions", [](PC& c, const AS&) { c.AddPotionsToPlayer(PotionType::Fortune, 2); }, 1, 1},
        SaveSendCase{"BuyPotionWithGems",
                     [](PC& c, const AS& a) { c.BuyPotionByType(*a.GetPotionByType(PotionType::Fortune), 2, true); }, 3,
                     2},
        SaveSendCase{"BuyPotionWithCoins",
                     [](PC& c, const AS& a) { c.BuyPotionByType(*a.GetPotionByType(PotionType::Fortune), 2, false); }, 3,
                     2},
        SaveSendCase{"BuyTrinket", [](PC& c, const AS& a) { c.BuyTrinketByID(*a.GetTrinketByID(2)); }, 2, 1},
        SaveSendCase{"EquipTrinket", [](PC& c, const AS&) { c.EquipTrinketByID(2); }, 1, 0},
        SaveSendCase{"SeeNewEnemy", [](PC& c, const AS&) { c.AddSeenEnemyByID(101); }, 1, 0},
        SaveSendCase{"SeeKnownEnemy", [](PC& c, const AS&) { c.AddSeenEnemyByID(100); }, 0, 0},
        SaveSendCase{"NewGoldenEnemy", [](PC& c, const AS&) { c.AddDefeatedGoldenEnemyByID(101); }, 1, 0},
        SaveSendCase{"ClaimGift", [](PC& c, const AS&) { c.AddGiftToPlayer("Launch"); }, 1, 0},
        SaveSendCase{"UpdateQuestsLocally", [](PC& c, const AS&) { c.UpdateQuests(false); }, 1, 0},
        SaveSendCase{"UpdateQuestsAndServer", [](PC& c, const AS&) { c.UpdateQuests(true); }, 1, 1}),
    [](const testing::TestParamInfo<SaveSendCase>& param) { return std::string(param.param.name); });

TEST_F(ProfileTest, SpendingCoinsOrGemsCountsTheAmountSpent) {
    Player& player = SetUpPlayer();
    // A negative amount is spending: the statistic rises by the positive 50. The gain that follows
    // restores the balance to 500 but does not lower the statistic.
    controller.AddCoinsToPlayer(-50);
    EXPECT_EQ(player.Coins, 450);
    EXPECT_EQ(controller.GetStatByName("Coins Spent"), 50);
    controller.AddCoinsToPlayer(50);
    EXPECT_EQ(player.Coins, 500);
    EXPECT_EQ(controller.GetStatByName("Coins Spent"), 50);

    // Spending 30 and gaining 10 nets 100 - 20 = 80, while the statistic keeps the full 30.
    controller.AddGemsToPlayer(-30);
    controller.AddGemsToPlayer(10);
    EXPECT_EQ(player.Gems, 80);
    EXPECT_EQ(controller.GetStatByName("Gems Spent"), 30);

    // Removing coins is not spending.
    controller.RemoveCoinsFromPlayer(20);
    EXPECT_EQ(player.Coins, 480);
    EXPECT_EQ(controller.GetStatByName("Coins Spent"), 50);
}

TEST_F(ProfileTest, CurrencySumsStopAtTheEndsOfTheIntRange) {
    Player& player = SetUpPlayer();
    // One below the limit plus 10 would overflow the int. The sum must stop at the maximum instead
    // of wrapping to a negative balance.
    player.Coins = std::numeric_limits<int>::max() - 1;
    controller.AddCoinsToPlayer(10);
    EXPECT_EQ(player.Coins, std::numeric_limits<int>::max());
    // The smallest int has no positive counterpart: its amount would be 2147483648, one more than
    // an int holds. The spent statistic must therefore stop at 2147483647.
    controller.AddGemsToPlayer(std::numeric_limits<int>::min());
    EXPECT_EQ(controller.GetStatByName("Gems Spent"), std::numeric_limits<int>::max());
}

// The level and experience before and after one gain, and the number of saves that the gain must
// cause.
struct ExperienceCase {
    int level;
    int experience;
    int added;
    int levelAfter;
    int experienceAfter;
    int saves;
};

class ProfileExperienceTest : public ProfileTest, public testing::WithParamInterface<ExperienceCase> {};

TEST_P(ProfileExperienceTest, RaisesLevelsWhileTheRemainderReachesTheRequirement) {
    Player start = SamplePlayer();
    start.Level = GetParam().level;
    start.Experience = GetParam().experience;
    Player& player = SetUpPlayer(start);

    // Each level gained takes its requirement off and leaves the rest. From level 1 with 0, a gain
    // of 320 is exactly 30 + 40 + 50 + 80 + 120, so the player ends at level 6 with 0. From level
    // 5, 1000 - 120 leaves 880, which stays because level 6 has no requirement.
    controller.AddExperienceToPlayer(GetParam().added);

    EXPECT_EQ(player.Level, GetParam().levelAfter);
    EXPECT_EQ(player.Experience, GetParam().experienceAfter);
    // The count is the levels gained plus one: 1 for a gain that stays within its level, 6 for the
    // five levels gained by 320. A gain of 0 still saves once.
    EXPECT_EQ(SavesSinceSetUp(), GetParam().saves);  // one save per level of the recursion
    EXPECT_EQ(DeviceCopy()->Level, GetParam().levelAfter);
    EXPECT_TRUE(sender.sent.empty());
}

// Requirements: level 1: 30, 2: 40, 3: 50, 4: 80, 5: 120; no record for level 6.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileExperienceTest,
                         testing::Values(ExperienceCase{3, 40, 100, 5, 10,
                                                        3},  // 140 reaches 50 -> level 4 with 90, reaches 80 -> 10
                                         ExperienceCase{3, 40, 9, 3, 49, 1},     // just below the requirement
                                         ExperienceCase{3, 40, 10, 4, 0, 2},     // exactly the requirement
                                         ExperienceCase{1, 0, 320, 6, 0, 6},     // every level of the table in one call
                                         ExperienceCase{5, 0, 1000, 6, 880, 2},  // a level the table lacks keeps the rest
                                         ExperienceCase{2, 10, 0, 2, 10, 1}));

TEST_F(ProfileTest, HighScoreOnlyRises) {
    Player& player = SetUpPlayer();
    // The score is set on the live player directly, which does not save, so the count of 0 below
    // belongs to the two UpdateHighScore calls.
    player.EndlessHighScore = 500;
    controller.UpdateHighScore(400);
    EXPECT_EQ(player.EndlessHighScore, 500);
    // An equal score is not a better one; it must change nothing and cause no save.
    controller.UpdateHighScore(500);
    EXPECT_EQ(player.EndlessHighScore, 500);
    EXPECT_EQ(SavesSinceSetUp(), 0);
    controller.UpdateHighScore(501);
    EXPECT_EQ(player.EndlessHighScore, 501);
    EXPECT_EQ(DeviceCopy()->EndlessHighScore, 501);
}

TEST_F(ProfileTest, ScoreboardEntryIsBuiltFromTheProfile) {
    Player start = SamplePlayer(31);
    start.EndlessHighScore = 1200;
    start.CardBackID = 1;
    SetUpPlayer(start);
    // The entry takes the player's id, name, endless high score and card back, in that order.
    EXPECT_EQ(controller.GetScoreboardEntry(), (ScoreLeaderboard{31, "Ayla", 1200, 1}));
}

TEST_F(ProfileTest, FinishingAZoneCompletesItAndUnlocksTheNext) {
    SetUpPlayer();
    controller.FinishPlayerZone(1);
    EXPECT_EQ(controller.GetPlayerZoneByZoneID(1)->PlayerZoneStatus, ZoneStatus::Complete);
    EXPECT_EQ(controller.GetPlayerZoneByZoneID(2)->PlayerZoneStatus, ZoneStatus::Unlocked);
    // Finishing zone 1 opens zone 2 and goes no further, so zone 3 stays locked.
    EXPECT_EQ(controller.GetPlayerZoneByZoneID(3)->PlayerZoneStatus, ZoneStatus::Locked);
    // Both status changes must be in the saved copy, so the save has to come after the unlock.
    // UnlockZone does not save by itself.
    EXPECT_EQ(DeviceCopy()->PlayerZones, controller.GetCurrentPlayer()->PlayerZones);
}

TEST_F(ProfileTest, FinishingAZoneLeavesACompleteNextZoneComplete) {
    Player start = SamplePlayer();
    // PlayerZones is indexed from 0, so entry 1 is zone 2. Finishing zone 1 would normally unlock
    // it, which must not turn Complete back into Unlocked.
    start.PlayerZones[1].PlayerZoneStatus = ZoneStatus::Complete;
    SetUpPlayer(start);
    controller.FinishPlayerZone(1);
    EXPECT_EQ(controller.GetPlayerZoneByZoneID(2)->PlayerZoneStatus, ZoneStatus::Complete);
}

TEST_F(ProfileTest, FinishingAZoneThatUnlocksItselfOnlyCompletesIt) {
    Player start = SamplePlayer();
    start.PlayerZones[2].PlayerZoneStatus = ZoneStatus::Unlocked;
    SetUpPlayer(start);
    // Zone 3 names itself as the zone to unlock. Were the unlock applied regardless of status, it
    // would undo the completion just made and the zone would end as Unlocked.
    controller.FinishPlayerZone(3);
    EXPECT_EQ(controller.GetPlayerZoneByZoneID(3)->PlayerZoneStatus, ZoneStatus::Complete);
}

TEST_F(ProfileTest, FinishingACompleteZoneAgainUnlocksNothing) {
    Player start = SamplePlayer();
    start.PlayerZones[0].PlayerZoneStatus = ZoneStatus::Complete;
    SetUpPlayer(start);
    // Zone 1 is Complete from the start, so finishing it again has no effect on zone 2, which
    // stays Locked. The unlock belongs to the change into Complete and not to the call.
    controller.FinishPlayerZone(1);
    EXPECT_EQ(controller.GetPlayerZoneByZoneID(2)->PlayerZoneStatus, ZoneStatus::Locked);
}

TEST_F(ProfileTest, UnlockZoneNeverReopensACompleteZone) {
    Player start = SamplePlayer();
    start.PlayerZones[1].PlayerZoneStatus = ZoneStatus::Complete;
    SetUpPlayer(start);
    // A direct unlock follows the same rule as one made by finishing: zone 2 stays Complete, while
    // the locked zone 3 opens.
    controller.UnlockZone(2);
    controller.UnlockZone(3);
    EXPECT_EQ(controller.GetPlayerZoneByZoneID(2)->PlayerZoneStatus, ZoneStatus::Complete);
    EXPECT_EQ(controller.GetPlayerZoneByZoneID(3)->PlayerZoneStatus, ZoneStatus::Unlocked);
}

TEST_F(ProfileTest, ZoneCountersAddUp) {
    Player& player = SetUpPlayer();
    // The return value is the zone's new number of attempts, and the statistic below counts the
    // same two attempts.
    EXPECT_EQ(controller.AddAttemptToPlayerZone(1), 1);
    EXPECT_EQ(controller.AddAttemptToPlayerZone(1), 2);
    EXPECT_EQ(controller.GetStatByName("Zone Attempts"), 2);

    // The amount comes first and the zone id second; swapped, the call would still compile. The
    // coins are counted in the zone and also added to the balance, 500 + 70 = 570.
    controller.AddCoinsToPlayerZone(70, 1);
    EXPECT_EQ(controller.GetPlayerZoneByZoneID(1)->TotalCoinsGained, 70);
    EXPECT_EQ(player.Coins, 570);

    controller.AddLootToPlayerZone(3, 1);
    EXPECT_EQ(controller.GetPlayerZoneByZoneID(1)->TotalLootGained, 3);
    // The saved entry has 2 attempts, 70 coins and 3 loot, with the status unchanged.
    EXPECT_EQ(DeviceCopy()->PlayerZones[0], (PlayerZone{11, 1, ZoneStatus::Unlocked, 2, 70, 3}));
}

TEST_F(ProfileTest, AZoneWithoutAnEntryIsNotCountedButItsCoinsAreBanked) {
    Player& player = SetUpPlayer();
    EXPECT_EQ(controller.GetPlayerZoneByZoneID(99), nullptr);
    // Without an entry the attempt returns 0 and the statistic is left alone too, so the two
    // counts stay in step.
    EXPECT_EQ(controller.AddAttemptToPlayerZone(99), 0);
    EXPECT_EQ(controller.GetStatByName("Zone Attempts"), 0);
    controller.AddLootToPlayerZone(2, 99);
    controller.AddCoinsToPlayerZone(40, 99);
    EXPECT_EQ(player.Coins, 540);
    // The one save comes from banking the coins: 500 + 40 = 540. The attempt and the loot for zone
    // 99 must not save.
    EXPECT_EQ(SavesSinceSetUp(), 1);
}

TEST_F(ProfileTest, AddToStatWithoutADictionaryOnlyRepairs) {
    Player start = SamplePlayer();
    start.Stats.reset();
    start.StatsDict.reset();
    Player& player = SetUpPlayer(start);  // the set-up repairs it
    // Text and dictionary are both cleared on the live player, since the set-up has already
    // repaired the ones missing from the start record.
    player.Stats.reset();
    player.StatsDict.reset();

    controller.AddToStat("Times Fled", 3);

    ASSERT_TRUE(player.StatsDict);
    EXPECT_EQ(player.StatsDict->size(), 17u);
    // The 3 is not counted: this call creates the 17 names at 0 and stops there. It does not save
    // either, so the repaired dictionary is not yet on the device.
    EXPECT_EQ(player.StatsDict->at("Times Fled"), 0);
    EXPECT_EQ(SavesSinceSetUp(), 0);
}

TEST_F(ProfileTest, StatisticsAreKeptInTheTextAndTheDictionary) {
    Player& player = SetUpPlayer();
    controller.AddToStat(PlayerStatistics::TIMES_FLED, 2);
    controller.AddToStat(PlayerStatistics::TIMES_FLED, 3);
    controller.SetStat(PlayerStatistics::GEAR_SOLD, 9);
    // A name outside the known statistics is ignored; it must not create an entry, which the check
    // on "Naps" below confirms.
    controller.SetStat("Naps", 9);
    EXPECT_EQ(controller.GetStatByName("Times Fled"), 5);
    EXPECT_EQ(controller.GetStats()->at("Gear Sold"), 9);
    EXPECT_FALSE(controller.GetStats()->contains("Naps"));
    // The statistics exist twice, as text and as a dictionary, and both must be updated on each
    // change. Parsing the text has to give the same dictionary.
    EXPECT_EQ(Player::ParseStats(*player.Stats), player.StatsDict);
    EXPECT_EQ(DeviceCopy()->StatsDict, player.StatsDict);
}

TEST_F(ProfileTest, GetStatByNameRepairsWhenTheNameIsMissing) {
    Player& player = SetUpPlayer();
    // Assigning the text does not touch the dictionary; UpdateStatsDict parses it, which leaves a
    // dictionary with this single name.
    player.Stats = R"({"Enemies Defeated":4})";
    player.UpdateStatsDict();
    EXPECT_EQ(controller.GetStatByName("Enemies Defeated"), 4);
    // A name that is found triggers no repair, so the dictionary still has one entry.
    EXPECT_EQ(player.StatsDict->size(), 1u);
    EXPECT_EQ(controller.GetStatByName("Times Rested"), 0);
    // Asking for a missing name fills the dictionary up to 17 entries and answers 0. The repair
    // adds what is missing and keeps the 4 already stored.
    EXPECT_EQ(player.StatsDict->size(), 17u);
    EXPECT_EQ(player.StatsDict->at("Enemies Defeated"), 4);
}

}  // namespace
}  // namespace delvyn::test
