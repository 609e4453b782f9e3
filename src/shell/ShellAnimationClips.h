#pragma once
// The motion of the shell's own animators, registered in the scene's clip library under their
// clip sets: the slide-out panel ("slideOut/slide_out", "slideOut/slide_in", with the events its
// helper listens for), the top bar ("topBar/slide_down", "topBar/slide_up"), the black overlay
// ("overlay/fade_in", "overlay/fade_out", "overlay/turn_off") and the bottom bar ("bottomBar/up",
// "bottomBar/down", "bottomCanvas/slide_in", "bottomCanvas/slide_out").
#include "platform/Scene.h"

namespace delvyn {

class ShellAnimationClips {
public:
    static void Register(ClipLibrary& clips);
};

}  // namespace delvyn
