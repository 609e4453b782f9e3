#pragma once
// The campaign's defeat and fled panels, built again over the endless table's own "playerDeath"
// and "fled" nodes: an attempt ends with the same presentation as a run. Owned by the endless
// services.
#include "run/DungeonFledController.h"
#include "run/PlayerDeathController.h"

namespace delvyn {

struct RunEvents;
class PopupStack;
class SoundCues;

struct EndlessEndingPanels {
    EndlessEndingPanels(Node& screen, RunEvents& events, SoundCues& sounds, PopupStack& popups);

    PlayerDeathController death;
    DungeonFledController fled;
};

}  // namespace delvyn
