// The quest slots with scripted rolls: what a player may draw, what each report moves, what a
// claim or a swap pays and saves, and the daily marker on a manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/WorldBuilder.h"
#include "content/AssetStorage.h"
#include "platform/Json.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/MemorySecureStore.h"
#include "platform/headless/ScriptedRandom.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "profile/ProfileTestWorld.h"
#include "profile/RecordingAccountProblemNotice.h"
#include "profile/RecordingProfileSender.h"
#include "run/RunEvents.h"
#include "town/QuestController.h"
#include "town/TownEvents.h"

namespace delvyn::test {
namespace {

// Enemy 100 is met by the sample player, 101 is not. Quest 6 is a potion quest (never handed
// out), 7 is the only Medium one.
Json QuestContent() {
    // The quests replace those of the profile content; the rest of that document stays. Their
    // order matters: a draw picks by position in document order, so adding or moving a quest
    // changes what a scripted roll hands out. Quests 4, 6 and 7 are closed to the level-3 sample
    // player, which leaves nine of the twelve.
    Json content = ProfileTestContent();
    content["quests"] = Json::parse(R"([
        {"QuestID": 1, "Description": "Open 3 chests", "QuestType": 1, "Goal": 3, "RewardType": 0, "Amount": 40},
        {"QuestID": 2, "Description": "Open 2 chests", "QuestType": 1, "Goal": 2, "RewardType": 1, "Amount": 5},
        {"QuestID": 3, "Description": "Defeat 5 enemies", "QuestType": 0, "Goal": 5, "RewardType": 0, "Amount": 30, "EnemyID": 0},
        {"QuestID": 4, "Description": "Defeat 2 of 101", "QuestType": 0, "Goal": 2, "RewardType": 0, "Amount": 20, "EnemyID": 101},
        {"QuestID": 5, "Description": "5 clean fights", "QuestType": 0, "Goal": 5, "RewardType": 1, "Amount": 10, "NoMisses": true},
        {"QuestID": 6, "Description": "Drink clairvoyance", "QuestType": 2, "Goal": 1, "RewardType": 0, "Amount": 10, "PotionUseType": 3},
        {"QuestID": 7, "Description": "Flip 10 cards", "QuestType": 4, "Goal": 10, "RewardType": 0, "Amount": 100, "Difficulty": 1},
        {"QuestID": 8, "Description": "Upgrade your weapon twice", "QuestType": 3, "Goal": 2, "RewardType": 0, "Amount": 50, "UpgradeType": 0},
        {"QuestID": 9, "Description": "Sell 2", "QuestType": 5, "Goal": 2, "RewardType": 2, "Amount": 2, "RewardPotionType": 5},
        {"QuestID": 10, "Description": "Enter 3 zones", "QuestType": 7, "Goal": 3, "RewardType": 0, "Amount": 15},
        {"QuestID": 11, "Description": "Burn twice", "QuestType": 8, "Goal": 2, "RewardType": 0, "Amount": 15},
        {"QuestID": 12, "Description": "Flip a card", "QuestType": 4, "Goal": 1, "RewardType": 0, "Amount": 5}
    ])");
    return content;
}

// Reads back the player record held in the secure store, so a test can tell what was saved from
// what is merely in memory. Gives nothing when no record is stored; a record that cannot be read
// fails the test.
std::optional<Player> DeviceCopyOf(const MemorySecureStore& secure) {
    std::optional<std::string> text = secure.Get(PlayerController::LOCAL_PLAYER);
    if (!text) return std::nullopt;
    Player player;
    std::string error;
    EXPECT_TRUE(ReadRecordText(*text, player, &error)) << error;
    return player;
}

// What a level-3 player who has met enemy 100 may be handed, in document order.
const std::vector<int> ELIGIBLE_AT_LEVEL_3{1, 2, 3, 5, 8, 9, 10, 11, 12};

// Builds the quest controller on a catalogue and a player controller, with a clock, random
// numbers, stores and a sender that a test can steer or inspect. Declaration order is part of the
// set-up: quests comes last because it takes several of the members above it. A test calls
// SetUpPlayer first, then reports through run or town or calls quests directly, and looks at the
// slots, the writes and the sent list.
class QuestControllerTest : public testing::Test {
protected:
    QuestControllerTest()
        : clock(At(9, 12)),
          build(world, {clock, random, settings, &secure}),
          catalogue(build.WithCatalogue("1.0.0").Catalogue()),
          players(build.WithPlayers(accountProblems).Players()),
          quests(players, catalogue, random, clock, settings) {
        EXPECT_TRUE(catalogue.LoadDocument(QuestContent()));
        players.SetSender(&sender);
        // Connects the controller to both event sources; the report tests reach it through these
        // alone.
        quests.Listen(&run, &town);
    }

