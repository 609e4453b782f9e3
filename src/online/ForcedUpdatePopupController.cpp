/*
 * Builds a popup with a single UPDATE button and drives it: Show makes it visible and puts it on
 * the popup stack, and the button sends the player to the store address given at construction. No
 * method of the class hides it again.
 */
#include "online/ForcedUpdatePopupController.h"

#include "common/DebugLog.h"
#include "online/PopupLayout.h"
#include "ui/PopupStack.h"
#include "platform/Web.h"
#include "platform/World.h"

namespace delvyn {

ForcedUpdatePopupController::ForcedUpdatePopupController(Scene& scene, WebOpener* opener, std::string url,
                                                         PopupStack& stack)
    : popups(stack), web(opener), appStoreUrl(std::move(url)) {
    root = &PopupLayout::Root(scene, "forcedUpdatePopup", PopupLayout::POPUP_LAYER);
    AttachTo(*root);
    PopupLayout::Background(*root);
    Node& panel = PopupLayout::Panel(*root, 900, 700);
    PopupLayout::Label(panel, "messageText", UPDATE_TEXT, -120, 48);
    PopupLayout::Button(panel, "updateButton", "UPDATE", 0, 220, [this] { GoToAppStore(); });
}

ForcedUpdatePopupController& ForcedUpdatePopupController::Instance() {
    return delvyn::Instance<ForcedUpdatePopupController>();
}

// Nothing closes it: the back key is swallowed too.
void ForcedUpdatePopupController::Show() {
    root->SetActive(true);
    popups.Push(*root, {});
}

void ForcedUpdatePopupController::GoToAppStore() {
    // The null test comes first, so a missing opener and a failed Open end the same way: one log
    // line, with the popup left up.
    if (!web || !web->Open(appStoreUrl)) AddToLog("COULD NOT OPEN THE APP STORE PAGE");
}

bool ForcedUpdatePopupController::IsShowing() const { return root->ActiveSelf(); }

}  // namespace delvyn
