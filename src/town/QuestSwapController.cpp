/*
 * Builds the swap popup once, hidden, and shows it again for each request. Setup remembers the
 * board and puts the popup on the stack; the two swap buttons then call that board, which does the
 * actual exchange. The advertisement route closes the popup first, while the gem route leaves it
 * open until the dialog's callback has run.
 */
#include "town/QuestSwapController.h"

#include <string>

#include "audio/SoundCues.h"
#include "common/RichTextColor.h"
#include "platform/Scene.h"
#include "profile/PlayerController.h"
#include "shell/PotionConfirmMenuController.h"
#include "town/QuestMenuController.h"
#include "ui/PopupStack.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

QuestSwapController::QuestSwapController(Node& parent, PopupStack& stack, PlayerController& playerService,
                                         PotionConfirmMenuController& dialog, SoundCues& cues)
    : popups(stack), players(playerService), confirm(dialog), sounds(cues) {
    root = &UiKit::Screen(parent, "questSwapPopup");
    Node& shade = root->AddChild("shade");
    shade.SetSize(root->Size());
    shade.AddImage(UiKit::RECT).tint = Color{0.0f, 0.0f, 0.0f, 0.6f};
    shade.AddButton({});  // taps beside the panel stop here
    Node& panel = UiKit::Panel(*root, "panel", {820, 720}, UiPalette::PanelDark());
    UiKit::Label(panel, "titleText", "SWAP THIS QUEST\nFOR A NEW ONE?", {720, 200}, 52).SetPosition(0, -220);
    UiKit::Button(panel, "watchAdButton", "WATCH AN AD", {560, 120}, [this] { OnWatchAdClick(); }).SetPosition(0, -30);
    UiKit::Button(panel, "gemButton", Colorize(std::to_string(SWAP_GEMS) + " GEMS", GEM_COLOR), {560, 120}, [this] {
        OnGemClick();
    }).SetPosition(0, 130);
    UiKit::Button(
        panel, "closeButton", "CLOSE", {300, 100}, [this] { ExitPopup(); }, UiPalette::ButtonMuted())
        .SetPosition(0, 280);
    root->SetActive(false);
}

// The price comes from SWAP_GEMS, as do the button's label and the balance test, so changing the
// constant changes all three.
std::string QuestSwapController::SwapQuestion() {
    return "Are you sure you want to use \n <color=#A4B5FF>" + std::to_string(SWAP_GEMS) +
           " GEMS</color> to swap this quest?";
}

void QuestSwapController::Setup(QuestMenuController& qMenu) {
    menu = &qMenu;
    root->SetActive(true);
    root->SetAsLastSibling();
    // The stack gets ExitPopup as its way to close the popup, so both routes leave the same state.
    popups.Push(*root, [this] { ExitPopup(); });
}

void QuestSwapController::ExitPopup() {
    // Closing a popup that is already hidden does nothing, so the stack is not popped twice for
    // one Setup.
    if (!root->ActiveSelf()) return;
    root->SetActive(false);
    popups.Pop(*root);
}

bool QuestSwapController::IsOpen() const { return root->ActiveInHierarchy(); }

void QuestSwapController::OnWatchAdClick() {
    sounds.Play("Generic_Button");
    ExitPopup();
    // ExitPopup keeps the menu pointer, so the board can still be called after the popup has gone.
    if (menu) menu->CallRewardedAd();
}

void QuestSwapController::OnGemClick() {
    sounds.Play("Generic_Button");
    const Player* player = players.PeekPlayer();
    // No player counts as too few gems. With a price of 10, a player holding 9 gets the notice and
    // one holding exactly 10 gets the question.
    if (!player || player->Gems < SWAP_GEMS) {
        confirm.SetupNew("", ConfirmType::TakeToShop, {});
        return;
    }
    confirm.SetupNew(SwapQuestion(), ConfirmType::Confirm, [this] {
        if (menu) menu->ReplaceQuest(true);
        ExitPopup();
    });
}

}  // namespace delvyn