    // A sample player holding the given quests (progress 0 unless given).
    Player& SetUpPlayer(std::array<int, 3> ids, std::array<int, 3> progress = {0, 0, 0}, int level = 3) {
        Player player = SamplePlayer();
        player.Level = level;
        player.PlayerQuest = PlayerQuest{1, ids[0], progress[0], ids[1], progress[1], ids[2], progress[2], {}};
        // Forced: the record replaces whatever an earlier set-up left on the device.
        players.SetupPlayer(std::move(player), true);
        // Setting up may itself save and send, so both counts start afresh from here, and rolls
        // left over from an earlier set-up are dropped so that they cannot steer the next draw.
        sender.sent.clear();
        writesBefore = secure.WriteCount();
        random.ClearRolls();
        return *players.GetCurrentPlayer();
    }
    Player& Current() { return *players.GetCurrentPlayer(); }
    std::array<int, 3> Held() const {
        return {quests.GetQuestIDByPlayerQuestIndex(1), quests.GetQuestIDByPlayerQuestIndex(2),
                quests.GetQuestIDByPlayerQuestIndex(3)};
    }
    // Counts writes to the whole secure store since the last SetUpPlayer, not those of the player
    // record alone, so tests ask for at least one write or for none.
    int Saves() const { return secure.WriteCount() - writesBefore; }

