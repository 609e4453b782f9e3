#pragma once
// The armory's gear page: one piece of gear the player has seen, with a sword and its damage for
// a weapon or a shield and its health for an armour, its picture on its rarity's frame, its name,
// and the status it inflicts. The equip button (absent for the item already worn in its slot)
// puts it on after the confirmation dialog; the slot's upgrade level goes back to +0. Owned by the
// ArmoryPageController.
//
//   armoryDisplay
//     rarityFrame, picture, nameText
//     typeIcon, valueText
//     statusIcon, statusText
//     equipButton/label "EQUIP"
#include <memory>
#include <string>

#include "content/Loot.h"
#include "content/StatusSpriteController.h"
#include "platform/Scene.h"

namespace delvyn {

class PlayerController;
class PotionConfirmMenuController;

class ArmoryDisplayController {
public:
    static constexpr const char* EQUIP_TEXT =
        "Are you sure you want to equip this gear? \nYour gear upgrade will be reset to +0.";
    static constexpr const char* SWORD_PICTURE = "icon_damage";
    static constexpr const char* SHIELD_PICTURE = "icon_armory_shield";

    ArmoryDisplayController(Node& parent, PlayerController& players, PotionConfirmMenuController& confirm);

    void Setup(int lootID);
    void EquipGear();

    int LootID() const { return lootID; }
    bool EquipOffered() const { return equipButton->ActiveSelf(); }
    bool IsWorn() const;
    Node& Root() const { return *root; }
    const std::string& ValueText() const;
    const std::string& StatusText() const;

private:
    PlayerController& players;
    PotionConfirmMenuController& confirm;
    Node* root;
    Node* frame;
    Node* picture;
    Node* nameText;
    Node* typeIcon;
    Node* valueText;
    Node* statusText;
    Node* equipButton;
    StatusSpriteController statusIcon;
    std::shared_ptr<const Loot> item;
    int lootID = 0;
};

}  // namespace delvyn
