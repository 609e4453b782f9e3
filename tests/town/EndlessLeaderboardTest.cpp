/*
 * Drives the endless leaderboard panel and its rows with scripted HTTP replies in place of a real
 * backend. In the first fixture a test opens the board with Setup, which sends the request, then
 * queues a reply and polls, so the board has its result before the checks run. Error texts and
 * name requests come back through callbacks that the fixture records. The second fixture leaves
 * out server and board and hands rows straight to one entry controller, checking the rank text and
 * where the name is placed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "online/CredentialStore.h"
#include "online/Server.h"
#include "platform/headless/ScriptedHttp.h"
#include "run/CardBackSO.h"
#include "run/CardBackUtility.h"
#include "shell/ShellTestWorld.h"
#include "support/RecordingSoundCues.h"
#include "town/EndlessLeaderboardController.h"
#include "town/EndlessLeaderboardEntryController.h"
#include "ui/PopupStack.h"

namespace delvyn {
namespace {

constexpr const char* BASE = "http://backend.test/";
// Replies are queued under this address and the sent request is compared with it, so it is built
// from the same base the fixture gives to Server.
const std::string LEADERBOARD_URL = std::string(BASE) + Server::LEADERBOARD_PATH;

// Declaration order matters here: the server takes http and credentials by reference, and the
// board takes the server, card backs and sounds. Members are destroyed in reverse, so the board
// goes first, while everything it was given still exists.
class EndlessLeaderboardTest : public testing::Test {
protected:
    test::ShellTestWorld shell;
    Player& player = shell.AddPlayer();
    ScriptedHttp http;
    CredentialStore credentials{shell.secure};
    Server server{http, credentials, BASE};
    CardBackUtility cardBacks{*shell.players};
    test::RecordingSoundCues sounds;
    std::vector<std::string> messages;
    int namePopups = 0;
    // Holds the popup's continuation until a test runs it, which stands for the moment the player
    // has entered a name.
    std::function<void()> afterName;
    std::unique_ptr<EndlessLeaderboardController> board;

    // The profile is filled in before any test opens the board. Its name and score differ from the
    // row listed for player 31 in the first test, so the checks can tell which source was used.
    EndlessLeaderboardTest() {
        player.PlayerID = 31;
        player.PlayerName = "Ayla";
        player.EndlessHighScore = 4200;
        player.CardBackID = 0;
        server.SetMessageHandler([this](const std::string& text) { messages.push_back(text); });
        // The name popup as the player sees it: it stays open until a name is taken.
        auto openNamePopup = [this](bool isEdit, std::function<void()> after) {
            EXPECT_FALSE(isEdit) << "a first name, not a change";
            ++namePopups;
            afterName = std::move(after);
            return true;
        };
        board = std::make_unique<EndlessLeaderboardController>(
            *shell.scene, EndlessLeaderboardController::Services{server, *shell.players, cardBacks,
                                                                 PopupStack::In(shell.world), sounds, openNamePopup});
    }

    // Call Setup first: it makes the request that this reply answers. The reply is delivered
    // inside Poll, so the board can be checked as soon as this returns.
    void Answer(HttpResponse response) {
        http.Enqueue(HttpMethod::Post, LEADERBOARD_URL, std::move(response));
        http.Poll();
    }
    // Builds one row of the reply: Listed(4, "Cato", 50000, 0) gives
    // {"playerID":4,"name":"Cato","score":50000,"cardbackID":0}. The name goes in unescaped, so it
    // must not contain quotes or backslashes.
    static std::string Listed(int playerID, const std::string& name, int score, int cardbackID) {
        return R"({"playerID":)" + std::to_string(playerID) + R"(,"name":")" + name + R"(","score":)" +
               std::to_string(score) + R"(,"cardbackID":)" + std::to_string(cardbackID) + "}";
    }
    int OtherCardBack() const { return cardBacks.GetAllCardBacks().back().cardBackID; }
};

TEST_F(EndlessLeaderboardTest, TheAnswerFillsTheBoardInRankOrderAndThePlayersOwnRowFromTheProfile) {
    board->Setup();
    EXPECT_TRUE(board->IsShowing());
    EXPECT_TRUE(board->Loading());
    // The request is already out before any Poll, which is why the board reports that it is
    // loading.
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_EQ(http.Requests()[0].url, LEADERBOARD_URL);
    EXPECT_EQ(http.Requests()[0].body, R"({"playerID":31})");

    const int back = OtherCardBack();
    Answer(ScriptedHttp::Answer(200, R"({"top50":[)" + Listed(9, "Bram", 90000, back) + "," + Listed(4, "Cato", 50000, 0) +
                                         "," + Listed(31, "Old Name", 100, 0) + R"(],"currentPlayerRank":2})"));
    EXPECT_FALSE(board->Loading());
    EXPECT_FALSE(board->Failed());
    ASSERT_EQ(board->Entries().size(), 3u);
    const auto& first = *board->Entries()[0];
    EXPECT_EQ((std::vector<int>{first.Rank(), board->Entries()[1]->Rank(), board->Entries()[2]->Rank()}),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(first.NameText(), "Bram");
    EXPECT_EQ(first.ScoreText(), "90000") << "a plain number";
    EXPECT_EQ(first.CardBackID(), back);
    const EndlessLeaderboardEntryController* own = board->CurrentPlayerRow();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Rank(), 3) << "the backend counts from 0";
    EXPECT_EQ(own->NameText(), "Ayla") << "the profile's name, not the listed one";
    EXPECT_EQ(own->ScoreText(), "4200");
    EXPECT_TRUE(board->Root().GetAnimator()->GetBool(EndlessLeaderboardController::SHOWING));
    EXPECT_EQ(namePopups, 0);

    board->BackButton();
    EXPECT_FALSE(board->IsShowing());
    EXPECT_FALSE(board->Root().GetAnimator()->GetBool(EndlessLeaderboardController::SHOWING));
}

TEST_F(EndlessLeaderboardTest, AnEmptyBoardStillShowsThePlayersOwnRow) {
    board->Setup();
    // Rank 0 counted from zero is first place, so the player's own row shows 1 even though nobody
    // is listed.
    Answer(ScriptedHttp::Answer(200, R"({"top50":[],"currentPlayerRank":0})"));
    EXPECT_TRUE(board->Entries().empty());
    EXPECT_TRUE(board->Root().Find("panel/emptyText")->ActiveSelf());
    ASSERT_NE(board->CurrentPlayerRow(), nullptr);
    EXPECT_EQ(board->CurrentPlayerRow()->Rank(), 1);
}

TEST_F(EndlessLeaderboardTest, AFailedRequestShowsTheMessageAndLeavesThePanelOpenAndEmpty) {
    // A board from an earlier opening is cleared first.
    board->Setup();
    // One row is loaded first; without it, the empty list after a failure would not prove that old
    // rows are removed.
    Answer(ScriptedHttp::Answer(200, R"({"top50":[)" + Listed(9, "Bram", 90000, 0) + R"(],"currentPlayerRank":1})"));
    ASSERT_EQ(board->Entries().size(), 1u);
    // An error status and a lost connection must end the same way. Messages are cleared on each
    // pass, so the comparison proves one message per failure.
    for (HttpResponse failure : {ScriptedHttp::Answer(500, "down"), ScriptedHttp::NetworkFailure()}) {
        messages.clear();
        board->Setup();
        Answer(failure);
        EXPECT_EQ(messages, (std::vector<std::string>{Server::LEADERBOARD_ERROR}));
        EXPECT_TRUE(board->IsShowing());
        EXPECT_TRUE(board->Failed());
        EXPECT_TRUE(board->Entries().empty());
        EXPECT_EQ(board->CurrentPlayerRow(), nullptr);
        EXPECT_FALSE(board->Root().Find("panel/emptyText")->ActiveSelf()) << "not an empty board: no board";
    }
}

TEST_F(EndlessLeaderboardTest, AnAnswerWithoutItsListIsNoBoard) {
    board->Setup();
    // The single row has text where the player's number belongs and lacks its other fields. The
    // whole reply then counts as failed, instead of giving an empty board.
    Answer(ScriptedHttp::Answer(200, R"({"top50":[{"playerID":"nine"}],"currentPlayerRank":0})"));
    EXPECT_TRUE(board->Failed());
    EXPECT_TRUE(board->Entries().empty());
    EXPECT_EQ(board->CurrentPlayerRow(), nullptr);
}

TEST_F(EndlessLeaderboardTest, ANamelessPlayerIsAskedForANameAndTheRowIsMadeAgainWithIt) {
    player.PlayerName = "";
    board->Setup();
    Answer(ScriptedHttp::Answer(200, R"({"top50":[],"currentPlayerRank":6})"));
    ASSERT_EQ(namePopups, 1);
    // The row is made without waiting for the popup, so it exists with an empty name until the
    // callback runs.
    ASSERT_NE(board->CurrentPlayerRow(), nullptr);
    EXPECT_EQ(board->CurrentPlayerRow()->NameText(), "");
    player.PlayerName = "Dorn";  // what the popup stores before it calls back
    // No second reply is queued, so rank 7 still comes from the 6 in the first one.
    afterName();
    ASSERT_NE(board->CurrentPlayerRow(), nullptr);
    EXPECT_EQ(board->CurrentPlayerRow()->NameText(), "Dorn");
    EXPECT_EQ(board->CurrentPlayerRow()->Rank(), 7) << "the same rank";
}

TEST_F(EndlessLeaderboardTest, OnlyTheLatestOpeningsAnswerFillsTheBoard) {
    // Holding replies keeps the first opening's request unanswered while the board is closed and
    // opened again, so two requests are waiting at once.
    http.Hold(true);
    board->Setup();
    board->BackButton();
    board->Setup();
    http.Hold(false);
    http.Enqueue(HttpMethod::Post, LEADERBOARD_URL,
                 ScriptedHttp::Answer(200, R"({"top50":[)" + Listed(1, "Stale", 1, 0) + R"(],"currentPlayerRank":0})"));
    http.Enqueue(HttpMethod::Post, LEADERBOARD_URL,
                 ScriptedHttp::Answer(200, R"({"top50":[)" + Listed(2, "Fresh", 2, 0) + R"(],"currentPlayerRank":0})"));
    // Both replies arrive in this one poll, and the single entry left shows that the closed
    // opening's rows were neither kept nor added to.
    http.Poll();
    ASSERT_EQ(board->Entries().size(), 1u);
    EXPECT_EQ(board->Entries()[0]->NameText(), "Fresh");
}

TEST_F(EndlessLeaderboardTest, ALongBoardShowsTheRowsInItsWindowAndScrollsWithinItsLength) {
    board->Setup();
    std::string listed;
    for (int i = 1; i <= 12; ++i) listed += (i > 1 ? "," : "") + Listed(100 + i, "P" + std::to_string(i), 1000 - i, 0);
    Answer(ScriptedHttp::Answer(200, R"({"top50":[)" + listed + R"(],"currentPlayerRank":40})"));
    ASSERT_EQ(board->Entries().size(), 12u);
    auto shownRows = [this] {
        std::vector<int> ranks;
        for (const auto& entry : board->Entries()) {
            if (entry->Root().ActiveSelf()) ranks.push_back(entry->Rank());
        }
        return ranks;
    };
    // Eight rows fit the window, so twelve entries can scroll by four rows at most.
    EXPECT_EQ(shownRows(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    board->ScrollList(-EndlessLeaderboardController::ROW_SPACING * 2);  // dragged up by two rows
    EXPECT_EQ(shownRows(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10}));
    // Already two rows down, the list could move only two more of these forty, so rank 5 ends up
    // on top.
    board->ScrollList(-EndlessLeaderboardController::ROW_SPACING * 40);
    EXPECT_EQ(shownRows(), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12})) << "no further than the last row";
    board->ScrollList(EndlessLeaderboardController::ROW_SPACING * 40);
    EXPECT_EQ(shownRows(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The player's rank lies beyond the twelve listed rows, so this row does not depend on being
    // found among them.
    EXPECT_EQ(board->CurrentPlayerRow()->Rank(), 41);
}

class LeaderboardEntryTest : public testing::Test {
protected:
    test::ShellTestWorld shell;
    CardBackSO back{};
    EndlessLeaderboardEntryController entry{shell.scene->Root(), "entry", nullptr};
    using E = EndlessLeaderboardEntryController;
};

TEST_F(LeaderboardEntryTest, TheTopThreeWearTheirPicturesAndNoNumber) {
    for (int rank = 1; rank <= 3; ++rank) {
        entry.Setup(rank, ScoreLeaderboard{1, "Bram", 10, 0}, back);
        EXPECT_EQ(entry.TopPlaceShown(), rank);
        EXPECT_EQ(entry.RankText(), "");
        // Beside a picture the name moves by a fixed 30 and keeps its full width, unlike the rows
        // with a written rank.
        EXPECT_FLOAT_EQ(entry.NameX(), E::STARTING_X_NAME + 30.0f);
        EXPECT_FLOAT_EQ(entry.NameWidth(), E::NAME_WIDTH);
    }
}

TEST_F(LeaderboardEntryTest, FromFourthPlaceTheRankIsWrittenAndTheNameMovesByHowMuchWiderItIsThanUsual) {
    entry.Setup(4, ScoreLeaderboard{1, "Bram", 10, 0}, back);
    EXPECT_EQ(entry.TopPlaceShown(), 0);
    EXPECT_EQ(entry.RankText(), "4.");
    // The shift is the measured rank width minus the usual one. A rank 5 units wider would move
    // the name 5 to the right and take 5 off its width, leaving its right edge in place.
    const float fourth = entry.RankWidth() - E::STARTING_RANK_WIDTH;
    EXPECT_FLOAT_EQ(entry.NameX(), E::STARTING_X_NAME + fourth);
    EXPECT_FLOAT_EQ(entry.NameWidth(), E::NAME_WIDTH - fourth) << "narrowed by as much as it moved";

    // Saved now because the next Setup reuses the same entry and measures a new rank. "4." has two
    // characters and "1234." has five, hence the factor of 2.5.
    const float fourthWidth = entry.RankWidth();
    entry.Setup(1234, ScoreLeaderboard{1, "Bram", 10, 0}, back);
    EXPECT_EQ(entry.RankText(), "1234.");
    // The test measurer gives every character the same advance: five of them on one line, not wrapped.
    EXPECT_FLOAT_EQ(entry.RankWidth(), fourthWidth * 2.5f);
    const float far = entry.RankWidth() - E::STARTING_RANK_WIDTH;
    EXPECT_GT(far, 0.0f) << "a number wider than the usual one pushes the name right";
    EXPECT_FLOAT_EQ(entry.NameX(), E::STARTING_X_NAME + far);
    EXPECT_FLOAT_EQ(entry.NameWidth(), E::NAME_WIDTH - far);

    // Going from a wide rank back to a top place must also undo the large shift, or the name would
    // stay pushed to the right.
    entry.Setup(2, ScoreLeaderboard{1, "Bram", 10, 0}, back);
    EXPECT_EQ(entry.RankText(), "") << "a row made again for a top place drops its number";
    EXPECT_FLOAT_EQ(entry.NameX(), E::STARTING_X_NAME + 30.0f);
}

}  // namespace
}  // namespace delvyn