    ManualClock clock;
    MemorySecureStore secure;
    MemoryKeyValueStore settings;
    ScriptedRandom random{5};
    RecordingProfileSender sender;
    RecordingAccountProblemNotice accountProblems;
    World world;
    WorldBuilder build;
    AssetStorage& catalogue;
    PlayerController& players;
    RunEvents run;
    TownEvents town;
    QuestController quests;
    int writesBefore = 0;
};

// ---- Drawing ----

TEST_F(QuestControllerTest, ANewPlayerDrawsThreeDifferentQuestsAmongThoseTheyMayBeHanded) {
    // Quest number 0 stands for an empty slot, so all three have to be filled.
    SetUpPlayer({0, 0, 0});
    // The last candidate each time: 12 of nine, then 11 of the eight left, then 10 of seven.
    random.PushInts({8, 7, 6});
    quests.LoadPlayerQuests();
    EXPECT_EQ(Held(), (std::array<int, 3>{12, 11, 10}));
    // Three slots used three rolls: a repeat is avoided by leaving held quests out of the
    // candidates, not by rolling again.
    EXPECT_EQ(random.RemainingInts(), 0u);
    EXPECT_EQ(quests.GetPlayerQuestProgessions(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_GE(Saves(), 1);
    EXPECT_EQ(sender.sent.size(), 1u);
    const Player saved = *DeviceCopyOf(secure);
    EXPECT_EQ(saved.PlayerQuest->Quest1ID, 12);
}

TEST_F(QuestControllerTest, EveryDrawOfANewPlayerIsEligibleAndNoneRepeats) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SetUpPlayer({0, 0, 0});
        // Seeded after the set-up has cleared the scripted rolls, so the draws come from the seed.
        // Forty seeds vary what the fixed rolls of the test above cannot.
        random.Seed(seed);
        quests.LoadPlayerQuests();
        const std::array<int, 3> held = Held();
        EXPECT_EQ(std::set<int>(held.begin(), held.end()).size(), 3u) << "seed " << seed;
        for (int id : held) {
            EXPECT_NE(std::find(ELIGIBLE_AT_LEVEL_3.begin(), ELIGIBLE_AT_LEVEL_3.end(), id), ELIGIBLE_AT_LEVEL_3.end())
                << "quest " << id << " handed to a level-3 player, seed " << seed;
        }
    }
}

TEST_F(QuestControllerTest, TheLevelBandOpensMediumQuestsAtFifteenNotFourteen) {
    for (int level : {14, 15}) {
        SetUpPlayer({1, 2, 3}, {0, 0, 0}, level);
        std::set<int> drawn;
        // Without the held 1, 2 and 3 the pool is 5, 8, 9, 10, 11 and 12; quest 7 joins it at
        // level 15. Rolling each position once draws the whole pool, as these draws leave the
        // slots alone.
        const int candidates = level >= 15 ? 7 : 6;
        for (int roll = 0; roll < candidates; ++roll) {
            random.PushInt(roll);
            if (auto quest = quests.GetRandomQuest()) drawn.insert(quest->QuestID);
        }
        EXPECT_EQ(drawn.count(7), level >= 15 ? 1u : 0u) << "level " << level;
        EXPECT_EQ(drawn.count(6), 0u) << "a potion quest is never handed out";
        EXPECT_EQ(drawn.count(4), 0u) << "enemy 101 was never met";
    }
    EXPECT_EQ(QuestController::BandForLevel(1), 0);
    // The values fit bands of fifteen levels: 29 / 15 gives 1 and 45 / 15 gives 3, remainders
    // dropped.
    EXPECT_EQ(QuestController::BandForLevel(29), 1);
    EXPECT_EQ(QuestController::BandForLevel(45), 3);
}

TEST_F(QuestControllerTest, MeetingAnEnemyOpensItsDefeatQuest) {
    SetUpPlayer({1, 2, 3});
    // Eligible now: 5, 8, 9, 10, 11, 12; with 101 met, 4 comes first.
    random.PushInt(0);
    EXPECT_EQ(quests.GetRandomQuest()->QuestID, 5);
    players.AddSeenEnemyByID(101);
    random.PushInt(0);
    // The same roll now gives a different quest, so the candidates are worked out afresh for a
    // draw and not kept from the previous one.
    EXPECT_EQ(quests.GetRandomQuest()->QuestID, 4);
}

TEST_F(QuestControllerTest, AThinCatalogueStillFillsTheSlotsWithoutRollingForEver) {
    Json content = QuestContent();
    content["quests"] = Json::parse(R"([
        {"QuestID": 7, "Description": "Flip 10 cards", "QuestType": 4, "Goal": 10, "RewardType": 0, "Amount": 100, "Difficulty": 1},
        {"QuestID": 6, "Description": "Drink", "QuestType": 2, "Goal": 1, "RewardType": 0, "Amount": 10, "PotionUseType": 3}
    ])");
    ASSERT_TRUE(catalogue.LoadDocument(content));
    // At level 1 neither quest passes the usual rules: 7 is above the player's band and 6 is a
    // potion quest. The band and the ban on repeats give way so that the slots fill; the potion
    // rule still holds.
    SetUpPlayer({0, 0, 0}, {0, 0, 0}, 1);
    quests.LoadPlayerQuests();
    // Only one quest can ever move: every slot gets it rather than none.
    EXPECT_EQ(Held(), (std::array<int, 3>{7, 7, 7}));
    // At most one roll per slot, so the draw does not loop in search of a quest that is not there.
    EXPECT_LE(random.IntRollsTaken(), 3u);
}

TEST_F(QuestControllerTest, AQuestTheCatalogueLostIsReplacedWhenThePlayerIsLoaded) {
    SetUpPlayer({1, 99, 3}, {2, 4, 1});
    random.PushInt(0);
    quests.LoadPlayerQuests();
    EXPECT_EQ(Held(), (std::array<int, 3>{1, 2, 3}));
    // The progress of 4 belonged to the lost quest and goes with it, while the other two slots
    // keep theirs.
    EXPECT_EQ(quests.GetPlayerQuestProgessions(), (std::array<int, 3>{2, 0, 1}));
}

TEST_F(QuestControllerTest, SlotNumbersOutsideOneToThreeReadAsNothingAndChangeNothing) {
    SetUpPlayer({1, 2, 3}, {1, 1, 1});
    // The values just outside both ends and a negative one. Numbers come back as 0 and requests as
    // false, without touching a neighbouring slot.
    for (int index : {0, 4, -1}) {
        EXPECT_EQ(quests.GetQuestIDByPlayerQuestIndex(index), 0);
        EXPECT_EQ(quests.IncrementPlayerQuestByIndex(index, 5), 0);
        EXPECT_EQ(quests.SetPlayerQuestByIndex(index, 5), 0);
        EXPECT_FALSE(quests.CompleteQuestByPQID(index));
        EXPECT_FALSE(quests.ReplaceQuestByPQID(index));
    }
    EXPECT_EQ(quests.GetPlayerQuestProgessions(), (std::array<int, 3>{1, 1, 1}));
}

