/*
 * Connects the panel animator's four events to their steps: the two slide ends go to the
 * controller, while the canvas events look up the top bar in the current world.
 */
#include "shell/SlideOutHelper.h"

#include "platform/World.h"
#include "shell/NewTopBarController.h"
#include "shell/SlideOutScreenController.h"

namespace delvyn {

namespace {
// Null without a current world or a top bar; the canvas steps then do nothing.
NewTopBarController* TopBar() {
    World* world = World::Current();
    return world ? world->TryGet<NewTopBarController>() : nullptr;
}
}  // namespace

void SlideOutHelper::Attach(Animator& panelAnimator, SlideOutScreenController& controller) {
    panelAnimator.OnEvent(HIDE_CANVAS, [] { HideCanvas(); });
    panelAnimator.OnEvent(SHOW_CANVAS, [] { ShowCanvas(); });
    panelAnimator.OnEvent(SLIDE_DOWN_FINISHED, [&controller] { controller.OnSlideDownFinished(); });
    panelAnimator.OnEvent(SLIDE_UP_FINISHED, [&controller] { controller.OnSlideUpFinished(); });
}

void SlideOutHelper::HideCanvas() {
    if (NewTopBarController* bar = TopBar()) bar->HideBottomCanvas();
}

void SlideOutHelper::ShowCanvas() {
    if (NewTopBarController* bar = TopBar()) bar->ShowBottomCanvas();
}

}  // namespace delvyn
