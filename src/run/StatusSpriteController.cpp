/*
 * Shows or hides one status icon on a node and works out which picture belongs to a status type.
 */
#include "run/StatusSpriteController.h"

#include "app/World.h"
#include "content/StatusUtility.h"

namespace delvyn {

// The image is ensured here because the other methods use GetImage() without a check.
StatusSpriteController::StatusSpriteController(Node& node) : icon(&node) {
    if (!icon->GetImage()) icon->AddImage();
    icon->SetActive(false);
}

// The fixed default names serve when there is no world, no StatusUtility, or no name for this
// type's sprite.
std::string StatusSpriteController::IconName(StatusType statusType) {
    World* world = World::Current();
    if (StatusUtility* statuses = world ? world->TryGet<StatusUtility>() : nullptr) {
        const std::string& name = statuses->GetStatusSpriteByStatusType(statusType).name;
        if (!name.empty()) return name;
    }
    return std::string(StatusUtility::DEFAULT_ICON_NAMES[static_cast<size_t>(StatusUtility::GetStatusIconIndex(statusType))]);
}

void StatusSpriteController::SetSpriteByType(StatusType statusType) {
    icon->GetImage()->sprite = IconName(statusType);
    icon->SetActive(true);
}

// Only hides the node, so Sprite() still gives the last picture's name.
void StatusSpriteController::RemoveStatusSprite() { icon->SetActive(false); }

const std::string& StatusSpriteController::Sprite() const { return icon->GetImage()->sprite; }

}  // namespace delvyn
