#include "run/EquippedLootController.h"

#include "audio/SoundCues.h"
#include "content/AssetStorage.h"
#include "content/StatusSpriteController.h"
#include "content/StatusUtility.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "run/EquippedPopupLayout.h"
#include "run/LootUtility.h"
#include "run/RunColors.h"
#include "run/RunHooks.h"
#include "ui/RequireNode.h"

namespace delvyn {

EquippedLootController::EquippedLootController(Node& parent, SoundCues& cues)
    : sounds(cues),
      popup(&EquippedPopupLayout::Build(parent)),
      background(&RequireNode(*popup, "background")),
      closeButton(&RequireNode(*popup, "closeButton")),
      panel(&RequireNode(*popup, "panel")),
      badge(RequireNode(*popup, "panel/badge")) {
    closeButton->AddButton().onTap = [this] { ClosePopup(); };
    statusIcon.AttachTo(RequireNode(*panel, "statusIcon"));
    Animator& animator = *popup->GetAnimator();
    animator.AddEvent("close", 1.0f, "closed");
    animator.OnEvent("closed", [this] { popup->SetActive(false); });
}

EquippedLootController& EquippedLootController::Instance() { return delvyn::Instance<EquippedLootController>(); }

void EquippedLootController::ShowEquippedWeapon(LootType lootType) {
    sounds.Play("Paper_Slide_Down_Fast", 4);
    sounds.Play("Bag_Open", 1, 0.1f);
    popup->SetActive(true);
    popup->SetAsLastSibling();
    background->SetBlocksTaps(true);
    closeButton->SetActive(true);
    UpdateEquippedItem(lootType, 0, false);
    popup->GetAnimator()->SetTrigger("open");
}

void EquippedLootController::ClosePopup() {
    sounds.Play("Paper_Slide_Down_Fast", 3);
    background->SetBlocksTaps(false);
    closeButton->SetActive(false);
    popup->GetAnimator()->SetTrigger("close");
}

void EquippedLootController::UpdateEquippedItem(LootType lootType, int currentBoost, bool isUpgrade) {
    if (lootType == LootType::Trinket) ShowTrinket();
    else ShowGear(lootType, currentBoost, isUpgrade);
}

void EquippedLootController::ShowPicture(const std::string& key) {
    const Sprite* sprite = key.empty() ? nullptr : AssetStorage::Instance().GetSpriteByKey(key);
    RequireImage(*panel, "picture").sprite = sprite ? sprite->name : key;
}

void EquippedLootController::ShowGear(LootType lootType, int currentBoost, bool isUpgrade) {
    PlayerController& players = PlayerController::Instance();
    const Loot item = players.GetPlayerLootByType(lootType, currentBoost);
    const Player* player = players.GetCurrentPlayer();

    Node& name = RequireNode(*panel, "nameText");
    name.SetPosition(EquippedPopupLayout::NAME_POSITION);
    name.GetText()->SetText(item.Name);
    name.GetText()->SetColor(LootUtility::GetRarityColor(item.Rarity));
    RequireImage(*panel, "rarityFrame").sprite = LootUtility::Instance().GetRarityFrame(item.Rarity);

    int shownBoost = currentBoost;
    if (shownBoost == 0 && player) shownBoost = lootType == LootType::Weapon ? player->DamageBoost : player->HealthBoost;
    RequireText(*panel, "boostText").SetText(shownBoost > 0 || currentBoost != 0 ? "+" + std::to_string(shownBoost) : "");
    ShowPicture(item.InGameImageKey);

    const int value = lootType == LootType::Weapon ? item.Damage : item.Health;
    if (isUpgrade) {
        badge.Setup(lootType, value, Comparing::Positive);
        return;
    }
    RequireNode(*panel, "descriptionText").SetActive(false);
    RequireNode(*panel, "functionalDescriptionText").SetActive(false);
    Node& statusText = RequireNode(*panel, "statusText");
    std::shared_ptr<const Status> status =
        item.StatusID > 0 ? AssetStorage::Instance().GetStatusByID(item.StatusID) : nullptr;
    if (status) {
        statusIcon.SetSpriteByType(status->StatusType);
        statusText.SetActive(true);
        statusText.GetText()->SetText(
            StatusUtility::GetStatusDescriptionByStatusTypeAndLevel(status->StatusType, status->Level));
    } else {
        statusIcon.RemoveStatusSprite();
        statusText.SetActive(false);
    }
    badge.Setup(lootType, value, Comparing::Same);
}

void EquippedLootController::ShowTrinket() {
    const Player* player = PlayerController::Instance().GetCurrentPlayer();
    std::shared_ptr<const Trinket> trinket = player ? AssetStorage::Instance().GetTrinketByID(player->TrinketID) : nullptr;
    Node& name = RequireNode(*panel, "nameText");
    name.SetPosition(EquippedPopupLayout::TRINKET_NAME_POSITION);
    name.GetText()->SetText(trinket ? trinket->Name : "");
    name.GetText()->SetColor(RunColors::WHITE);
    RequireImage(*panel, "rarityFrame").sprite = LootUtility::Instance().GetRarityFrame(Rarity::Mythic);
    RequireText(*panel, "boostText").SetText("");
    ShowPicture(trinket ? trinket->InGameImageKey : "");
    statusIcon.RemoveStatusSprite();
    RequireNode(*panel, "statusText").SetActive(false);
    badge.Hide();
    Node& description = RequireNode(*panel, "descriptionText");
    description.SetActive(true);
    description.GetText()->SetText(trinket ? trinket->Description : "");
    Node& functional = RequireNode(*panel, "functionalDescriptionText");
    functional.SetActive(true);
    functional.GetText()->SetText(trinket ? trinket->FunctionalDescription : "");
}

const std::string& EquippedLootController::NameText() const { return RequireText(*panel, "nameText").Text(); }

const std::string& EquippedLootController::BoostText() const { return RequireText(*panel, "boostText").Text(); }

}  // namespace delvyn