// ---- Progress from each kind of report ----

struct ReportCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::array<int, 3> held;
    std::function<void(RunEvents&, TownEvents&)> report;
    std::array<int, 3> progress;  // after one report, from 1/1/1
    // Whether the report also goes to the backend; saving on the device is expected either way.
    bool sent;
};

class QuestReportTest : public QuestControllerTest, public testing::WithParamInterface<ReportCase> {};

TEST_P(QuestReportTest, MovesTheHeldQuestsOfItsKindAndSavesAndSendsAsItsKindSays) {
    const ReportCase& c = GetParam();
    // Starting from 1 rather than 0 lets a reset and a step not taken look different from each
    // other.
    SetUpPlayer(c.held, {1, 1, 1});
    c.report(run, town);
    EXPECT_EQ(quests.GetPlayerQuestProgessions(), c.progress);
    EXPECT_GE(Saves(), 1) << "a report on a held quest saves";
    EXPECT_EQ(sender.sent.size(), c.sent ? 1u : 0u);
    EXPECT_EQ(DeviceCopyOf(secure)->PlayerQuest->Quest1Progression, c.progress[0]);
}

// Loot, Continue and Sell reports save on the device alone, and the other kinds are sent as well.
// A matching report counts one step, except an upgrade, which counts the levels bought: 1 + 2 = 3.
// Quest 3 has enemy 0 and takes a defeat of anyone, while quest 4 waits for 101, so defeating 100
// moves one of them and defeating 101 moves both. Where the quest's kind fits but its potion or
// gear does not, nothing moves, yet the record is still saved and sent.
INSTANTIATE_TEST_SUITE_P(
    EachKind, QuestReportTest,
    testing::Values(ReportCase{"TwoLootQuestsBothMoveOnOneChest",
                               {1, 2, 3},
                               [](RunEvents& r, TownEvents&) { r.questProgress.Emit(QuestType::Loot, 0); },
                               {2, 2, 1},
                               false},
                    ReportCase{"AnyEnemyCountsEveryDefeat",
                               {3, 4, 1},
                               [](RunEvents& r, TownEvents&) { r.enemyDefeated.Emit(100, false); },
                               {2, 1, 1},
                               true},
                    ReportCase{"ANamedEnemyCountsOnlyItself",
                               {3, 4, 1},
                               [](RunEvents& r, TownEvents&) { r.enemyDefeated.Emit(101, true); },
                               {2, 2, 1},
                               true},
                    ReportCase{"APotionOfTheQuestsType",
                               {6, 1, 2},
                               [](RunEvents& r, TownEvents&) { r.potionUsed.Emit(PotionType::Clairvoyance); },
                               {2, 1, 1},
                               true},
                    ReportCase{"APotionOfAnotherTypeCountsNothingButStillSaves",
                               {6, 1, 2},
                               [](RunEvents& r, TownEvents&) { r.potionUsed.Emit(PotionType::Berserker); },
                               {1, 1, 1},
                               true},
                    ReportCase{"UpgradesCountTheLevelsBought",
                               {8, 1, 2},
                               [](RunEvents&, TownEvents& t) { t.gearUpgraded.Emit(LootType::Weapon, 2); },
                               {3, 1, 1},
                               true},
                    ReportCase{"AnArmourUpgradeLeavesAWeaponQuest",
                               {8, 1, 2},
                               [](RunEvents&, TownEvents& t) { t.gearUpgraded.Emit(LootType::Armor, 1); },
                               {1, 1, 1},
                               true},
                    ReportCase{"Continue",
                               {12, 1, 2},
                               [](RunEvents& r, TownEvents&) { r.questProgress.Emit(QuestType::Continue, 0); },
                               {2, 1, 1},
                               false},
                    ReportCase{"Sell",
                               {9, 1, 2},
                               [](RunEvents& r, TownEvents&) { r.questProgress.Emit(QuestType::Sell, 0); },
                               {2, 1, 1},
                               false},
                    ReportCase{"ZoneAttempts",
                               {10, 1, 2},
                               [](RunEvents& r, TownEvents&) { r.questProgress.Emit(QuestType::ZoneAttempts, 0); },
                               {2, 1, 1},
                               true},
                    ReportCase{"ElementalAttacks",
                               {11, 1, 2},
                               [](RunEvents& r, TownEvents&) { r.questProgress.Emit(QuestType::ElementalAttacks, 0); },
                               {2, 1, 1},
                               true}),
    [](const testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

TEST_F(QuestControllerTest, AReportOnNoHeldQuestOfItsKindSavesNothing) {
    SetUpPlayer({1, 2, 3}, {1, 1, 1});
    // The held quests are two for chests and one for defeats, so neither report finds its kind.
    // The potion and armour cases above differ: there a quest of the kind is held, and a save
    // follows.
    run.questProgress.Emit(QuestType::Sell, 0);
    town.gearUpgraded.Emit(LootType::Weapon, 1);
    EXPECT_EQ(Saves(), 0);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_EQ(quests.GetPlayerQuestProgessions(), (std::array<int, 3>{1, 1, 1}));
}

TEST_F(QuestControllerTest, AMissResetsACleanStreakAndTheNextCleanFightStartsItAgain) {
    SetUpPlayer({5, 1, 2}, {4, 0, 0});
    // Quest 5 asks for fights without a miss, and the second argument says whether this one was.
    // False takes the streak from 4 to 0 rather than leaving it at 4.
    run.enemyDefeated.Emit(100, false);
    EXPECT_EQ(quests.GetPlayerQuestProgessions()[0], 0);
    run.enemyDefeated.Emit(102, true);
    EXPECT_EQ(quests.GetPlayerQuestProgessions()[0], 1);
}

TEST_F(QuestControllerTest, NothingIsCountedOnceTheControllerStopsListening) {
    SetUpPlayer({1, 2, 3});
    quests.Listen(nullptr, nullptr);
    run.questProgress.Emit(QuestType::Loot, 0);
    EXPECT_EQ(quests.GetPlayerQuestProgessions(), (std::array<int, 3>{0, 0, 0}));
}

// ---- Claiming and swapping ----

TEST_F(QuestControllerTest, ClaimingSlotTwoPaysOnceAndNeverHandsBackAHeldQuest) {
    // Six quests may come in: 5, 8, 9, 10, 11, 12. Every roll among them keeps 1, 2, 3 out.
    for (int roll = 0; roll < 6; ++roll) {
        // Setting up again in each round puts back the claimed quest, the gems and the completed
        // count, so the rounds do not add up.
        Player& player = SetUpPlayer({1, 2, 3}, {0, 2, 0});
        const int gems = player.Gems;
        random.PushInt(roll);
        ASSERT_TRUE(quests.CompleteQuestByPQID(2));
        const std::array<int, 3> held = Held();
        EXPECT_EQ(held[0], 1);
        EXPECT_EQ(held[2], 3);
        // The quest just claimed is kept out as well, so it cannot come straight back into its
        // slot.
        EXPECT_TRUE(held[1] != 1 && held[1] != 2 && held[1] != 3) << "roll " << roll << " gave " << held[1];
        EXPECT_EQ(quests.GetPlayerQuestProgessions()[1], 0);
        EXPECT_EQ(Current().Gems, gems + 5);
        EXPECT_EQ(Current().PlayerQuest->CompletedQuestsList, std::optional<std::string>("[2]"));
        EXPECT_EQ(players.GetStatByName(PlayerStatistics::QUESTS_COMPLETED), 1);
        EXPECT_FALSE(sender.sent.empty());
        // The slot's new quest is at 0: a second claim pays nothing.
        EXPECT_FALSE(quests.CompleteQuestByPQID(2));
        EXPECT_EQ(Current().Gems, gems + 5);
    }
}

TEST_F(QuestControllerTest, ProgressPastTheGoalIsClaimableAndPaysOnce) {
    // 7 of 5 shows that the goal is tested as at least, not as equal; the reward stays the plain
    // 30 coins.
    Player& player = SetUpPlayer({3, 1, 2}, {7, 0, 0});
    const int coins = player.Coins;
    EXPECT_TRUE(quests.HasQuestsToClaim());
    EXPECT_TRUE(quests.CompleteQuestByPQID(1));
    EXPECT_EQ(Current().Coins, coins + 30);
    EXPECT_FALSE(quests.HasQuestsToClaim());
}

TEST_F(QuestControllerTest, AQuestShortOfItsGoalCannotBeClaimed) {
    // Slot 1 stands at 4 of 5 and slot 2 at 2 of 3, each one short.
    Player& player = SetUpPlayer({3, 1, 2}, {4, 2, 0});
    const int coins = player.Coins;
    EXPECT_FALSE(quests.HasQuestsToClaim());
    EXPECT_FALSE(quests.CompleteQuestByPQID(1));
    EXPECT_EQ(Current().Coins, coins);
    EXPECT_EQ(Held(), (std::array<int, 3>{3, 1, 2}));
    EXPECT_TRUE(Current().PlayerQuest->CompletedQuestsList.IsNullOrEmpty());
}

TEST_F(QuestControllerTest, APotionRewardIsPaidInPotionsOfItsType) {
    SetUpPlayer({9, 1, 2}, {2, 0, 0});
    const int before = players.GetPlayerPotionCountByType(PotionType::Recovery);
    ASSERT_TRUE(quests.CompleteQuestByPQID(1));
    EXPECT_EQ(players.GetPlayerPotionCountByType(PotionType::Recovery), before + 2);
}

TEST_F(QuestControllerTest, ASwapReplacesTheQuestWithoutPayingOrRecording) {
    // Quest 2 is finished, 2 of 2, so a swap that paid like a claim would show in the gems.
    Player& player = SetUpPlayer({1, 2, 3}, {0, 2, 0});
    const int gems = player.Gems;
    random.PushInt(0);
    ASSERT_TRUE(quests.ReplaceQuestByPQID(2));
    EXPECT_EQ(Held(), (std::array<int, 3>{1, 5, 3}));
    EXPECT_EQ(Current().Gems, gems);
    EXPECT_TRUE(Current().PlayerQuest->CompletedQuestsList.IsNullOrEmpty());
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::QUESTS_COMPLETED), 0);
}

