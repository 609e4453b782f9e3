#pragma once
// The equipped-gear popup (one per World): the worn weapon, armour or trinket with its name,
// upgrade level, picture, status and value. Opened from the player's card in a run; the gear
// upgrade screen and the endless mode fill it through UpdateEquippedItem too.
#include <string>

#include "content/LootType.h"
#include "content/StatusSpriteController.h"
#include "platform/scene/Node.h"
#include "run/DamageHealthEquipment.h"

namespace delvyn {

class SoundCues;

class EquippedLootController {
public:
    // Builds the popup's nodes under `parent` (the scene root).
    EquippedLootController(Node& parent, SoundCues& sounds);
    static EquippedLootController& Instance();

    void ShowEquippedWeapon(LootType lootType);
    void ClosePopup();
    void UpdateEquippedItem(LootType lootType, int currentBoost, bool isUpgrade);

    bool IsOpen() const { return popup->ActiveSelf(); }
    Node& Root() const { return *popup; }
    const std::string& NameText() const;
    const std::string& BoostText() const;

private:
    SoundCues& sounds;
    void ShowGear(LootType lootType, int currentBoost, bool isUpgrade);
    void ShowTrinket();
    void ShowPicture(const std::string& key);

    Node* popup;
    Node* background;
    Node* closeButton;
    Node* panel;
    DamageHealthEquipment badge;
    StatusSpriteController statusIcon;
};

}  // namespace delvyn
