#include "online/ForcedUpdatePopupController.h"

#include "common/DebugLog.h"
#include "online/PopupLayout.h"
#include "platform/Web.h"
#include "platform/World.h"

namespace delvyn {

ForcedUpdatePopupController::ForcedUpdatePopupController(Scene& scene, WebOpener* opener, std::string url)
    : web(opener), appStoreUrl(std::move(url)) {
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

void ForcedUpdatePopupController::Show() { root->SetActive(true); }

void ForcedUpdatePopupController::GoToAppStore() {
    if (!web || !web->Open(appStoreUrl)) AddToLog("COULD NOT OPEN THE APP STORE PAGE");
}

bool ForcedUpdatePopupController::IsShowing() const { return root->ActiveSelf(); }

}  // namespace delvyn
