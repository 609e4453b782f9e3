/*
 * Shows one message at a time in a single text node, in a closable or a blocking form. Show and
 * ShowBlockScreen both end in Open, which replaces the text and activates the popup. The
 * `blocking` flag is never cleared once set, and Show and Close both test it before doing
 * anything.
 */
#include "online/GenericErrorController.h"

#include "online/PopupLayout.h"
#include "platform/World.h"

namespace delvyn {

GenericErrorController::GenericErrorController(Scene& scene) {
    root = &PopupLayout::Root(scene, "messagePopup", PopupLayout::MESSAGE_LAYER);
    AttachTo(*root);
    background = &PopupLayout::Background(*root, [this] { Close(); });
    Node& panel = PopupLayout::Panel(*root, 900, 560);
    messageText = &PopupLayout::Label(panel, "messageText", "", 0, 44);
}

GenericErrorController& GenericErrorController::Instance() { return delvyn::Instance<GenericErrorController>(); }

void GenericErrorController::Show(const std::string& errorMessage) {
    if (blocking) return;
    background->GetButton()->interactable = true;
    Open(errorMessage);
}

// Does not test `blocking` itself, so a second block screen replaces the text of the first.
void GenericErrorController::ShowBlockScreen(const std::string& errorMessage) {
    blocking = true;
    // Still swallows taps (nothing below can be reached), but no longer closes the popup.
    background->GetButton()->interactable = false;
    Open(errorMessage);
}

void GenericErrorController::Close() {
    // Tested here as well as on the button, so a direct call cannot dismiss a block screen either.
    if (blocking) return;
    root->SetActive(false);
}

bool GenericErrorController::IsShowing() const { return root->ActiveSelf(); }

std::string GenericErrorController::Message() const { return messageText->GetText()->Text(); }

void GenericErrorController::Open(const std::string& errorMessage) {
    messageText->GetText()->SetText(errorMessage);
    root->SetActive(true);
}

}  // namespace delvyn
