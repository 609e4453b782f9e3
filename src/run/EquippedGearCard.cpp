/*
 * Fills the nodes of one gear card from an item or a trinket. Both kinds share the same nodes, so
 * each fill also undoes what the other one changed: name position, name colour, description texts
 * and status line. The nodes are looked up by name on each call, and those names must match the
 * ones EquippedPopupLayout::BuildCard gives them.
 */
#include "run/EquippedGearCard.h"

#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "content/Trinket.h"
#include "platform/Scene.h"
#include "run/EquippedPopupLayout.h"
#include "run/LootUtility.h"
#include "run/RunColors.h"
#include "ui/RequireNode.h"

namespace delvyn {

EquippedGearCard::EquippedGearCard(Node& cardNode) : card(&cardNode), badge(RequireNode(cardNode, "badge")) {
    statusIcon.AttachTo(RequireNode(*card, "statusIcon"));
}

void EquippedGearCard::ShowPicture(const std::string& key) {
    // An empty key skips the lookup and clears the picture's sprite name. A key without a stored
    // sprite is used as the sprite name itself.
    const Sprite* sprite = key.empty() ? nullptr : AssetStorage::Instance().GetSpriteByKey(key);
    RequireImage(*card, "picture").sprite = sprite ? sprite->name : key;
}

void EquippedGearCard::ShowGear(const Loot& item, const std::string& boostText, bool isUpgrade) {
    Node& name = RequireNode(*card, "nameText");
    name.SetPosition(EquippedPopupLayout::NAME_POSITION);
    name.GetText()->SetText(item.Name);
    name.GetText()->SetColor(LootUtility::GetRarityColor(item.Rarity));
    RequireImage(*card, "rarityFrame").sprite = LootUtility::Instance().GetRarityFrame(item.Rarity);
    RequireText(*card, "boostText").SetText(boostText);
    ShowPicture(item.InGameImageKey);

    // Whatever is not a weapon shows its health: a weapon with Damage 12 shows 12, an armor with
    // Health 30 shows 30.
    const int value = item.LootType == LootType::Weapon ? item.Damage : item.Health;
    // An upgrade stops here, so the status line and the descriptions stay as the last full fill
    // left them.
    if (isUpgrade) {
        badge.Setup(item.LootType, value, Comparing::Positive);
        return;
    }
    RequireNode(*card, "descriptionText").SetActive(false);
    RequireNode(*card, "functionalDescriptionText").SetActive(false);
    Node& statusText = RequireNode(*card, "statusText");
    // An ID of 0 or less means the item has no status. A lookup that finds nothing ends in the
    // same branch, with the icon removed and the line hidden.
    std::shared_ptr<const Status> status = item.StatusID > 0 ? AssetStorage::Instance().GetStatusByID(item.StatusID)
                                                             : nullptr;
    if (status) {
        statusIcon.SetSpriteByType(status->StatusType);
        statusText.SetActive(true);
        statusText.GetText()->SetText(
            StatusUtility::GetStatusDescriptionByStatusTypeAndLevel(status->StatusType, status->Level));
    } else {
        statusIcon.RemoveStatusSprite();
        statusText.SetActive(false);
    }
    badge.Setup(item.LootType, value, Comparing::Same);
}

void EquippedGearCard::ShowTrinket(const Trinket* trinket) {
    Node& name = RequireNode(*card, "nameText");
    // The name moves down to about where gear shows its status line (y 120 against 110), which is
    // why that line is hidden below. ShowGear moves the name back.
    name.SetPosition(EquippedPopupLayout::TRINKET_NAME_POSITION);
    name.GetText()->SetText(trinket ? trinket->Name : "");
    name.GetText()->SetColor(RunColors::WHITE);
    // The frame is fixed, as no rarity is read from the trinket; with null the frame stays and the
    // texts are empty.
    RequireImage(*card, "rarityFrame").sprite = LootUtility::Instance().GetRarityFrame(Rarity::Mythic);
    RequireText(*card, "boostText").SetText("");
    ShowPicture(trinket ? trinket->InGameImageKey : "");
    statusIcon.RemoveStatusSprite();
    RequireNode(*card, "statusText").SetActive(false);
    badge.Hide();
    Node& description = RequireNode(*card, "descriptionText");
    description.SetActive(true);
    description.GetText()->SetText(trinket ? trinket->Description : "");
    Node& functional = RequireNode(*card, "functionalDescriptionText");
    functional.SetActive(true);
    functional.GetText()->SetText(trinket ? trinket->FunctionalDescription : "");
}

Node& EquippedGearCard::Picture() const { return RequireNode(*card, "picture"); }

const std::string& EquippedGearCard::NameText() const { return RequireText(*card, "nameText").Text(); }

const std::string& EquippedGearCard::BoostText() const { return RequireText(*card, "boostText").Text(); }

}  // namespace delvyn
