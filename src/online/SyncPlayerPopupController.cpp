/*
 * Offers to link the current player to a sign-in service. The constructor builds a button and a
 * LINKED label for each service; Show picks between them by the ids in the player record and
 * pushes the popup on the PopupStack. NoThanksButton and Press both leave through Close, which
 * hides the popup and takes it off the stack again.
 */
#include "online/SyncPlayerPopupController.h"

#include "online/GenericErrorController.h"
#include "online/PopupLayout.h"
#include "ui/PopupStack.h"
#include "platform/World.h"
#include "profile/PlayerController.h"

namespace delvyn {

namespace {

// An empty id counts as not linked, the same as an absent one.
bool IsSet(const std::optional<std::string>& field) { return field && !field->empty(); }

}  // namespace

SyncPlayerPopupController::SyncPlayerPopupController(Scene& scene, PlayerController& service, KeyValueStore& store,
                                                     GenericErrorController& popup, bool supportsApple, PopupStack& stack)
    : popups(stack), players(service), settings(store), messages(popup), appleSupported(supportsApple) {
    root = &PopupLayout::Root(scene, "syncPopup", PopupLayout::POPUP_LAYER);
    AttachTo(*root);
    PopupLayout::Background(*root);
    Node& panel = PopupLayout::Panel(*root, 900, 1100);
    PopupLayout::Label(panel, "headingText", "SYNC YOUR ACCOUNT\nKeep your progress on every device.", -400, 48);
    facebook = AddItem(panel, "facebook", "FACEBOOK", -180, [this] { FacebookButton(); });
    apple = AddItem(panel, "apple", "SIGN IN WITH APPLE", -20, [this] { AppleButton(); });
    googlePlay = AddItem(panel, "googlePlay", "GOOGLE PLAY GAMES", 140, [this] { GooglePlayButton(); });
    gameCenter = AddItem(panel, "gameCenter", "GAME CENTER", 300, {});
    PopupLayout::Button(panel, "noThanksButton", "NO THANKS", 0, 440, [this] { NoThanksButton(); });
}

SyncPlayerPopupController& SyncPlayerPopupController::Instance() { return delvyn::Instance<SyncPlayerPopupController>(); }

SyncPlayerPopupController::Item SyncPlayerPopupController::AddItem(Node& panel, const char* name, const char* label,
                                                                   float y, std::function<void()> onTap) {
    Item item;
    item.button = &PopupLayout::Button(panel, std::string(name) + "Button", label, 0, y, std::move(onTap));
    item.linked = &PopupLayout::Label(panel, std::string(name) + "Linked", std::string(label) + "\nLINKED", y, 36);
    item.linked->SetActive(false);
    return item;
}

// Being linked wins over being offered: a linked Apple account shows its label even where the
// platform lacks Apple sign-in, while an unlinked one there shows neither node.
void SyncPlayerPopupController::Item::Show(bool isLinked, bool offered) const {
    button->SetActive(offered && !isLinked);
    linked->SetActive(isLinked);
}

void SyncPlayerPopupController::Show() {
    // With no current player each service counts as not linked.
    const Player* player = players.HasCurrentPlayer() ? players.GetCurrentPlayer() : nullptr;
    facebook.Show(player && IsSet(player->FBID), true);
    apple.Show(player && IsSet(player->AppleUserID), appleSupported);
    googlePlay.Show(player && IsSet(player->PlayGamesID), true);
    gameCenter.button->SetActive(false);
    gameCenter.linked->SetActive(false);
    root->SetActive(true);
    // When the stack runs this callback, the popup leaves as if NO THANKS had been tapped, hint
    // and stored flag included.
    popups.Push(*root, [this] { NoThanksButton(); });
}

void SyncPlayerPopupController::Close() {
    root->SetActive(false);
    popups.Pop(*root);
}

bool SyncPlayerPopupController::IsShowing() const { return root->ActiveSelf(); }

void SyncPlayerPopupController::NoThanksButton() {
    // The hint is shown while the stored value is 0; writing 1 keeps later refusals silent.
    if (settings.GetInt(HAS_DENIED_SYNC) == 0) {
        messages.Show(DENIED_HINT);
        settings.SetInt(HAS_DENIED_SYNC, 1);
    }
    Close();
}

void SyncPlayerPopupController::Press(const std::function<void()>& action) {
    std::function<void()> run = action;
    // Closing has to come before the action, which may show this popup again; closing afterwards
    // would hide it. The copy keeps the action intact if the stored one is replaced while it runs.
    Close();
    if (run) run();
}

}  // namespace delvyn
