#pragma once
// Where the shell's screen objects draw. Screens (landing, town, dungeon, endless) draw in layer 0;
// the shell's bars and panel share one layer above them and are ordered inside it; popups,
// tutorials, the tap blocker and the log panel each take a layer of their own above that.
namespace delvyn {

struct ShellDrawOrder {
    static constexpr int SCREEN_LAYER = 0;

    static constexpr int SHELL_LAYER = 100;
    static constexpr int OVERLAY_BACK = 99;    // the black overlay behind the panel once faded out
    static constexpr int OVERLAY_FRONT = 101;  // ... and in front while it fades in
    static constexpr int SLIDE_OUT = 102;
    static constexpr int BOTTOM_BAR = 103;
    static constexpr int TOP_BAR = 104;
    static constexpr int ON_TOP_ANIMATIONS = 110;

    static constexpr int POPUP_LAYER = 200;  // message popups, the confirmation dialog
    static constexpr int SETTINGS_LAYER = 250;
    static constexpr int TUTORIAL_LAYER = 300;
    static constexpr int TAP_BLOCKER_LAYER = 400;
    static constexpr int LOG_PANEL_LAYER = 900;
};

}  // namespace delvyn
