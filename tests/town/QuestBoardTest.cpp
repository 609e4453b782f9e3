// The quest board in the whole game world: opening it from the town, claiming (once, however
// fast the taps), swapping for gems or an advertisement, and the town's exclamation mark.
#include <set>

#include "run/RunEvents.h"
#include "shell/NewTopBarController.h"
#include "town/QuestController.h"
#include "town/QuestEntryController.h"
#include "town/QuestExclaimationController.h"
#include "town/QuestMenuController.h"
#include "town/QuestRewardsMenuController.h"
#include "town/QuestSwapController.h"
#include "town/TownTestWorld.h"

namespace delvyn::test {
namespace {

// Checks how the quest board, its swap popup, the confirmation dialog and the town's mark act on
// one player's quests. The catalogue built here has five quests; the usual player holds 1, 2 and
// 3, which leaves 4 and 5 as replacements, both with a goal of 2, so a fresh slot reads "0/2"
// whichever is drawn. A test opens the board, taps a row's button, lets time pass while the rows
// change and compares the player's record with what is shown. Repeated and late calls check that a
// reward or a price goes through once.
Json QuestTownContent() {
    Json content = TownTestContent();
    content["quests"] = Json::parse(R"([
        {"QuestID": 1, "Description": "Open a chest", "QuestType": 1, "Goal": 1, "RewardType": 0, "Amount": 40},
        {"QuestID": 2, "Description": "Flip 3 cards", "QuestType": 4, "Goal": 3, "RewardType": 1, "Amount": 5},
        {"QuestID": 3, "Description": "Defeat 2 enemies", "QuestType": 0, "Goal": 2, "RewardType": 0, "Amount": 30},
        {"QuestID": 4, "Description": "Enter 2 zones", "QuestType": 7, "Goal": 2, "RewardType": 0, "Amount": 20},
        {"QuestID": 5, "Description": "Sell 2 pieces of gear", "QuestType": 5, "Goal": 2, "RewardType": 1, "Amount": 7}
    ])");
    return content;
}

class QuestBoardTest : public TownTest {
protected:
    QuestBoardTest()
        : quests(world.Get<QuestController>()),
          board(world.Get<QuestMenuController>()),
          sheet(world.Get<QuestRewardsMenuController>()),
          markers(world.Get<QuestExclaimationController>()) {
        // The quests must be in the catalogue before a test sets up a player who holds them by
        // number.
        EXPECT_TRUE(catalogue.LoadDocument(QuestTownContent()));
    }

    // Holding quests 1, 2, 3; quest 1 done unless told otherwise.
    Player& SetUpHolder(int gems, int firstProgress = 1) {
        Player record = TownTestPlayer();
        record.Gems = gems;
        // After the leading 1 come number and progress for each slot: quest 1 with firstProgress,
        // 2 and 3 at zero, then an empty list of completed quests.
        record.PlayerQuest = PlayerQuest{1, 1, firstProgress, 2, 0, 3, 0, {}};
        Player& player = SetUpPlayer(std::move(record));
        town.Setup();
        Advance(1.0);
        return player;
    }
    // Leaves a second for the sheet to come in. Opening also takes the town's mark down when
    // nothing can be claimed, which the test of the mark relies on.
    void OpenBoard() {
        town.ShowQuestBoard();
        Advance(1.0);
        ASSERT_TRUE(sheet.IsOpen());
        ASSERT_TRUE(sheet.Root().ActiveInHierarchy());
    }
    // The slot must have a row and the row a button of that name, as neither result is checked for
    // null.
    Node& RowButton(int slot, const char* button) { return *board.Entry(slot)->Root().Find(button); }
    // Calls the button's action directly and fails on a button that is not active, so a late tap
    // on a hidden button has to go through onTap by hand. What lies over the button plays no part.
    void Tap(Node& node) {
        ASSERT_TRUE(node.ActiveInHierarchy()) << node.Name() << " is not on screen";
        node.GetButton()->onTap();
    }

