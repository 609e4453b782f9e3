/*
 * Builds one gear tile and switches it between a locked and a seen look. Setup reads the catalogue
 * and the player again on each call, so it must run again for a newly seen item to show.
 */
#include "town/ArmoryTileController.h"

#include "content/AssetStorage.h"
#include "profile/PlayerController.h"
#include "run/LootUtility.h"
#include "ui/UiKit.h"

namespace delvyn {

ArmoryTileController::ArmoryTileController(Node& parent, int id, PlayerController& playerService,
                                           std::function<void(int)> onTap)
    : lootID(id), players(playerService) {
    root = &parent.AddChild("tile" + std::to_string(lootID));
    root->SetSize(SIZE, SIZE);
    root->AddButton([this, tap = std::move(onTap)] {
        // The callback may be empty; a tap then does nothing.
        if (tap) tap(lootID);
    });
    frame = &UiKit::Icon(*root, "rarityFrame", LOCKED_FRAME, {SIZE, SIZE});
    picture = &UiKit::Icon(*root, "picture", "", {SIZE * 0.72f, SIZE * 0.72f});
    lockIcon = &UiKit::Icon(*root, "lockIcon", LOCK_PICTURE, {SIZE * 0.5f, SIZE * 0.5f});
}

void ArmoryTileController::Setup() {
    std::shared_ptr<const Loot> item = AssetStorage::Instance().GetLootByID(lootID);
    // An item missing from the catalogue counts as unseen, even if the player has a record of it.
    // A true value therefore also promises that item is not null, which the code after the early
    // return relies on.
    seen = item && players.HasSeenEquipByID(lootID);
    root->GetButton()->interactable = seen;
    picture->SetActive(seen);
    lockIcon->SetActive(!seen);
    if (!seen) {
        frame->GetImage()->sprite = LOCKED_FRAME;
        return;
    }
    frame->GetImage()->sprite = LootUtility::Instance().GetRarityFrame(item->Rarity);
    const Sprite* sprite = AssetStorage::Instance().GetSpriteByKey(item->InGameImageKey);
    picture->GetImage()->sprite = sprite ? sprite->name : item->InGameImageKey;
}

}  // namespace delvyn
