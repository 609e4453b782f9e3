/*
 * Builds the sign-in choice once, in the constructor, and from then on only switches its nodes on
 * and off. Show decides which service buttons are visible each time the popup opens; a tap on one
 * of them goes through the matching handler in the class to Press, which closes the popup and then
 * runs the stored action.
 */
#include "online/ReturningPlayerPopupController.h"

#include "online/PopupLayout.h"
#include "platform/World.h"

namespace delvyn {

ReturningPlayerPopupController::ReturningPlayerPopupController(Scene& scene, bool supportsApple)
    : appleSupported(supportsApple) {
    root = &PopupLayout::Root(scene, "returningPlayerPopup", PopupLayout::POPUP_LAYER);
    AttachTo(*root);
    PopupLayout::Background(*root);
    Node& panel = PopupLayout::Panel(*root, 900, 1100);
    PopupLayout::Label(panel, "headingText", "WELCOME BACK!\nSign in to find your account.", -400, 48);
    PopupLayout::Button(panel, "facebookButton", "FACEBOOK", 0, -180, [this] { FacebookButton(); });
    // Kept as members because Show sets the visibility of these three one by one; Facebook and
    // Back appear and vanish with the root.
    googlePlayButton = &PopupLayout::Button(panel, "googlePlayButton", "GOOGLE PLAY GAMES", 0, -20,
                                            [this] { GooglePlayButton(); });
    appleButton = &PopupLayout::Button(panel, "appleButton", "SIGN IN WITH APPLE", 0, 140, [this] { AppleButton(); });
    gameCenterButton = &PopupLayout::Button(panel, "gameCenterButton", "GAME CENTER", 0, 300,
                                            [this] { GameCenterButton(); });
    PopupLayout::Button(panel, "backButton", "BACK", 0, 440, [this] { BackButton(); });
}

ReturningPlayerPopupController& ReturningPlayerPopupController::Instance() {
    return delvyn::Instance<ReturningPlayerPopupController>();
}

void ReturningPlayerPopupController::Show() {
    gameCenterButton->SetActive(false);
    googlePlayButton->SetActive(true);
    appleButton->SetActive(appleSupported);
    root->SetActive(true);
}

void ReturningPlayerPopupController::Close() { root->SetActive(false); }

bool ReturningPlayerPopupController::IsShowing() const { return root->ActiveSelf(); }

void ReturningPlayerPopupController::Press(const std::function<void()>& action) {
    // The action may reopen this popup, so it runs on a copy once the popup is closed.
    std::function<void()> run = action;
    Close();
    // An action nobody set is an empty std::function, and calling it would throw; such a tap just
    // closes the popup.
    if (run) run();
}

}  // namespace delvyn
