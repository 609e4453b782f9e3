/*
 * Switches one prebuilt node tree on and off, so the root's active flag is the sole record of
 * whether the popup is up. Showing also starts a short timed sequence that leads to the
 * celebration.
 */
#include "online/OneYearPopupController.h"

#include "online/PopupLayout.h"
#include "platform/World.h"

namespace delvyn {

OneYearPopupController::OneYearPopupController(Scene& scene) {
    root = &PopupLayout::Root(scene, "oneYearPopup", PopupLayout::POPUP_LAYER);
    AttachTo(*root);
    PopupLayout::Background(*root);
    panel = &PopupLayout::Panel(*root, 900, 700);
    PopupLayout::Label(*panel, "messageText", ANNIVERSARY_TEXT, -120, 52);
    PopupLayout::Button(*panel, "closeButton", "CLOSE", 0, 220, [this] { HidePopup(); });
}

OneYearPopupController& OneYearPopupController::Instance() { return delvyn::Instance<OneYearPopupController>(); }

void OneYearPopupController::ShowPopup() {
    root->SetActive(true);
    StartSequence(Celebrate());
}

void OneYearPopupController::HidePopup() { root->SetActive(false); }

bool OneYearPopupController::IsShowing() const { return root->ActiveSelf(); }

Sequence OneYearPopupController::Celebrate() {
    co_await Wait(CELEBRATION_DELAY_SECONDS);
    // Stays empty until SetCelebration is called, and calling an empty std::function throws.
    if (celebrate) celebrate(*panel);
}

}  // namespace delvyn
