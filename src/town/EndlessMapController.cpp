/*
 * Puts the leaderboard and help buttons on the endless zone map's frame. A tap plays the click
 * sound, then opens the matching view through the references passed to the constructor. The button
 * callbacks capture this object, so it has to stay where it is for as long as the buttons can be
 * tapped.
 */
#include "town/EndlessMapController.h"

#include "audio/SoundCues.h"
#include "town/EndlessHelpPopupController.h"
#include "town/EndlessLeaderboardController.h"
#include "town/ZoneMapController.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float BUTTON_Y = ZoneMapController::FRAME_HEIGHT * 0.5f - 80.0f;  // along the map's lower edge
constexpr float BUTTON_X = 300.0f;
}  // namespace

EndlessMapController::EndlessMapController(Node& endlessMap, EndlessLeaderboardController& board,
                                           EndlessHelpPopupController& helpPopup, SoundCues& cues)
    : leaderboard(board), help(helpPopup), sounds(cues) {
    Node& frame = RequireNode(endlessMap, "frame");
    leaderboardButton = &UiKit::Button(frame, "leaderboardButton", "LEADERBOARD", {420, 100},
                                       [this] { LeaderboardButton(); });
    // Measured about their centres, the buttons end level: the wide one at x = -240 reaches -450,
    // the small one at x = 400 reaches 450.
    leaderboardButton->SetPosition(-BUTTON_X + 60.0f, BUTTON_Y);
    helpButton = &UiKit::Button(
        frame, "helpButton", "?", {100, 100}, [this] { HelpButton(); }, UiPalette::ButtonMuted());
    helpButton->SetPosition(BUTTON_X + 100.0f, BUTTON_Y);
}

void EndlessMapController::LeaderboardButton() {
    sounds.Play("Generic_Button", 0);
    leaderboard.Setup();
}

void EndlessMapController::HelpButton() {
    sounds.Play("Generic_Button", 0);
    help.Show();
}

}  // namespace delvyn
