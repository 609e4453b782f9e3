/*
 * Shows a ranking fetched from the backend as a scrolling list, with the player's own row fixed
 * below it. Setup empties the board, opens the panel and sends a request; OnAnswer later checks
 * the reply as a whole before it builds a row. The request counter and the alive token decide
 * whether a reply may still touch this object. Scrolling changes one offset, from which
 * ArrangeList places every row again.
 */
#include "town/EndlessLeaderboardController.h"

#include <algorithm>

#include "audio/SoundCues.h"
#include "common/DebugLog.h"
#include "online/PopupLayout.h"
#include "online/Server.h"
#include "profile/PlayerController.h"
#include "run/CardBackUtility.h"
#include "town/EndlessLeaderboardEntryController.h"
#include "ui/PopupStack.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Heights are measured from the panel's centre and grow downwards, so the panel runs from -850 to
// 850.
constexpr float PANEL_WIDTH = 980.0f;
constexpr float PANEL_HEIGHT = 1700.0f;
constexpr float TITLE_Y = -770.0f;
constexpr float LIST_TOP = -640.0f;  // the first row's centre
constexpr float CURRENT_Y = 560.0f;
constexpr float BACK_Y = 720.0f;
// A row's back is a thumbnail: a particle back's sparks, made for a whole card, would drift over
// the rows around it, so each shows its picture alone.
ParticleSystem* const NO_PARTICLES = nullptr;
}  // namespace

EndlessLeaderboardController::EndlessLeaderboardController(Scene& scene, Services given) : services(std::move(given)) {
    root = &PopupLayout::Root(scene, "endlessLeaderboard", PopupLayout::POPUP_LAYER);
    root->AddAnimator();
    PopupLayout::Background(*root);
    panel = &PopupLayout::Panel(*root, PANEL_WIDTH, PANEL_HEIGHT);
    PopupLayout::Label(*panel, "titleText", TITLE_TEXT, TITLE_Y, 64).GetText()->SetColor(UiPalette::Gold());

    const float windowHeight = ROW_SPACING * ROWS_IN_VIEW;
    Node& window = panel->AddChild("listWindow");
    window.SetSize(EndlessLeaderboardEntryController::WIDTH, windowHeight);
    // Positions are centres, so the window starts half a row above the first row's centre. With 8
    // rows of 132 it is 1056 high, centred at -178, and runs from -706 to 350, clear of the label
    // at 460.
    window.SetPosition(0, LIST_TOP - ROW_SPACING * 0.5f + windowHeight * 0.5f);
    window.AddDragHandler([this](float, float dy) { ScrollList(dy); });
    list = &panel->AddChild("list");
    emptyText = &PopupLayout::Label(*panel, "emptyText", EMPTY_TEXT, LIST_TOP + windowHeight * 0.4f, 40);
    emptyText->GetText()->SetColor(UiPalette::TextDim());

    currentPlayerLabel = &PopupLayout::Label(*panel, "currentPlayerLabel", "YOUR RANK", CURRENT_Y - 100, 36);
    currentPlayerLabel->GetText()->SetColor(UiPalette::Parchment());
    PopupLayout::Button(
        *panel, "backButton", "BACK", 0, BACK_Y, [this] { BackButton(); }, 360);
    // Comes last because it uses the label nodes made above.
    Clear();
}

EndlessLeaderboardController::~EndlessLeaderboardController() { *alive = false; }

void EndlessLeaderboardController::Clear() {
    // Destroying an entry also destroys its node, so no old row stays in the list.
    entries.clear();
    currentRow.reset();
    scroll = 0.0f;
    emptyText->SetActive(false);
    currentPlayerLabel->SetActive(false);
}

void EndlessLeaderboardController::Setup() {
    Clear();
    // Calling Setup on an open board asks again without pushing the popup a second time.
    if (!root->ActiveSelf()) {
        root->SetActive(true);
        root->SetAsLastSibling();
        services.popups.Push(*root, [this] { BackButton(); });
    }
    loading = true;
    failed = false;
    // Opening twice makes requests 1 and 2; if the reply to 1 comes late, its number no longer
    // equals 2 and it is dropped.
    const int asked = ++request;
    std::weak_ptr<bool> living = alive;
    Server::Dict dict{{"playerID", services.players.GetScoreboardEntry().playerID}};
    services.server.GetEndlessLeaderboard(dict, [this, living, asked](std::optional<Json> answer) {
        // The token is tested first: once this object is gone, reading the counter through it
        // would be invalid.
        if (living.expired() || asked != request) return;
        OnAnswer(std::move(answer));
    });
}

