#pragma once
// One step of a guide's walk-through: what the guide says, where it and its bubble stand, whether
// the dimmed screen moves the walk on when tapped, and which screen objects (and effects) are lifted
// above the dimming so that only they take taps. Steps are values; TutorialSequences writes them
// and TutorialPopupController shows them one after another.
#include <string>
#include <vector>

#include "platform/scene/NodeHandle.h"

namespace delvyn {

struct Tutorial {
    std::vector<NodeHandle> gameObjs;   // lifted above the dimming, each taking its own taps
    std::vector<NodeHandle> particles;  // effects lifted with them
    bool isUpper = false;               // the guide stands at the upper position
    bool isBubbleUpper = false;         // the words show in the upper bubble
    std::string tutorialText = "TEST";
    bool isOverlayActive = true;  // a tap on the dimming moves the walk on
};

}  // namespace delvyn