// ---- The daily marker ----

TEST_F(QuestControllerTest, TheDailyMarkerRisesOnceADayAndOpeningTheBoardKeepsItDown) {
    SetUpPlayer({1, 2, 3});
    // The question has a side effect: a true answer also notes the day, so asking twice gives true
    // and then false. The number of calls below is therefore part of the test.
    EXPECT_TRUE(quests.HasNotOpenedQuestMenuToday()) << "never opened";
    EXPECT_FALSE(quests.HasNotOpenedQuestMenuToday()) << "the same day";
    clock.SetUtc(At(9, 23));
    quests.OpenedQuestMenu();
    EXPECT_FALSE(quests.HasNotOpenedQuestMenuToday());
    clock.SetUtc(At(10, 0));
    // The calendar day decides, not a span of 24 hours: one hour after the board was opened the
    // marker rises again.
    EXPECT_TRUE(quests.HasNotOpenedQuestMenuToday()) << "just past midnight";
    EXPECT_FALSE(quests.HasNotOpenedQuestMenuToday());
    // Unreadable text counts as never opened.
    settings.SetString(QuestController::FIRST_TIME_OPENING_QUESTS_TODAY, "not a date");
    EXPECT_TRUE(quests.HasNotOpenedQuestMenuToday());
}

TEST_F(QuestControllerTest, TheDailyMarkerFollowsTheLocalCalendarDay) {
    SetUpPlayer({1, 2, 3});
    clock.SetUtc(At(9, 20));
    EXPECT_TRUE(quests.HasNotOpenedQuestMenuToday());
    // 20:00 universal is already the next day five hours east.
    clock.SetLocalOffset(std::chrono::minutes{5 * 60});
    // The universal time is the same as at the last question and just the offset has changed, so
    // the day must be compared in local time.
    EXPECT_TRUE(quests.HasNotOpenedQuestMenuToday());
    EXPECT_FALSE(quests.HasNotOpenedQuestMenuToday());
}

}  // namespace
}  // namespace delvyn::test
