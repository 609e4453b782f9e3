#pragma once
// The hidden log panel, opened by six quick taps on the bottom bar's invisible button: it shows
// the lines added with AddToLog (newest last), and can clear them, close, open the ad SDK's own
// test screen and start the endless dungeon directly (asked of the game through ShellRequests).
// A World service.
//
//   logPanel/{titleText, logText, clearButton, closeButton, adTestButton, endlessButton}
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

class ShellRequests;

class LogPanelController : public SequenceOwner {
public:
    static constexpr size_t SHOWN_LINES = 40;
    static constexpr float REFRESH_SECONDS = 0.5f;

    LogPanelController(Scene& scene, ShellRequests& requests);
    static LogPanelController& Instance();

    void Open();
    void Close();
    void Clear();
    void Refresh();
    bool IsOpen() const { return panel->ActiveSelf(); }

    // Wired by the ad feature once the ad network has a test screen.
    std::function<void()> openAdTestScreen;

    Node& GetNode() const { return *panel; }
    const RichText& LogText() const { return *logText; }

private:
    Sequence KeepFresh();

    Node* panel;
    RichText* logText = nullptr;
};

}  // namespace delvyn
