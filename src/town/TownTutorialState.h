#pragma once
// The town's first-time tutorial keys and the one test the portal, the plates and the zone buttons
// share: a level-1 player on the first visit (before any zone was entered) is walked through the
// portal one tutorial step at a time. The keys only move forward.
#include "platform/Settings.h"

namespace delvyn {

class TownTutorialState {
public:
    // 0 never seen; 1 the first-visit tutorial has started; 2 a zone has been entered.
    static constexpr const char* FIRST_TIME_IN_TOWN_TUTORIAL = "FIRST_TIME_IN_TOWN_TUTORIAL";
    static constexpr const char* FIRST_TIME_BACK_TUTORIAL = "FIRST_TIME_BACK_TUTORIAL";
    static constexpr int ENTERED_A_ZONE = 2;

    // The current world's player is level 1 and has not entered a zone yet.
    static bool InFirstVisit();
    static bool PlayerIsLevelOne();
    static int FirstVisitKey();
    static KeyValueStore& Settings();
};

}  // namespace delvyn
