#include "endless/BonusTileController.h"

#include "platform/Scene.h"
#include "ui/RequireNode.h"

namespace delvyn {

BonusTileController::BonusTileController(Node& parent, const std::string& name)
    : badge(DamageHealthEquipment::Build(parent, name)) {}

void BonusTileController::Setup(LootType lootType, int value, Comparing comp) {
    shownType = lootType;
    badge.Setup(lootType, value, comp);
    // The shop reads its numbers plainly, without the thousands separators of the campaign badge.
    RequireText(Shown(), "valueText").SetText(std::to_string(value));
}

Node& BonusTileController::Shown() const {
    return RequireNode(badge.Root(), shownType == LootType::Weapon ? "damageBadge" : "healthBadge");
}

const std::string& BonusTileController::ValueText() const { return RequireText(Shown(), "valueText").Text(); }

bool BonusTileController::UpShown() const { return RequireNode(Shown(), "upArrow").ActiveSelf(); }

bool BonusTileController::DownShown() const { return RequireNode(Shown(), "downArrow").ActiveSelf(); }

}  // namespace delvyn
