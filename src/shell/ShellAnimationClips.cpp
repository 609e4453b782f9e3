/*
 * Builds the shell's keyframe clips and registers them under "clip set/name" keys. The panel's two
 * slides are fixed clips that carry events; the moves of the bars and bottom canvas and the
 * overlay's fades are registered as functions that build a clip from the node's present state. The
 * panel's events drive SlideOutHelper, and through it the controller's slide-end steps, so both
 * sides share the helper's name constants.
 */
#include "shell/ShellAnimationClips.h"

#include "shell/MainBottomBarController.h"
#include "shell/MainOverlayController.h"
#include "shell/NewTopBarController.h"
#include "shell/SlideOutHelper.h"
#include "shell/SlideOutScreenController.h"

namespace delvyn {

namespace {

AnimationClip MoveY(float seconds, float from, float to, Ease ease) {
    AnimationClip clip(seconds);
    clip.Track(TweenProperty::PositionY, {{0.0f, from}, {seconds, to, ease}});
    return clip;
}

// A fade that starts wherever the node's opacity is.
AnimationClip FadeFrom(const Node& node, float seconds, float to) {
    AnimationClip clip(seconds);
    // A fade that cuts into another goes on without a jump: taken over at opacity 0.3, it runs
    // from 0.3 to the target, still over the full time.
    clip.Track(TweenProperty::Opacity, {{0.0f, node.Opacity()}, {seconds, to, Ease::OutQuad}});
    return clip;
}

// A move that starts wherever the node is.
AnimationClip MoveYFrom(const Node& node, float seconds, float to, Ease ease) {
    return MoveY(seconds, node.Position().y, to, ease);
}

}  // namespace

void ShellAnimationClips::Register(ClipLibrary& clips) {
    using Slide = SlideOutScreenController;
    AnimationClip down = MoveY(Slide::SLIDE_DOWN_SECONDS, Slide::UP_Y, Slide::DOWN_Y, Ease::OutCubic);
    // The finish events sit at 1.0 although the clips last 0.5 and 0.4 seconds, so positions read
    // as fractions of the clip: the canvas hides about 0.175 seconds into the drop. Without the
    // finish event OnSlideDownFinished would not run and the tap blocker would stay on.
    down.Event(0.35f, SlideOutHelper::HIDE_CANVAS).Event(1.0f, SlideOutHelper::SLIDE_DOWN_FINISHED);
    clips.Register("slideOut/slide_out", down);
    AnimationClip up = MoveY(Slide::SLIDE_UP_SECONDS, Slide::DOWN_Y, Slide::UP_Y, Ease::InCubic);
    up.Event(0.6f, SlideOutHelper::SHOW_CANVAS).Event(1.0f, SlideOutHelper::SLIDE_UP_FINISHED);
    clips.Register("slideOut/slide_in", up);

    using Top = NewTopBarController;
    clips.Register("topBar/slide_down",
                   [](const Node& node) { return MoveYFrom(node, Top::SLIDE_SECONDS, Top::DOWN_Y, Ease::OutBack); });
    clips.Register("topBar/slide_up",
                   [](const Node& node) { return MoveYFrom(node, Top::SLIDE_SECONDS, Top::UP_Y, Ease::InQuad); });

    using Overlay = MainOverlayController;
    clips.Register("overlay/fade_in",
                   [](const Node& node) { return FadeFrom(node, Overlay::FADE_SECONDS, Overlay::OPACITY); });
    clips.Register("overlay/fade_out", [](const Node& node) { return FadeFrom(node, Overlay::FADE_SECONDS, 0.0f); });
    // A zero-length clip with a single key: the opacity goes to 0 with no fade.
    AnimationClip off(0.0f);
    off.Track(TweenProperty::Opacity, {{0.0f, 0.0f}});
    clips.Register("overlay/turn_off", off);

    using Bottom = MainBottomBarController;
    clips.Register("bottomBar/up",
                   [](const Node& node) { return MoveYFrom(node, Bottom::SLIDE_SECONDS, Bottom::UP_Y, Ease::OutQuad); });
    clips.Register("bottomBar/down",
                   [](const Node& node) { return MoveYFrom(node, Bottom::SLIDE_SECONDS, Bottom::DOWN_Y, Ease::InQuad); });
    clips.Register("bottomCanvas/slide_in", [](const Node& node) {
        return MoveYFrom(node, Bottom::SLIDE_SECONDS, Bottom::CANVAS_OPEN_Y, Ease::OutBack);
    });
    clips.Register("bottomCanvas/slide_out", [](const Node& node) {
        return MoveYFrom(node, Bottom::SLIDE_SECONDS, Bottom::CANVAS_CLOSED_Y, Ease::InQuad);
    });
}

}  // namespace delvyn
