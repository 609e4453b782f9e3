#include "endless/BonusTileController.h"

#include "platform/Scene.h"
#include "ui/RequireNode.h"

namespace delvyn {

BonusTileController::BonusTileController(Node& parent, const std::string& name)
    : badge(DamageHealthEquipment::Build(parent, name)) {
    // The campaign badge prints its number over the icon; the tile sets the icon beside it instead.
    for (const char* sideName : {"damageBadge", "healthBadge"}) {
        Node& side = RequireNode(badge.Root(), sideName);
        side.SetSize(70, 70);
        side.SetPosition(-80, 0);
        RequireNode(side, "valueText").SetPosition(110, 0);
        RequireNode(side, "upArrow").SetPosition(200, 0);
        RequireNode(side, "downArrow").SetPosition(200, 0);
    }
}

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
