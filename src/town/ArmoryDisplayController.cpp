/*
 * Shows one piece of gear and lets the player put it on. The constructor builds the widgets once,
 * and Setup refills them for whichever loot ID it is given, ending with the choice of whether to
 * offer the button. A tap runs EquipGear, which asks through the confirmation dialog; the
 * confirmed answer changes the player's loot and runs Setup again, so the page shows the new
 * state.
 */
#include "town/ArmoryDisplayController.h"

#include "common/TextFormat.h"
#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "profile/PlayerController.h"
#include "run/LootUtility.h"
#include "shell/PotionConfirmMenuController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

// The button's action and the dialog's answer both hold this controller's address, so it must stay
// alive and in place while either can still be called.
ArmoryDisplayController::ArmoryDisplayController(Node& parent, PlayerController& playerService,
                                                 PotionConfirmMenuController& confirmDialog)
    : players(playerService), confirm(confirmDialog) {
    root = &parent.AddChild("armoryDisplay");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    frame = &UiKit::Icon(*root, "rarityFrame", "", {640, 800});
    frame->SetPosition(0, -120);
    nameText = &UiKit::Label(*root, "nameText", "", {600, 90}, 52);
    nameText->SetPosition(0, -400);
    picture = &UiKit::Icon(*root, "picture", "", {300, 300});
    picture->SetPosition(0, -200);
    typeIcon = &UiKit::Icon(*root, "typeIcon", SWORD_PICTURE, {80, 80});
    typeIcon->SetPosition(-90, 30);
    valueText = &UiKit::Label(*root, "valueText", "", {220, 90}, 60, TextAlign::Left);
    valueText->SetPosition(60, 30);
    Node& statusNode = UiKit::Icon(*root, "statusIcon", "", {70, 70});
    statusNode.SetPosition(-230, 150);
    statusIcon.AttachTo(statusNode);
    statusText = &UiKit::Label(*root, "statusText", "", {440, 120}, 32, TextAlign::Left);
    statusText->SetPosition(40, 150);
    statusText->GetText()->SetWrapWidth(440);
    statusText->GetText()->SetColor(UiPalette::Parchment());
    equipButton = &UiKit::Button(*root, "equipButton", "EQUIP", {380, 130}, [this] { EquipGear(); });
    equipButton->SetPosition(0, 420);
}

bool ArmoryDisplayController::IsWorn() const {
    const Player* player = players.PeekPlayer();
    if (!player || !item) return false;
    // Weapon and armour IDs are compared with their own slot, so a weapon is not taken for worn
    // because the armour slot holds the same number. Anything that is not a weapon counts as
    // armour.
    return item->LootType == LootType::Weapon ? player->WeaponID == item->LootID : player->ArmorID == item->LootID;
}

void ArmoryDisplayController::Setup(int id) {
    lootID = id;
    item = AssetStorage::Instance().GetLootByID(id);
    // With no item EquipGear has nothing to put on, so the button is hidden.
    if (!item) {
        equipButton->SetActive(false);
        return;
    }
    const bool weapon = item->LootType == LootType::Weapon;
    typeIcon->GetImage()->sprite = weapon ? SWORD_PICTURE : SHIELD_PICTURE;
    valueText->GetText()->SetText(WithThousands(weapon ? item->Damage : item->Health));
    const Sprite* sprite = AssetStorage::Instance().GetSpriteByKey(item->InGameImageKey);
    // A key without a catalogue sprite is used as the sprite name itself.
    picture->GetImage()->sprite = sprite ? sprite->name : item->InGameImageKey;
    frame->GetImage()->sprite = LootUtility::Instance().GetRarityFrame(item->Rarity);
    nameText->GetText()->SetText(item->Name);
    nameText->GetText()->SetColor(LootUtility::GetRarityColor(item->Rarity));

    // StatusID 0 means no status. An ID the catalogue does not know ends in the same branch, which
    // clears the text and icon left by the item shown before.
    std::shared_ptr<const Status> status = item->StatusID != 0 ? AssetStorage::Instance().GetStatusByID(item->StatusID)
                                                               : nullptr;
    if (status) {
        statusText->GetText()->SetText(
            StatusUtility::GetStatusDescriptionByStatusTypeAndLevelWithoutColors(status->StatusType, status->Level));
        statusIcon.SetSpriteByType(status->StatusType);
    } else {
        statusText->GetText()->SetText("");
        statusIcon.RemoveStatusSprite();
    }
    equipButton->SetActive(!IsWorn());
}

void ArmoryDisplayController::EquipGear() {
    if (!item || IsWorn()) return;
    // The captured pointer keeps the gear alive until the answer comes and records which piece was
    // asked about: if the page has moved on to another piece by then, the answer is dropped.
    confirm.SetupNew(EQUIP_TEXT, ConfirmType::Confirm, [this, chosen = item] {
        // A second answer finds the item already worn and changes nothing.
        if (chosen != item || IsWorn()) return;
        players.UpdatePlayerLoot(*chosen);
        // IsWorn is now true for this piece, so setting the page up again takes the button away.
        Setup(chosen->LootID);
    });
}

const std::string& ArmoryDisplayController::ValueText() const { return valueText->GetText()->Text(); }

const std::string& ArmoryDisplayController::StatusText() const { return statusText->GetText()->Text(); }

}  // namespace delvyn
