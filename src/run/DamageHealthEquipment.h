#pragma once
// The value badge of a piece of gear on the equipped-gear popup and the loot screen: the weapon's
// damage or the armour's health, with an arrow saying how it compares.
//
//   <badge>
//     damageBadge/{valueText, upArrow, downArrow}
//     healthBadge/{valueText, upArrow, downArrow}
#include <string>

#include "content/LootType.h"
#include "platform/scene/Node.h"
#include "run/Comparing.h"

namespace delvyn {

class DamageHealthEquipment {
public:
    // Builds a badge's nodes under `parent`.
    static Node& Build(Node& parent, const std::string& name);

    explicit DamageHealthEquipment(Node& badge);

    void Setup(LootType lootType, int val, Comparing comp);
    void Hide() { badge->SetActive(false); }
    Node& Root() const { return *badge; }

    // Positive when `value` is better than `other`, Negative when worse, Same when equal.
    static Comparing Compare(int value, int other);

private:
    Node* badge;
    Node* damageBadge;
    Node* healthBadge;
};

}  // namespace delvyn
