/*
 * Builds the log panel hidden and fills its text from the shared DebugLog. Opening shows the
 * panel, fills it and starts a sequence that refills it every half second; closing stops that
 * sequence and hides the panel. The buttons call these same methods or go out through the ad test
 * hook and the shell requests.
 */
#include "shell/LogPanelController.h"

#include <algorithm>

#include "common/DebugLog.h"
#include "platform/EmptyHook.h"
#include "platform/World.h"
#include "shell/ShellDrawOrder.h"
#include "shell/ShellRequests.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float LOG_TOP = -720.0f;
constexpr float LOG_HEIGHT = 1400.0f;
// Tags in a log line are shown as written, not applied.
std::string Escape(const std::string& line) {
    std::string out;
    for (char c : line) {
        // Replacing the opening bracket is enough, because a '>' left on its own starts no tag.
        if (c == '<') out += "\xE2\x80\xB9";  // a look-alike angle, so no tag is parsed
        else out += c;
    }
    return out;
}
}  // namespace

LogPanelController::LogPanelController(Scene& scene, ShellRequests& requests)
    : panel(&UiKit::Panel(scene.Root(), "logPanel", {1040, 1700}, {0.05f, 0.05f, 0.07f, 0.96f})) {
    panel->SetSorting(ShellDrawOrder::LOG_PANEL_LAYER, 0);
    panel->SetBlocksTaps(true);
    Node& title = UiKit::Label(*panel, "titleText", "LOG", {900, 80}, 52);
    title.SetPosition(0, -780);
    title.GetText()->SetColor(UiPalette::Gold());
    Node& text = UiKit::Label(*panel, "logText", "", {980, LOG_HEIGHT}, 26, TextAlign::Left);
    text.SetPosition(0, LOG_TOP + LOG_HEIGHT * 0.5f);
    logText = text.GetText();
    const Vec2 buttonSize{230, 100};
    UiKit::Button(*panel, "clearButton", "CLEAR", buttonSize, [this] { Clear(); }).SetPosition(-375, 760);
    UiKit::Button(
        *panel, "adTestButton", "AD TEST", buttonSize,
        [this] {
            if (openAdTestScreen) openAdTestScreen();
            else ReportEmptyHook("LogPanelController::openAdTestScreen");
        },
        UiPalette::ButtonMuted())
        .SetPosition(-125, 760);
    UiKit::Button(
        *panel, "endlessButton", "ENDLESS", buttonSize,
        [this, &requests] {
            // Closed first, so the panel and its refreshing are gone before the endless run is
            // asked for.
            Close();
            requests.StartEndless();
        },
        UiPalette::ButtonMuted())
        .SetPosition(125, 760);
    UiKit::Button(*panel, "closeButton", "CLOSE", buttonSize, [this] { Close(); }).SetPosition(375, 760);
    panel->SetActive(false);
}

LogPanelController& LogPanelController::Instance() { return delvyn::Instance<LogPanelController>(); }

void LogPanelController::Open() {
    panel->SetActive(true);
    Refresh();
    // Ends an earlier refresh loop, so opening a panel that is already open does not leave two of
    // them running.
    StopAllSequences();
    StartSequence(KeepFresh());
}

void LogPanelController::Close() {
    StopAllSequences();
    panel->SetActive(false);
}

void LogPanelController::Clear() {
    if (DebugLog* log = DebugLog::Instance()) log->Clear();
    Refresh();
}

void LogPanelController::Refresh() {
    DebugLog* log = DebugLog::Instance();
    std::string text;
    if (log) {
        const auto& lines = log->Lines();
        // Picks the newest 40 lines: with 100 lines the first shown is index 60, with 40 or fewer
        // it is 0. The sizes are compared before subtracting because an unsigned result below zero
        // would wrap to a huge index.
        const size_t first = lines.size() > SHOWN_LINES ? lines.size() - SHOWN_LINES : 0;
        for (size_t i = first; i < lines.size(); ++i) {
            if (!text.empty()) text += '\n';
            text += Escape(lines[i]);
        }
    }
    logText->SetText(text);
    // Lines start under the title and grow downwards.
    Node* node = panel->FindChild("logText");
    // The text has to be set before it is measured. A log 300 units tall gets its centre at -720 +
    // 150 = -570, which keeps its top at -720; a taller one than 1400 is held to 1400.
    const float height = std::min(LOG_HEIGHT, logText->PreferredHeight());
    node->SetSize(node->Size().x, height);
    node->SetPosition(0, LOG_TOP + height * 0.5f);
}

Sequence LogPanelController::KeepFresh() {
    // Has no end of its own: it runs until StopAllSequences is called, as Close does. Waiting in
    // real time keeps the refresh rate apart from the chosen game speed.
    while (true) {
        co_await WaitRealtime(REFRESH_SECONDS);
        Refresh();
    }
}

}  // namespace delvyn
