#pragma once
// The endless dungeon's own buttons on its zone map: the leaderboard and the help page. They sit
// in the map's frame, so the map's mask covers them until the map slides in. Owned by the town's
// endless services, with its nodes under the map.
//
//   zoneMapEndless/frame
//     leaderboardButton/label
//     helpButton/label
#include "platform/Scene.h"

namespace delvyn {

class EndlessHelpPopupController;
class EndlessLeaderboardController;
class SoundCues;

class EndlessMapController {
public:
    EndlessMapController(Node& endlessMap, EndlessLeaderboardController& leaderboard, EndlessHelpPopupController& help,
                         SoundCues& sounds);

    void LeaderboardButton();
    void HelpButton();

    Node& LeaderboardButtonNode() const { return *leaderboardButton; }
    Node& HelpButtonNode() const { return *helpButton; }

private:
    EndlessLeaderboardController& leaderboard;
    EndlessHelpPopupController& help;
    SoundCues& sounds;
    Node* leaderboardButton;
    Node* helpButton;
};

}  // namespace delvyn
