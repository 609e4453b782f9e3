#pragma once
// The one number tile of the endless shop's gear page: the weapon's damage or the armour's health
// as a plain number, with the campaign's up or down arrow for how it compares with what is worn
// (none when it is the same). It wears the campaign's value badge (DamageHealthEquipment).
// Owned by the shop's detail page beside the nodes it fills.
#include <string>

#include "content/LootType.h"
#include "platform/scene/Node.h"
#include "run/Comparing.h"
#include "run/DamageHealthEquipment.h"

namespace delvyn {

class BonusTileController {
public:
    // Builds the tile's nodes under `parent` as `name`.
    BonusTileController(Node& parent, const std::string& name);

    void Setup(LootType lootType, int value, Comparing comp);
    void Hide() { badge.Hide(); }

    Node& Root() const { return badge.Root(); }
    bool IsShown() const { return badge.Root().ActiveInHierarchy(); }
    // What the tile reads and which arrow it shows.
    const std::string& ValueText() const;
    bool UpShown() const;
    bool DownShown() const;

private:
    Node& Shown() const;

    DamageHealthEquipment badge;
    LootType shownType = LootType::Weapon;
};

}  // namespace delvyn
