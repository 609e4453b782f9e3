/*
 * Runs a black sheet the size of the canvas that moves between a front and a back drawing order,
 * and moves the shell's bars for other code. Fading in raises the sheet before it darkens; fading
 * out keeps it in front until a delayed sequence lowers it, and raising it again cancels that
 * sequence. The bar methods look up their controller at each call and do nothing without it.
 */
#include "shell/MainOverlayController.h"

#include "platform/World.h"
#include "shell/MainBottomBarController.h"
#include "shell/NewTopBarController.h"
#include "shell/ShellDrawOrder.h"
#include "ui/UiKit.h"

namespace delvyn {

namespace {
template <class T>
T* Find() {
    World* world = World::Current();
    return world ? world->TryGet<T>() : nullptr;
}
}  // namespace

// The animator is made from the overlay node, so overlay must stay declared before anim: members
// are initialised in the order of their declaration.
MainOverlayController::MainOverlayController(Node& shellRoot)
    : overlay(&shellRoot.AddChild("mainOverlay")), anim(&overlay->AddAnimator()) {
    overlay->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    overlay->AddImage(UiKit::RECT).tint = Color::Black();
    overlay->SetOpacity(0.0f);
    overlay->SetSorting(ShellDrawOrder::SHELL_LAYER, ShellDrawOrder::OVERLAY_BACK);
    anim->SetClipSet("overlay");
}

MainOverlayController& MainOverlayController::Instance() { return delvyn::Instance<MainOverlayController>(); }

bool MainOverlayController::InFront() const { return overlay->Order() == ShellDrawOrder::OVERLAY_FRONT; }

void MainOverlayController::MoveToFront() {
    StopAllSequences();  // a pending move to the back no longer applies
    overlay->SetSorting(ShellDrawOrder::SHELL_LAYER, ShellDrawOrder::OVERLAY_FRONT);
}

void MainOverlayController::MoveToBack() {
    overlay->SetSorting(ShellDrawOrder::SHELL_LAYER, ShellDrawOrder::OVERLAY_BACK);
}

void MainOverlayController::FadeInBlackOverlay() {
    MoveToFront();
    overlay->SetBlocksTaps(true);
    anim->SetTrigger("fade_in");
}

void MainOverlayController::FadeOutBlackOverlay() {
    overlay->SetBlocksTaps(false);
    anim->SetTrigger("fade_out");
    // Restarts the delay, so two fade-outs in a row leave one pending move to the back, timed from
    // the later call.
    StopAllSequences();
    StartSequence(MoveToBackLater());
}

Sequence MainOverlayController::MoveToBackLater() {
    co_await Wait(MOVE_BACK_SECONDS);
    MoveToBack();
}

// Leaves tap blocking as the last fade or reset set it; only FadeInBlackOverlay turns it on.
void MainOverlayController::TurnOnBlackOverlay() {
    MoveToFront();
    overlay->SetActive(true);
}

void MainOverlayController::TurnOffBlackOverlay() {
    MoveToBack();
    // Clear, so that turned on again it fades in rather than showing its old darkness at once.
    anim->Play("turn_off");
    overlay->SetActive(false);
}

// Unlike TurnOffBlackOverlay, keeps the node active and its drawing order unchanged.
void MainOverlayController::ResetBlackOverlay() {
    overlay->SetBlocksTaps(false);
    anim->SetTrigger("turn_off");
}

void MainOverlayController::SlideDownBottomBar() {
    if (auto* bottom = Find<MainBottomBarController>()) bottom->SlideDown();
}

void MainOverlayController::SlideUpBottomBar() {
    if (auto* bottom = Find<MainBottomBarController>()) bottom->SlideUp();
}

void MainOverlayController::ResetBottomBar() {
    if (auto* bottom = Find<MainBottomBarController>()) {
        bottom->SlideCanvasDown();
        bottom->SlideDown();
    }
}

void MainOverlayController::SlideDownCanvas() {
    if (auto* bottom = Find<MainBottomBarController>()) bottom->SlideCanvasDown();
}

void MainOverlayController::Setup() {
    ResetBlackOverlay();
    auto* bottom = Find<MainBottomBarController>();
    if (bottom) bottom->GetNode().SetActive(true);
    if (auto* top = Find<NewTopBarController>()) {
        // The values and layout are in place before the slide is triggered, so the bar comes down
        // already showing the town.
        top->SetupTownTopBar(false);
        top->SlideDownTopBar();
    }
    if (bottom) {
        // Closing the drawer first also puts the button's label back to GEAR. SlideUp has to come
        // last, because UpdateCombatInfo shows the trinket button and SlideUp replaces it with the
        // combat button.
        bottom->SlideCanvasDown();
        bottom->UpdateCombatInfo();
        bottom->SlideUp();
    }
}

}  // namespace delvyn
