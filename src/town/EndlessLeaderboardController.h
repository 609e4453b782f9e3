#pragma once
// The endless dungeon's leaderboard, opened from the endless map: the backend's best fifty in rank
// order, and under them the player's own row with the rank the backend gives it and the player's
// own name, high score and card back. A player without a name is asked for one first, and the row
// is made again with it. An answer that does not come leaves the panel open and empty (the backend
// client shows why). The list scrolls by dragging; rows outside its window are hidden. One per
// World, built with the town over the world's backend client.
//
//   endlessLeaderboard                 (a popup; its animator's bool "showing")
//     background
//     panel
//       titleText
//       listWindow                     (drag to scroll)
//       list/entry1 ... entry50        (see EndlessLeaderboardEntryController)
//       currentPlayerLabel
//       currentPlayer                  (the player's own row)
//       emptyText                      (shown while no one is listed)
//       backButton/label
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Json.h"
#include "platform/Scene.h"
#include "profile/ScoreLeaderboard.h"

namespace delvyn {

class CardBackUtility;
class EndlessLeaderboardEntryController;
class PlayerController;
class PopupStack;
class Server;
class SoundCues;

class EndlessLeaderboardController {
public:
    static constexpr const char* SHOWING = "showing";
    static constexpr const char* TITLE_TEXT = "LEADERBOARD";
    static constexpr const char* EMPTY_TEXT = "NO SCORES YET.\nFLEE THE ENDLESS DUNGEON TO SET ONE!";
    static constexpr float ROW_SPACING = 132.0f;
    static constexpr int ROWS_IN_VIEW = 8;

    // Opens the name popup: (false for a first name, what to do once a name was taken); false when
    // the game has no name popup.
    using OpenNamePopup = std::function<bool(bool isEdit, std::function<void()> afterAction)>;

    struct Services {
        Server& server;
        PlayerController& players;
        CardBackUtility& cardBacks;
        PopupStack& popups;
        SoundCues& sounds;
        OpenNamePopup openNamePopup;
    };

    EndlessLeaderboardController(Scene& scene, Services services);
    ~EndlessLeaderboardController();

    // Empties the board, shows the panel and asks the backend for the ranking.
    void Setup();
    void BackButton();
    // What a drag on the list does: moves it within its window.
    void ScrollList(float dy);

    bool IsShowing() const { return root->ActiveSelf(); }
    bool Loading() const { return loading; }
    // Whether the last request brought no board.
    bool Failed() const { return failed; }
    const std::vector<std::unique_ptr<EndlessLeaderboardEntryController>>& Entries() const { return entries; }
    const EndlessLeaderboardEntryController* CurrentPlayerRow() const { return currentRow.get(); }
    Node& Root() const { return *root; }

private:
    void Clear();
    void OnAnswer(std::optional<Json> dict);
    void MakeEntries(const std::vector<ScoreLeaderboard>& top);
    void MakeCurrentPlayerRow(int rank);
    void ArrangeList();

    Services services;
    Node* root;
    Node* panel;
    Node* list;
    Node* emptyText;
    Node* currentPlayerLabel;
    std::vector<std::unique_ptr<EndlessLeaderboardEntryController>> entries;
    std::unique_ptr<EndlessLeaderboardEntryController> currentRow;
    float scroll = 0.0f;
    bool loading = false;
    bool failed = false;
    // Only the answer to the latest opening fills the board.
    int request = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace delvyn
