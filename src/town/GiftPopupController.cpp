/*
 * Pays out a named gift once and shows it in a popup with a short celebration. SetupPopup does the
 * whole job in order: refuse repeats, record the claim, pay, show, then start the delayed burst.
 * The payment is made before the popup appears, so closing it early costs the player nothing.
 */
#include "town/GiftPopupController.h"

#include "audio/SoundCues.h"
#include "common/RichTextColor.h"
#include "online/PopupLayout.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "shell/NewTopBarController.h"
#include "town/RewardBurst.h"
#include "ui/PopupStack.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Lists gems before coins and leaves out zero amounts: 5 gems and 100 coins read "+5 GEMS   +100
// COINS". A gift with neither gives an empty line.
std::string RewardLine(const Gift& gift) {
    std::string line;
    if (gift.Gems > 0) line += Colorize("+" + std::to_string(gift.Gems) + " GEMS", GEM_COLOR);
    if (gift.Coins > 0)
        line += (line.empty() ? "" : "   ") + Colorize("+" + std::to_string(gift.Coins) + " COINS", COIN_COLOR);
    return line;
}
}  // namespace

GiftPopupController::GiftPopupController(Scene& scene, PopupStack& stack, PlayerController& playerService,
                                         NewTopBarController& bar, SoundCues& cues, TweenRunner& tweenRunner)
    : popups(stack), players(playerService), topBar(bar), sounds(cues), tweens(tweenRunner) {
    root = &PopupLayout::Root(scene, "giftPopup", PopupLayout::POPUP_LAYER);
    AttachTo(*root);
    PopupLayout::Background(*root);
    panel = &PopupLayout::Panel(*root, 900, 900);
    UiKit::Icon(*panel, "giftIcon", "daily_gift", {220, 220}).SetPosition(0, -270);
    titleText = &PopupLayout::Label(*panel, "titleText", TITLE_TEXT, -110, 60);
    titleText->GetText()->SetColor(UiPalette::Gold());
    messageText = &PopupLayout::Label(*panel, "messageText", "", 20, 44);
    rewardText = &PopupLayout::Label(*panel, "rewardText", "", 160, 50);
    PopupLayout::Button(*panel, "closeButton", "THANK YOU", 0, 320, [this] { ClosePopup(); });
}

GiftPopupController& GiftPopupController::Instance() { return delvyn::Instance<GiftPopupController>(); }

// Returns true only if the gift was paid and shown. Without a loaded player, or with a gift name
// already claimed, it returns false and changes nothing.
bool GiftPopupController::SetupPopup(const Gift& gift) {
    if (!players.PeekPlayer() || players.HasGiftByGiftName(gift.Name)) return false;
    messageText->GetText()->SetText(gift.Message);
    rewardText->GetText()->SetText(RewardLine(gift));
    // Recorded before paying, so that the check below can still stop the payment.
    players.AddGiftToPlayer(gift.Name);
    // A claimed list that cannot be written to could not keep this gift from coming back: no pay.
    if (!players.HasGiftByGiftName(gift.Name)) return false;
    if (gift.Gems > 0) {
        players.AddGemsToPlayer(gift.Gems);
        topBar.UpdateTownGems();
    }
    if (gift.Coins > 0) {
        players.AddCoinsToPlayer(gift.Coins);
        topBar.UpdateTownCoins();
    }
    // Keeps the gift beyond this call, because Celebrate reads it after its delay.
    shown = gift;
    root->SetActive(true);
    root->SetAsLastSibling();
    popups.Push(*root, [this] { ClosePopup(); });
    // A celebration still waiting from an earlier gift is dropped, so only the new one plays.
    StopAllSequences();
    StartSequence(Celebrate());
    return true;
}

void GiftPopupController::ClosePopup() {
    // Both the button and the popup stack can call this; the check makes a second call harmless
    // and keeps the popup from being popped twice.
    if (!root->ActiveSelf()) return;
    root->SetActive(false);
    popups.Pop(*root);
}

bool GiftPopupController::IsShowing() const { return root->ActiveSelf(); }

Sequence GiftPopupController::Celebrate() {
    co_await Wait(BURST_DELAY_SECONDS);
    const Gift& gift = *shown;
    // Gems take precedence: a gift with both gems and coins gets the gem sound and the gem burst.
    sounds.Play(gift.Gems > 0 ? "Quest_Gems" : "Quest_Coins");
    // The offset is the gift icon's position on the panel, so the burst starts from the picture.
    RewardBurst::Play(*panel, {0, -270}, gift.Gems > 0 ? "icon_gem" : "icon_coin", tweens);
}

}  // namespace delvyn
