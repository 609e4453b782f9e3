/*
 * Builds and drives a badge with two sides, one for damage and one for health, stacked on the same
 * spot. Build creates the nodes, the constructor looks them up by the same names, and Setup then
 * shows one side and hides the other. A renamed node must be changed in each of these places.
 */
#include "run/DamageHealthEquipment.h"

#include "common/TextFormat.h"
#include "platform/Scene.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
void BuildSide(Node& badge, const char* name, float x) {
    Node& side = badge.AddChild(name);
    side.SetPosition(x, 0);
    side.SetSize(200, 80);
    // The node name also picks the icon: anything other than "damageBadge" gets the health icon.
    side.AddImage(std::string(name) == "damageBadge" ? "icon_damage" : "icon_health");
    Node& value = side.AddChild("valueText");
    value.SetSize(160, 70);
    value.AddText("0");
    Node& up = side.AddChild("upArrow");
    up.SetPosition(110, 0);
    up.SetSize(40, 40);
    up.AddImage("arrow_up");
    Node& down = side.AddChild("downArrow");
    // Both arrows share one position because Setup shows at most one of them.
    down.SetPosition(110, 0);
    down.SetSize(40, 40);
    down.AddImage("arrow_down");
}
}  // namespace

Node& DamageHealthEquipment::Build(Node& parent, const std::string& name) {
    Node& badge = parent.AddChild(name);
    badge.SetSize(220, 90);
    BuildSide(badge, "damageBadge", 0);
    BuildSide(badge, "healthBadge", 0);
    return badge;
}

DamageHealthEquipment::DamageHealthEquipment(Node& root)
    : badge(&root), damageBadge(&RequireNode(root, "damageBadge")), healthBadge(&RequireNode(root, "healthBadge")) {}

Comparing DamageHealthEquipment::Compare(int value, int other) {
    if (value > other) return Comparing::Positive;
    if (value < other) return Comparing::Negative;
    return Comparing::Same;
}

// Any loot type other than Weapon is shown as health. The comparison is passed in and not worked
// out here: Compare(12, 9) gives Positive, which lights the up arrow, while Same hides both
// arrows. Calling this also brings back a badge that Hide turned off.
void DamageHealthEquipment::Setup(LootType lootType, int val, Comparing comp) {
    badge->SetActive(true);
    const bool weapon = lootType == LootType::Weapon;
    Node& shown = weapon ? *damageBadge : *healthBadge;
    (weapon ? healthBadge : damageBadge)->SetActive(false);
    shown.SetActive(true);
    RequireText(shown, "valueText").SetText(WithThousands(val));
    RequireNode(shown, "upArrow").SetActive(comp == Comparing::Positive);
    RequireNode(shown, "downArrow").SetActive(comp == Comparing::Negative);
}

}  // namespace delvyn
