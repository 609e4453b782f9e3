/*
 * Runs the equipped-gear popup: it opens it, fills its card and sends it away. Opening pushes the
 * popup on the popup stack with ClosePopup as its callback, so the button and the stack close it
 * along the same path. UpdateEquippedItem fills the card without opening anything, which lets
 * other screens refresh it. Worn gear comes from the current player's profile, while ShowItem
 * takes the item as given.
 */
#include "run/EquippedLootController.h"

#include "audio/SoundCues.h"
#include "content/AssetStorage.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "run/EquippedPopupLayout.h"
#include "ui/PopupStack.h"
#include "ui/RequireNode.h"

namespace delvyn {

// The initialisers depend on the declaration order in the class: popup is built first, then the
// button and the panel are found in it, and the card wraps the panel last.
EquippedLootController::EquippedLootController(Node& parent, SoundCues& cues, PopupStack& stack)
    : sounds(cues),
      popups(stack),
      popup(&EquippedPopupLayout::Build(parent)),
      closeButton(&RequireNode(*popup, "closeButton")),
      panel(&RequireNode(*popup, "panel")),
      card(*panel) {
    closeButton->AddButton().onTap = [this] { ClosePopup(); };
    Animator& animator = *popup->GetAnimator();
    // The node is switched off at the end of the close clip, so IsOpen stays true while the popup
    // is still sliding away.
    animator.AddEvent("close", 1.0f, "closed");
    animator.OnEvent("closed", [this] { popup->SetActive(false); });
}

EquippedLootController& EquippedLootController::Instance() { return delvyn::Instance<EquippedLootController>(); }

void EquippedLootController::ShowEquippedWeapon(LootType lootType) {
    // The popup is made active before the trigger is set, since a trigger on a hidden node would
    // wait for its next showing.
    Open();
    UpdateEquippedItem(lootType, 0, false);
    popup->GetAnimator()->SetTrigger("open");
}

void EquippedLootController::ShowItem(const Loot& item) {
    Open();
    card.ShowGear(item, "", false);
    popup->GetAnimator()->SetTrigger("open");
}

void EquippedLootController::Open() {
    sounds.Play("Paper_Slide_Down_Fast", 4);
    sounds.Play("Bag_Open", 1, 0.1f);
    popup->SetActive(true);
    popup->SetAsLastSibling();
    popups.Push(*popup, [this] { ClosePopup(); });
    // ClosePopup hid the button the last time, so each opening has to bring it back.
    closeButton->SetActive(true);
}

void EquippedLootController::ClosePopup() {
    sounds.Play("Paper_Slide_Down_Fast", 3);
    // The popup slides away on its own; taps reach the screen behind it at once.
    popups.Pop(*popup);
    // Hidden at once, so a second tap during the slide cannot run ClosePopup again.
    closeButton->SetActive(false);
    popup->GetAnimator()->SetTrigger("close");
}

void EquippedLootController::UpdateEquippedItem(LootType lootType, int currentBoost, bool isUpgrade) {
    if (lootType == LootType::Trinket) ShowTrinket();
    else ShowGear(lootType, currentBoost, isUpgrade);
}

void EquippedLootController::ShowGear(LootType lootType, int currentBoost, bool isUpgrade) {
    PlayerController& players = PlayerController::Instance();
    const Loot item = players.GetPlayerLootByType(lootType, currentBoost);
    const Player* player = players.GetCurrentPlayer();
    int shownBoost = currentBoost;
    // A boost of 0 stands for the player's own level. With DamageBoost 3, a weapon asked for at 0
    // is labelled "+3"; asked for at 4 it is labelled "+4". If the player's level is 0 too, the
    // label stays empty.
    if (shownBoost == 0 && player) shownBoost = lootType == LootType::Weapon ? player->DamageBoost : player->HealthBoost;
    card.ShowGear(item, shownBoost > 0 || currentBoost != 0 ? "+" + std::to_string(shownBoost) : "", isUpgrade);
}

void EquippedLootController::ShowTrinket() {
    const Player* player = PlayerController::Instance().GetCurrentPlayer();
    // Without a current player the pointer is null and the card is shown empty. The shared pointer
    // keeps the trinket alive while the card reads it.
    std::shared_ptr<const Trinket> trinket = player ? AssetStorage::Instance().GetTrinketByID(player->TrinketID) : nullptr;
    card.ShowTrinket(trinket.get());
}

const std::string& EquippedLootController::NameText() const { return card.NameText(); }

const std::string& EquippedLootController::BoostText() const { return card.BoostText(); }

}  // namespace delvyn
