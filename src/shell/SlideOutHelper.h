#pragma once
// Turns the slide-out panel's animation events into the shell's steps: "HideCanvas" and
// "ShowCanvas" hide and show the top bar's lower canvas where the panel covers and uncovers it;
// "OnSlideDownFinished" and "OnSlideUpFinished" end the two slides.
#include "platform/scene/Node.h"

namespace delvyn {

class SlideOutScreenController;

class SlideOutHelper {
public:
    static constexpr const char* HIDE_CANVAS = "HideCanvas";
    static constexpr const char* SHOW_CANVAS = "ShowCanvas";
    static constexpr const char* SLIDE_DOWN_FINISHED = "OnSlideDownFinished";
    static constexpr const char* SLIDE_UP_FINISHED = "OnSlideUpFinished";

    static void Attach(Animator& panelAnimator, SlideOutScreenController& controller);
    static void HideCanvas();
    static void ShowCanvas();
};

}  // namespace delvyn