    QuestController& quests;
    QuestMenuController& board;
    QuestRewardsMenuController& sheet;
    QuestExclaimationController& markers;
};

TEST_F(QuestBoardTest, TheBoardShowsEachSlotsQuestProgressAndReward) {
    SetUpHolder(10);
    OpenBoard();
    EXPECT_EQ(board.Entry(1)->Description(), "Open a chest");
    // Progress 1 of goal 1 makes the claim button appear; quest 2 at 0 of 3 keeps it away.
    EXPECT_EQ(board.Entry(1)->ProgressText(), "1/1");
    EXPECT_TRUE(board.Entry(1)->ClaimShown());
    EXPECT_EQ(board.Entry(2)->ProgressText(), "0/3");
    EXPECT_FALSE(board.Entry(2)->ClaimShown());
    EXPECT_NE(board.Entry(2)->RewardText().find("#A4B5FF"), std::string::npos) << "gems in their colour";
    EXPECT_TRUE(board.Entry(2)->Root().Find("rewardGemIcon")->ActiveSelf());
    EXPECT_FALSE(board.Entry(2)->Root().Find("rewardCoinIcon")->ActiveSelf());
    EXPECT_EQ(board.Root().Find("anchor1")->ChildCount(), 0u) << "kept for the daily reward's row";

    Tap(*sheet.Root().Find("sheet/closeButton"));
    Advance(1.0);
    EXPECT_FALSE(sheet.IsOpen());
    EXPECT_FALSE(sheet.Root().ActiveInHierarchy());
}

TEST_F(QuestBoardTest, ADoubleTapOnClaimPaysOnceAndANewQuestRisesIntoTheSlot) {
    Player& player = SetUpHolder(10);
    const int coins = player.Coins;
    OpenBoard();
    Node& claim = RowButton(1, "claimButton");
    Tap(claim);
    EXPECT_FALSE(claim.ActiveSelf()) << "the claim button goes at once";
    claim.GetButton()->onTap();  // a tap that arrived in the same frame
    board.CompleteQuest(1);      // and one through the board while the rows change
    // Three claims were made, and 40 coins come in once rather than 120.
    EXPECT_EQ(Current().Coins, coins + 40);
    EXPECT_EQ(Current().PlayerQuest->CompletedQuestsList, std::optional<std::string>("[1]"));
    EXPECT_TRUE(board.IsBusy());
    Advance(3.0);
    EXPECT_FALSE(board.IsBusy());
    const int fresh = quests.GetQuestIDByPlayerQuestIndex(1);
    EXPECT_TRUE(fresh == 4 || fresh == 5) << fresh;
    EXPECT_EQ(board.Entry(1)->ProgressText(), "0/2");
    // The row for slot 1 rests at the second anchor, because the first is kept for the daily
    // reward.
    EXPECT_FLOAT_EQ(board.Entry(1)->Root().Position().y, QuestMenuController::AnchorY(2));
    // Checked again after the rows have settled, so a payment made late would show.
    EXPECT_EQ(Current().Coins, coins + 40);
    EXPECT_EQ(world.Get<NewTopBarController>().TownNumbers().Find("coinsText")->GetText()->PlainText(),
              std::to_string(coins + 40));
}

TEST_F(QuestBoardTest, APaidSwapWithExactlyTenGemsSucceedsAndLeavesNone) {
    SetUpHolder(10);
    OpenBoard();
    Tap(RowButton(2, "removeButton"));
    ASSERT_TRUE(board.Swap().IsOpen());
    Tap(*board.Swap().Root().Find("panel/gemButton"));
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::Confirm);
    EXPECT_EQ(confirm.ShownText(), QuestSwapController::SwapQuestion());
    confirm.ConfirmButton();
    confirm.ConfirmButton();  // the dialog is gone: nothing more
    // The swap costs 10 gems, and a purse of exactly that is enough.
    EXPECT_EQ(Current().Gems, 0);
    EXPECT_FALSE(board.Swap().IsOpen());
    const int fresh = quests.GetQuestIDByPlayerQuestIndex(2);
    EXPECT_TRUE(fresh == 4 || fresh == 5) << fresh;
    EXPECT_TRUE(Current().PlayerQuest->CompletedQuestsList.IsNullOrEmpty()) << "a swap completes nothing";
    board.ReplaceQuest(true);  // a late second call: the slot was used up
    EXPECT_EQ(Current().Gems, 0);
    EXPECT_EQ(quests.GetQuestIDByPlayerQuestIndex(2), fresh);
    Advance(3.0);
    EXPECT_FALSE(board.IsBusy());
    EXPECT_EQ(board.Entry(2)->ProgressText(), "0/2");
}

TEST_F(QuestBoardTest, TheOpenSwapPopupCoversTheBoardsCloseButton) {
    SetUpHolder(10);
    OpenBoard();
    Tap(RowButton(2, "removeButton"));
    const Vec2 close = sheet.Root().Find("sheet/closeButton")->WorldRect().Center();
    // DispatchTap goes by position, so the popup in front can take the tap. Calling the close
    // button's action directly would bypass whatever lay above it.
    world.Get<Scene>().DispatchTap(close.x, close.y);
    Advance(1.0);
    EXPECT_TRUE(sheet.IsOpen());
    EXPECT_TRUE(board.Swap().IsOpen());
}

