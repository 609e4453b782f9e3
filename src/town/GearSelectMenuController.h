#pragma once
// The blacksmith's first page: the worn weapon and the worn armour on two gear cards at their
// current upgrade levels. Tapping a card opens the upgrade page for that slot. Owned by the
// GearUpgradeMenuController.
//
//   gearSelect
//     weaponCard/{card (the equipped-gear card), label "WEAPON"}
//     armorCard/{card, label "ARMOR"}
#include "content/LootType.h"
#include "platform/Scene.h"
#include "run/EquippedGearCard.h"

namespace delvyn {

class GearUpgradeMenuController;
class PlayerController;

class GearSelectMenuController {
public:
    GearSelectMenuController(Node& parent, PlayerController& players);

    void Setup(GearUpgradeMenuController& menu);
    void TapWeapon();
    void TapAmor();

    Node& Root() const { return *root; }
    const EquippedGearCard& WeaponCard() const { return weaponCard; }
    const EquippedGearCard& ArmorCard() const { return armorCard; }

private:
    void ShowSlot(EquippedGearCard& card, LootType lootType);

    PlayerController& players;
    Node* root;
    EquippedGearCard weaponCard;
    EquippedGearCard armorCard;
    GearUpgradeMenuController* menu = nullptr;
};

}  // namespace delvyn
