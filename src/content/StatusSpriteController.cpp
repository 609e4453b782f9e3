/*
 * Drives a status icon by giving the node's image a picture name and switching the node on or off.
 * The picture comes from the first StatusUtility found: the one passed in, the current world's, or
 * a default one.
 */
#include "content/StatusSpriteController.h"

#include "content/StatusUtility.h"
#include "platform/World.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"

namespace delvyn {

StatusSpriteController::StatusSpriteController(const StatusUtility* icons) : utility(icons) {}

void StatusSpriteController::SetSpriteByType(StatusType statusType) {
    Node* iconNode = GetNode();
    if (!iconNode) return;
    // Raised before the node is activated, so an OnEnable that runs during activation leaves the
    // icon visible.
    wasSet = true;
    iconNode->AddImage().sprite = Icons().GetStatusSpriteByStatusType(statusType).name;
    iconNode->SetActive(true);
}

void StatusSpriteController::RemoveStatusSprite() {
    if (Node* iconNode = GetNode()) iconNode->SetActive(false);
}

void StatusSpriteController::OnEnable() {
    if (!wasSet) GetNode()->SetActive(false);
}

const StatusUtility& StatusSpriteController::Icons() const {
    if (utility) return *utility;
    World* world = World::Current();
    if (StatusUtility* shared = world ? world->TryGet<StatusUtility>() : nullptr) return *shared;
    // Static, so the returned reference stays valid after the call.
    static const StatusUtility defaults;
    return defaults;
}

}  // namespace delvyn