void EndlessLeaderboardController::OnAnswer(std::optional<Json> dict) {
    loading = false;
    // The backend client has told the player why; the board stays open and empty.
    if (!dict) {
        failed = true;
        return;
    }
    std::vector<ScoreLeaderboard> top;
    std::string error;
    // Both pointers look into the answer itself and are null when it is no object or lacks the
    // key.
    const Json* listed = dict->is_object() && dict->contains("top50") ? &(*dict)["top50"] : nullptr;
    const Json* rank = dict->is_object() && dict->contains("currentPlayerRank") ? &(*dict)["currentPlayerRank"] : nullptr;
    // The list is read last, so if an earlier test fails the error text is still empty and the log
    // gets the whole answer instead. No row has been made yet, so a bad answer leaves the board
    // empty.
    if (!listed || !rank || !rank->is_number_integer() || !ReadRecordList(*listed, top, &error, "top50")) {
        DebugLog::Developer("The leaderboard's answer cannot be read: " + (error.empty() ? dict->dump() : error));
        failed = true;
        return;
    }
    MakeEntries(top);
    // The backend counts ranks from 0: an answer of 0 becomes place 1 and gets a medal, 3 becomes
    // "4.".
    const int shownRank = rank->get<int>() + 1;
    MakeCurrentPlayerRow(shownRank);
    // The row above already stands without a name. The popup's action may run much later, so it
    // checks that the board still exists and is open before it makes the row again.
    if (services.players.GetScoreboardEntry().name.empty() && services.openNamePopup) {
        services.openNamePopup(false, [this, living = std::weak_ptr<bool>(alive), shownRank] {
            if (!living.expired() && root->ActiveSelf()) MakeCurrentPlayerRow(shownRank);
        });
    }
    root->GetAnimator()->SetBool(SHOWING, true);
}

void EndlessLeaderboardController::MakeEntries(const std::vector<ScoreLeaderboard>& top) {
    // Places come from the order of the answer; nothing is sorted here. Rows are appended, so the
    // list must have been cleared before.
    for (size_t i = 0; i < top.size(); ++i) {
        const int place = static_cast<int>(i) + 1;
        auto entry = std::make_unique<EndlessLeaderboardEntryController>(*list, "entry" + std::to_string(place),
                                                                         NO_PARTICLES);
        entry->Setup(place, top[i], services.cardBacks.GetScriptableByID(top[i].cardbackID));
        entries.push_back(std::move(entry));
    }
    emptyText->SetActive(entries.empty());
    ArrangeList();
}

void EndlessLeaderboardController::MakeCurrentPlayerRow(int rank) {
    const ScoreLeaderboard own = services.players.GetScoreboardEntry();
    // The old row goes first, so that two nodes named "currentPlayer" never stand on the panel
    // together.
    currentRow.reset();
    currentRow = std::make_unique<EndlessLeaderboardEntryController>(*panel, "currentPlayer", NO_PARTICLES);
    currentRow->Root().SetPosition(0, CURRENT_Y);
    currentRow->Root().GetImage()->tint = UiPalette::Button();
    currentRow->Setup(rank, own, services.cardBacks.GetScriptableByID(own.cardbackID));
    currentPlayerLabel->SetActive(true);
}

void EndlessLeaderboardController::ScrollList(float dy) {
    // The count becomes a float before the subtraction, so fewer than 8 rows give a negative
    // number, raised to 0, and not a huge unsigned one. 50 rows allow (50 - 8) * 132 = 5544.
    const float longest = std::max(0.0f, static_cast<float>(entries.size()) - ROWS_IN_VIEW) * ROW_SPACING;
    // The offset runs against the drag: a dy of -100 adds 100 to it and moves the rows by -100,
    // along with the drag.
    scroll = std::clamp(scroll - dy, 0.0f, longest);
    ArrangeList();
}

// Rows outside the window are hidden rather than drawn over the title or the player's own row.
void EndlessLeaderboardController::ArrangeList() {
    for (size_t i = 0; i < entries.size(); ++i) {
        const float y = LIST_TOP + static_cast<float>(i) * ROW_SPACING - scroll;
        Node& row = entries[i]->Root();
        row.SetPosition(0, y);
        const float fromTop = y - LIST_TOP;
        // A row counts as inside by its centre, from above -66 to below 990. Unscrolled, the
        // eighth row at 924 shows and the ninth at 1056 does not; at an offset of 132 the first is
        // hidden and the ninth shows.
        row.SetActive(fromTop > -ROW_SPACING * 0.5f && fromTop < ROW_SPACING * (ROWS_IN_VIEW - 0.5f));
    }
}

void EndlessLeaderboardController::BackButton() {
    // The popup stack also holds this action, so a repeated call must not pop again.
    if (!root->ActiveSelf()) return;
    services.sounds.Play("Generic_Button", 0);
    root->GetAnimator()->SetBool(SHOWING, false);
    root->SetActive(false);
    services.popups.Pop(*root);
}

}  // namespace delvyn
