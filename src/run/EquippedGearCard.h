#pragma once
// The card that shows one piece of gear as the equipped-gear popup shows it: the name in its
// rarity's colour on the rarity frame, the upgrade level, the picture, the status the weapon
// inflicts and the damage or health badge. The popup fills its panel with it; the blacksmith's
// gear choice and upgrade page wear the same card (built with EquippedPopupLayout::BuildCard).
// The card's owner keeps it beside the nodes it fills.
#include <string>

#include "content/Loot.h"
#include "content/StatusSpriteController.h"
#include "platform/scene/Node.h"
#include "run/DamageHealthEquipment.h"

namespace delvyn {

struct Trinket;

class EquippedGearCard {
public:
    // `card` is a node built by EquippedPopupLayout::BuildCard.
    explicit EquippedGearCard(Node& card);

    // `item` with its damage or health already at the level shown; `boostText` is the level's
    // label ("+2", or empty); an upgrade marks the value as better than the worn one.
    void ShowGear(const Loot& item, const std::string& boostText, bool isUpgrade);
    // The worn trinket, or an empty card for none.
    void ShowTrinket(const Trinket* trinket);

    Node& Root() const { return *card; }
    Node& Picture() const;
    const std::string& NameText() const;
    const std::string& BoostText() const;
    const DamageHealthEquipment& Badge() const { return badge; }

private:
    void ShowPicture(const std::string& key);

    Node* card;
    DamageHealthEquipment badge;
    StatusSpriteController statusIcon;
};

}  // namespace delvyn
