/*
 * Keeps a canvas-sized, tap-blocking node in a layer above the popups and tutorials and switches
 * it on and off; calls are not counted, so one TurnOff ends any number of TurnOn calls.
 */
#include "shell/TapBlocker.h"

#include "platform/Scene.h"
#include "platform/World.h"
#include "shell/ShellDrawOrder.h"

namespace delvyn {

TapBlocker::TapBlocker(Scene& scene) : node(&scene.Root().AddChild("tapBlocker")) {
    node->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    node->SetSorting(ShellDrawOrder::TAP_BLOCKER_LAYER, 0);
    node->SetBlocksTaps(true);
    node->SetActive(false);
}

TapBlocker& TapBlocker::Instance() { return delvyn::Instance<TapBlocker>(); }

void TapBlocker::TurnOn() { node->SetActive(true); }

void TapBlocker::TurnOff() { node->SetActive(false); }

bool TapBlocker::IsOn() const { return node->ActiveSelf(); }

}  // namespace delvyn
