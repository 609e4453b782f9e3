/*
 * Runs a page with two sides that share a title and a toggle button. Setup returns to the
 * statistics and rebuilds their rows from the current player; ShowHistory switches sides and has
 * BuildHistory recreate the history rows from the list the page was lent. Scrolling creates
 * nothing: ScrollHistory changes one offset, and ArrangeHistory places and hides the existing rows
 * from it. Y grows downwards here, so a later row has a larger Y.
 */
#include "town/StatsPageController.h"

#include <algorithm>

#include "common/TextFormat.h"
#include "profile/PlayerController.h"
#include "town/HistoryEntryController.h"
#include "town/RunHistory.h"
#include "town/StatEntryController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float TITLE_Y = -510.0f;
constexpr float FIRST_ROW_Y = -420.0f;
constexpr float ROW_SPACING = StatEntryController::HEIGHT + 4.0f;
constexpr float HISTORY_SPACING = HistoryEntryController::HEIGHT + 4.0f;
// A row's position is its centre, so a taller history row is lowered by half the height difference
// to bring its top edge level with that of the first statistics row.
constexpr float HISTORY_TOP = FIRST_ROW_Y + (HistoryEntryController::HEIGHT - StatEntryController::HEIGHT) * 0.5f;
constexpr float TOGGLE_X = 340.0f;
}  // namespace

StatsPageController::StatsPageController(Node& parent, PlayerController& playerService, NamePopupOpener opener,
                                         const RunHistory* runHistory)
    : players(playerService), openNamePopup(std::move(opener)), history(runHistory) {
    root = &parent.AddChild("stats");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    title = &UiKit::Label(*root, "titleText", TITLE, {400, 80}, 48);
    title->SetPosition(0, TITLE_Y);
    title->GetText()->SetColor(UiPalette::Gold());
    if (history) {
        historyButton = &UiKit::Button(*root, "historyButton", HISTORY_TITLE, {260, 80}, [this] { ToggleHistory(); });
        historyButton->SetPosition(TOGGLE_X, TITLE_Y);
    }
    rowList = &root->AddChild("rows");

    historyPage = &root->AddChild("history");
    const float viewHeight = HISTORY_SPACING * ROWS_IN_VIEW;
    Node& listArea = historyPage->AddChild("listArea");
    listArea.SetSize(HistoryEntryController::WIDTH, viewHeight);
    // The area's top edge lies half a spacing above the first row's centre; half the view height
    // further down is its own centre.
    listArea.SetPosition(0, HISTORY_TOP - HISTORY_SPACING * 0.5f + viewHeight * 0.5f);
    listArea.AddDragHandler([this](float, float dy) { ScrollHistory(dy); });
    historyList = &historyPage->AddChild("rows");
    emptyText = &UiKit::Label(*historyPage, "emptyText", EMPTY_HISTORY, {800, 80}, 40);
    emptyText->SetPosition(0, HISTORY_TOP + HISTORY_SPACING);
    emptyText->GetText()->SetColor(UiPalette::TextDim());
    historyPage->SetActive(false);
}

// Defined here, where the row controllers are complete types; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
StatsPageController::~StatsPageController() = default;

void StatsPageController::Setup() {
    ShowHistory(false);
    // The controllers point into the nodes, so they go before the nodes are destroyed.
    rows.clear();
    rowList->DestroyChildren();
    const Player* player = players.PeekPlayer();
    const std::string name = player && player->PlayerName ? *player->PlayerName : "";
    rows.push_back(
        std::make_unique<StatEntryController>(*rowList, "nameRow", NAME_KEY, name, true, [this] { OpenNamePopup(true); }));
    if (const std::optional<StatsDictionary>& stats = players.GetStats()) {
        int index = 0;
        for (const auto& [key, value] : *stats) {
            // The name row is coloured, so the first statistic is not, the second is, and so on.
            const bool coloured = index % 2 == 1;
            rows.push_back(std::make_unique<StatEntryController>(*rowList, "statRow" + std::to_string(index), key,
                                                                 WithThousands(value), coloured));
            ++index;
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Root().SetPosition(0, FIRST_ROW_Y + ROW_SPACING * static_cast<float>(i));
    }
    // Asked last, when the rows are complete, because accepting a name runs Setup again.
    if (name.empty()) OpenNamePopup(false);
}

void StatsPageController::OpenNamePopup(bool isEdit) {
    if (openNamePopup) openNamePopup(isEdit, [this] { Setup(); });
}

void StatsPageController::ToggleHistory() { ShowHistory(!historyShown); }

void StatsPageController::ShowHistory(bool shown) {
    historyShown = shown && history != nullptr;
    rowList->SetActive(!historyShown);
    historyPage->SetActive(historyShown);
    title->GetText()->SetText(historyShown ? HISTORY_TITLE : TITLE);
    if (historyButton) {
        // The button names the side it leads to, the title the side on show.
        if (Node* label = historyButton->FindChild("label"))
            label->GetText()->SetText(historyShown ? TITLE : HISTORY_TITLE);
    }
    // Rebuilt on each showing, so runs recorded since the last one appear.
    if (historyShown) BuildHistory();
}

void StatsPageController::BuildHistory() {
    historyRows.clear();
    historyList->DestroyChildren();
    int index = 0;
    for (const RunHistoryEntry& entry : history->Entries()) {
        historyRows.push_back(std::make_unique<HistoryEntryController>(*historyList, "entry" + std::to_string(index),
                                                                       entry, index % 2 == 0));
        ++index;
    }
    emptyText->SetActive(historyRows.empty());
    scroll = 0.0f;
    ArrangeHistory();
}

void StatsPageController::ScrollHistory(float dy) {
    // The row count becomes a float before the subtraction, since an unsigned count below 9 would
    // wrap around. Twelve rows can scroll by 3 spacings, nine or fewer by none.
    const float longest = std::max(0.0f, static_cast<float>(historyRows.size()) - ROWS_IN_VIEW) * HISTORY_SPACING;
    scroll = std::clamp(scroll - dy, 0.0f, longest);
    ArrangeHistory();
}

// Rows outside the list's window are hidden rather than drawn over the title.
void StatsPageController::ArrangeHistory() {
    for (std::size_t i = 0; i < historyRows.size(); ++i) {
        const float fromTop = static_cast<float>(i) * HISTORY_SPACING - scroll;
        Node& row = historyRows[i]->Root();
        row.SetPosition(0, HISTORY_TOP + fromTop);
        // Unscrolled, rows 0 to 8 lie 0 to 8 spacings down and pass the limit of 8.5, while row 9
        // is hidden. Scrolled by 0.6 of a spacing, row 0 is at -0.6 and disappears, and row 9, at
        // 8.4, comes in.
        row.SetActive(fromTop > -HISTORY_SPACING * 0.5f && fromTop < HISTORY_SPACING * (ROWS_IN_VIEW - 0.5f));
    }
}

}  // namespace delvyn
