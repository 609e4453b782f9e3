#pragma once
// The equipped-gear popup (one per World): the worn weapon, armour or trinket with its name,
// upgrade level, picture, status and value. Opened from the player's card in a run; the gear
// upgrade screen and the endless mode fill it through UpdateEquippedItem too. It sits on the popup
// stack from its opening until its close button (or the back key) sends it away.
#include <string>

#include "content/LootType.h"
#include <memory>
#include "platform/scene/Node.h"
#include "run/EquippedGearCard.h"

namespace delvyn {

class PopupStack;
class SoundCues;

class EquippedLootController {
public:
    // Builds the popup's nodes under `parent` (the scene root).
    EquippedLootController(Node& parent, SoundCues& sounds, PopupStack& popups);
    static EquippedLootController& Instance();

    void ShowEquippedWeapon(LootType lootType);
    // The same popup for an item worn outside the profile (the endless dungeon's gear), as given.
    void ShowItem(const Loot& item);
    void ClosePopup();
    void UpdateEquippedItem(LootType lootType, int currentBoost, bool isUpgrade);

    bool IsOpen() const { return popup->ActiveSelf(); }
    Node& Root() const { return *popup; }
    const std::string& NameText() const;
    const std::string& BoostText() const;

private:
    SoundCues& sounds;
    PopupStack& popups;
    void Open();
    void ShowGear(LootType lootType, int currentBoost, bool isUpgrade);
    void ShowTrinket();

    Node* popup;
    Node* closeButton;
    Node* panel;
    EquippedGearCard card;
};

}  // namespace delvyn
