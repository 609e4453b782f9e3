#pragma once
// The inn's statistics page: the player's name with an edit button, then every statistic of the
// player's record in the record's order with its count written with thousands separators, rows
// alternating between the row colour and none. A player without a name is asked for one as soon
// as the page opens; after a name is accepted the page is built again. The name popup is reached
// through the opener given at construction (it belongs to the online services, which may come
// later or not at all). The history button turns the page to the device's run history (the last
// runs and endless attempts, newest first, dragged to scroll) and back. A section of the inn's
// book, which owns it.
//
//   stats
//     titleText "STATISTICS" / "HISTORY", historyButton/label "HISTORY" / "STATISTICS"
//     rows/nameRow, rows/statRow0..   (see StatEntryController)
//     history/listArea, history/rows/entry0..   (see HistoryEntryController), history/emptyText
#include <functional>
#include <memory>
#include <vector>

#include "platform/Scene.h"

namespace delvyn {

class HistoryEntryController;
class PlayerController;
class RunHistory;
class StatEntryController;

class StatsPageController {
public:
    static constexpr const char* TITLE = "STATISTICS";
    static constexpr const char* NAME_KEY = "User Name";
    static constexpr const char* HISTORY_TITLE = "HISTORY";
    static constexpr const char* EMPTY_HISTORY = "NO RUNS YET";
    // Nine rows keep clear of the innkeepers' balloons under the list.
    static constexpr int ROWS_IN_VIEW = 9;
    // Opens the name popup (isEdit false: choosing a first name) and runs afterAction once a name
    // was accepted; false when there is no popup to open.
    using NamePopupOpener = std::function<bool(bool isEdit, std::function<void()> afterAction)>;

    // history: the device's run history shown on the page's second side (none: no history button).
    StatsPageController(Node& parent, PlayerController& players, NamePopupOpener openNamePopup,
                        const RunHistory* history = nullptr);
    ~StatsPageController();

    void Setup();
    void OpenNamePopup(bool isEdit);
    // Turns the page between the statistics and the history.
    void ToggleHistory();
    void ShowHistory(bool shown);
    bool HistoryShown() const { return historyShown; }
    // Drags the history list (dy > 0 moves it down, towards the newest).
    void ScrollHistory(float dy);

    // The name row first, then a row per statistic.
    const std::vector<std::unique_ptr<StatEntryController>>& Rows() const { return rows; }
    // Newest first; rebuilt each time the history side opens.
    const std::vector<std::unique_ptr<HistoryEntryController>>& HistoryRows() const { return historyRows; }
    Node& Root() const { return *root; }

private:
    void BuildHistory();
    void ArrangeHistory();

    PlayerController& players;
    NamePopupOpener openNamePopup;
    const RunHistory* history;
    Node* root;
    Node* title;
    Node* historyButton = nullptr;
    Node* rowList;
    Node* historyPage;
    Node* historyList;
    Node* emptyText;
    std::vector<std::unique_ptr<StatEntryController>> rows;
    std::vector<std::unique_ptr<HistoryEntryController>> historyRows;
    bool historyShown = false;
    float scroll = 0.0f;
};

}  // namespace delvyn