TEST_F(QuestBoardTest, WithNineGemsTheSwapShowsTheNoticeAndChangesNothing) {
    SetUpHolder(9);
    OpenBoard();
    Tap(RowButton(2, "removeButton"));
    Tap(*board.Swap().Root().Find("panel/gemButton"));
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::TakeToShop);
    EXPECT_EQ(confirm.ShownText(), PotionConfirmMenuController::NOT_ENOUGH_GEMS_TEXT);
    confirm.ExitButton();
    EXPECT_EQ(Current().Gems, 9);
    EXPECT_EQ(quests.GetQuestIDByPlayerQuestIndex(2), 2);
    EXPECT_TRUE(board.Swap().IsOpen()) << "the popup waits for another choice";
}

TEST_F(QuestBoardTest, TheAdvertisementSwapWaitsForTheAdToPayOut) {
    SetUpHolder(10);
    OpenBoard();
    // Without advertisements the popup closes and the quest stays.
    board.requestRewardedAd = nullptr;
    Tap(RowButton(3, "removeButton"));
    Tap(*board.Swap().Root().Find("panel/watchAdButton"));
    EXPECT_FALSE(board.Swap().IsOpen());
    Advance(1.0);
    EXPECT_EQ(quests.GetQuestIDByPlayerQuestIndex(3), 3);

    std::function<void()> payOut;
    // The callback is kept instead of run, which lets the test decide when the advertisement pays
    // out.
    board.requestRewardedAd = [&payOut](std::function<void()> paid) { payOut = std::move(paid); };
    Tap(RowButton(3, "removeButton"));
    Tap(*board.Swap().Root().Find("panel/watchAdButton"));
    // Shows that the request was made; calling an empty std::function below would throw.
    ASSERT_TRUE(payOut);
    Advance(1.0);
    EXPECT_EQ(quests.GetQuestIDByPlayerQuestIndex(3), 3) << "not before the ad paid out";
    payOut();
    const int fresh = quests.GetQuestIDByPlayerQuestIndex(3);
    EXPECT_TRUE(fresh == 4 || fresh == 5) << fresh;
    EXPECT_EQ(Current().Gems, 10) << "an advertisement swap costs nothing";
    payOut();  // a second payout for the same request swaps nothing more
    EXPECT_EQ(quests.GetQuestIDByPlayerQuestIndex(3), fresh);
}

TEST_F(QuestBoardTest, TheMarkRisesForTheDaysFirstLookAndForAQuestToClaim) {
    // With quest 1 at zero nothing can be claimed, so the mark can come from the daily check
    // alone.
    SetUpHolder(10, 0);
    EXPECT_TRUE(markers.IsShowing()) << "the day's first check raises it";
    OpenBoard();
    EXPECT_FALSE(markers.IsShowing()) << "looked at today, nothing to claim";
    Tap(*sheet.Root().Find("sheet/closeButton"));
    Advance(1.0);
    OpenBoard();
    EXPECT_FALSE(markers.IsShowing()) << "at most once a day";

    // One chest takes quest 1 from 0 to its goal of 1 and raises the mark although the board was
    // already opened today.
    world.Get<RunEvents>().questProgress.Emit(QuestType::Loot, 0);
    EXPECT_TRUE(markers.IsShowing()) << "quest 1 can be claimed";
    EXPECT_TRUE(markers.QuestReady());

    clock.SetUtc(clock.UtcNow() + std::chrono::hours{24});
    players.CheckExclaimationPoints();
    EXPECT_TRUE(markers.DailyReady()) << "a new day";
    Node* mark = town.Root().Find("townUI/questBoardButton/exclamationMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->ActiveSelf());
}

TEST_F(QuestBoardTest, ANewPlayersSlotsAreDrawnWhenTheyAreSetUp) {
    Player record = TownTestPlayer();
    record.PlayerQuest = PlayerQuest{};
    SetUpPlayer(std::move(record));
    const std::set<int> held{quests.GetQuestIDByPlayerQuestIndex(1), quests.GetQuestIDByPlayerQuestIndex(2),
                             quests.GetQuestIDByPlayerQuestIndex(3)};
    EXPECT_EQ(held.size(), 3u);
    // A slot without a quest reads 0, so three different numbers without 0 mean that all three
    // slots were filled.
    EXPECT_EQ(held.count(0), 0u);
}

}  // namespace
}  // namespace delvyn::test
